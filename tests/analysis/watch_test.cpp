// The watch's end: a time limit counts from the analysis's start, an end on
// the clock (a limit that began before the analysis) stands as given, and
// the earlier of the two stops it.
#include "clock.h"
#include "watch.h"

#include <gtest/gtest.h>

namespace vek2 {

namespace {

class SetClock : public Clock {
public:
    double now() const override { return at; }
    double at = 0;
};

} // namespace

TEST(Watch, TheEarlierOfTheTimeLimitAndTheEndOnTheClockStopsIt) {
    struct Case {
        double timeLimit, endsAt;
        double stopsAt; // 0: never within the case's clock times
    };
    // The watch starts at 10 on the clock.
    const Case cases[] = {
        {5, 0, 15}, {0, 12, 12}, {5, 12, 12}, {1, 12, 11}, {0, 0, 0},
    };
    for (const Case& c : cases) {
        SetClock clock;
        clock.at = 10;
        AnalysisControl control;
        control.clock = &clock;
        control.timeLimit = c.timeLimit;
        control.endsAt = c.endsAt;
        Watch watch(control);
        double stopped = 0;
        for (double t = 10; t <= 20 && stopped == 0; t += 0.5) {
            clock.at = t;
            if (watch.poll())
                stopped = t;
        }
        EXPECT_EQ(stopped, c.stopsAt) << c.timeLimit << " " << c.endsAt;
        EXPECT_EQ(watch.timedOut(), c.stopsAt > 0);
    }
}

} // namespace vek2
