// Stopping in every stage: the clock counts its readings, and every place
// where an analysis may stop reads it, so a time limit of n ticks stops the
// analysis at its n-th look at the clock, the same in every run. A stop at
// any look in a stage must end the analysis at that look: only the
// bookkeeping of the result may read the clock after it.
#include "clock.h"
#include "generated_pictures.h"
#include "picture.h"
#include "repair_search.h"
#include "uniqueness_check.h"

#include <gtest/gtest.h>

#include <atomic>
#include <map>

namespace vek2 {

namespace {

// Readings of the clock after the stop: the poll that sees it, and the
// times the result and its reports take.
constexpr long long kBookkeepingReadings = 6;

class CountingClock : public Clock {
public:
    double now() const override { return static_cast<double>(++readings_); }
    long long readings() const { return readings_.load(); }

private:
    mutable std::atomic<long long> readings_{0};
};

// The clock readings at which the analysis looked in each stage, from a run
// without a limit (the progress callback, called at every look, records the
// stage; it stays the same in the stopped runs, which read the clock alike).
struct Looks {
    std::map<AnalysisStage, std::vector<long long>> at;
};

AnalysisControl countingControl(const CountingClock& clock, Looks* looks) {
    AnalysisControl control;
    control.clock = &clock;
    control.progressInterval = 0;
    control.progress = [&clock, looks](const AnalysisProgress& progress) {
        if (looks)
            looks->at[progress.stage].push_back(clock.readings());
        return false;
    };
    return control;
}

struct StageCase {
    const char* name;
    AnalysisStage stage;
    Puzzle puzzle;
    UniquenessOptions options;
};

} // namespace

TEST(StopPoints, EveryStageOfTheUniquenessCheckStopsAtTheLookThatSeesTheLimit) {
    UniquenessOptions noWindows;
    noWindows.windowSide = 0;
    const std::vector<StageCase> cases = {
        // Line logic runs many passes on a sparse noise picture.
        {"line logic", AnalysisStage::lineLogic, puzzleOf(randomPicture(60, 60, 70, 3)), {}},
        // Every line of a noise picture is encoded, one look each.
        {"encoding", AnalysisStage::encoding, puzzleOf(randomPicture(30, 30, 50, 6)), noWindows},
        // Unique stripes: the whole field, then cell by cell, then windows.
        {"other solution", AnalysisStage::otherSolution, puzzleOf(diagonalStripes(16, 60, 2)), {}},
        // Noise: the map takes windows and many solver calls.
        {"ambiguity map", AnalysisStage::ambiguityMap, puzzleOf(randomPicture(30, 30, 50, 6)), {}},
    };
    for (const StageCase& c : cases) {
        SCOPED_TRACE(c.name);
        Looks looks;
        {
            const CountingClock clock;
            const UniquenessResult full =
                checkUniqueness(c.puzzle, c.options, countingControl(clock, &looks));
            ASSERT_FALSE(full.stopped);
        }
        const std::vector<long long>& at = looks.at[c.stage];
        ASSERT_GE(at.size(), 3u) << "the stage is too short to test";
        for (const long long look : {at.front(), at[at.size() / 2], at.back()}) {
            SCOPED_TRACE("stop at reading " + std::to_string(look));
            const CountingClock clock;
            AnalysisControl control = countingControl(clock, nullptr);
            // The Watch reads 1 when it starts; the look reads look - 1 and
            // the progress report look: the limit ends at the look.
            control.timeLimit = static_cast<double>(look - 2);
            const UniquenessResult r = checkUniqueness(c.puzzle, c.options, control);
            EXPECT_TRUE(r.stopped);
            EXPECT_TRUE(r.timedOut);
            EXPECT_EQ(r.stage, c.stage);
            EXPECT_LE(clock.readings() - look, kBookkeepingReadings);
            if (c.stage == AnalysisStage::ambiguityMap) {
                EXPECT_EQ(r.verdict, Verdict::multiple);
                EXPECT_FALSE(r.otherSolution.empty());
            } else {
                EXPECT_EQ(r.verdict, Verdict::unknown);
            }
        }
    }
}

TEST(StopPoints, TheRepairSearchStopsAtTheLookThatSeesTheStop) {
    // An ambiguous picture: the search tries many changes.
    Crossword cw = picture({"10010", "01001", "00110", "11000", "00101"});
    const Puzzle p = vek2::puzzleOf(cw);
    RepairOptions options;
    options.threads = 1;
    for (const AnalysisStage stage :
         {AnalysisStage::lineLogic, AnalysisStage::ambiguityMap, AnalysisStage::repairSearch}) {
        SCOPED_TRACE(static_cast<int>(stage));
        const CountingClock clock;
        AnalysisControl control;
        control.clock = &clock;
        control.progressInterval = 0;
        long long stoppedAt = -1;
        control.progress = [&](const AnalysisProgress& progress) {
            if (progress.stage != stage)
                return false;
            stoppedAt = clock.readings();
            return true;
        };
        const RepairResult r = suggestRepairs(p, options, control);
        ASSERT_GE(stoppedAt, 0) << "the stage was never reached";
        EXPECT_TRUE(r.stopped);
        // The worker threads' tasks in flight finish, looking once each.
        EXPECT_LE(clock.readings() - stoppedAt, kBookkeepingReadings + 4);
    }
}

} // namespace vek2
