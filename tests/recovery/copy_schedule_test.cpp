// When the recovery copy is written: after a pause or a long edit, never
// twice within a minute, one at a time.
#include "copy_schedule.h"

#include <gtest/gtest.h>

namespace vek2::recovery {

namespace {

constexpr double kPause = CopySchedule::kPause;
constexpr double kInterval = CopySchedule::kInterval;

// The copy becomes due at `at` and not before, from `from` on.
bool dueFirstAt(const CopySchedule& schedule, double from, double at) {
    for (int tenth = 0; from + tenth / 10.0 < at - 0.01; ++tenth)
        if (schedule.due(from + tenth / 10.0))
            return false;
    return !schedule.due(at - 0.01) && schedule.due(at);
}

} // namespace

TEST(CopySchedule, NothingIsDueWithoutAChange) {
    CopySchedule schedule;
    EXPECT_FALSE(schedule.pending());
    EXPECT_FALSE(schedule.due(1e9));
}

TEST(CopySchedule, AChangeIsCopiedOnceTheAuthorPauses) {
    CopySchedule schedule;
    schedule.changed(100);
    schedule.changed(101);
    EXPECT_FALSE(schedule.due(101 + kPause - 0.01));
    EXPECT_TRUE(schedule.due(101 + kPause));
}

TEST(CopySchedule, ALongEditIsCopiedAfterAMinuteWithoutAPause) {
    CopySchedule schedule;
    // A change every second: no pause ever comes.
    double t = 100;
    for (; t < 100 + kInterval; t += 1) {
        schedule.changed(t);
        EXPECT_FALSE(schedule.due(t)) << t;
    }
    schedule.changed(t);
    EXPECT_TRUE(schedule.due(100 + kInterval));
}

TEST(CopySchedule, CopiesStartAtMostOnceAMinute) {
    CopySchedule schedule;
    schedule.changed(100);
    schedule.started(100 + kPause);
    schedule.finished(true);
    EXPECT_FALSE(schedule.pending());
    // A short edit right after the copy waits for the minute to end.
    schedule.changed(110);
    EXPECT_TRUE(dueFirstAt(schedule, 110, 100 + kPause + kInterval));
}

TEST(CopySchedule, ACopyInFlightHoldsTheNextBackAndChangesDuringItStayPending) {
    CopySchedule schedule;
    schedule.changed(100);
    schedule.started(200);
    schedule.changed(201);
    EXPECT_TRUE(schedule.inFlight());
    EXPECT_FALSE(schedule.due(1e9));
    schedule.finished(true);
    EXPECT_TRUE(schedule.pending());
    EXPECT_TRUE(dueFirstAt(schedule, 201, 200 + kInterval));
}

TEST(CopySchedule, AFailedCopyLeavesItsChangesForTheNextAttemptAMinuteLater) {
    CopySchedule schedule;
    schedule.changed(100);
    schedule.started(200);
    schedule.finished(false);
    EXPECT_TRUE(schedule.pending());
    EXPECT_FALSE(schedule.inFlight());
    EXPECT_TRUE(dueFirstAt(schedule, 200, 200 + kInterval));
}

TEST(CopySchedule, ForgetLeavesNothingToCopyAndDropsTheCopyInFlight) {
    CopySchedule schedule;
    schedule.changed(100);
    schedule.started(200);
    schedule.changed(201);
    schedule.forget();
    EXPECT_FALSE(schedule.pending());
    EXPECT_FALSE(schedule.inFlight());
    EXPECT_FALSE(schedule.due(1e9));
    // A late end of the dropped copy changes nothing.
    schedule.finished(true);
    EXPECT_FALSE(schedule.pending());
    schedule.changed(300);
    EXPECT_TRUE(schedule.due(300 + kPause));
}

} // namespace vek2::recovery
