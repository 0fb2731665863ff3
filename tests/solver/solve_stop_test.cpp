// Every stage of a solving run polls for a stop, and a stop asked at any
// poll is honoured there: no stage polls again after it. The clock counts:
// each reading is a second later, so that every poll calls the refresher.
#include "picture.h"
#include "solve_grid.h"
#include "solve_run.h"
#include "stepping_clock.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace vek2 {

namespace {

class StopAtPoll : public Refreshable {
public:
    StopAtPoll(SolveGrid& grid, int at) : grid_(grid), at_(at) {}
    void refresh() override {
        if (++polls == at_)
            grid_.requestStop();
    }
    int polls = 0;

private:
    SolveGrid& grid_;
    int at_;
};

// A picture of the given size and colours from a fixed seed.
std::vector<std::string> randomRows(int width, int height, int colours, std::uint32_t seed) {
    std::vector<std::string> rows;
    for (int y = 0; y < height; ++y) {
        std::string row;
        for (int x = 0; x < width; ++x) {
            seed = seed * 1664525u + 1013904223u;
            const std::uint32_t v = seed >> 24;
            row.push_back(v < 110 ? '0'
                                  : static_cast<char>('1' + v % static_cast<unsigned>(colours)));
        }
        rows.push_back(row);
    }
    return rows;
}

// A disc, which line logic alone solves line by line.
std::vector<std::string> discRows(int side) {
    std::vector<std::string> rows;
    for (int y = 0; y < side; ++y) {
        std::string row;
        for (int x = 0; x < side; ++x) {
            const int dx = 2 * x - side + 1, dy = 2 * y - side + 1;
            row.push_back(dx * dx + dy * dy < side * side * 3 / 4 ? '1' : '0');
        }
        rows.push_back(row);
    }
    return rows;
}

const std::vector<std::string> kEdge = {"0001000000", "0111000000", "0100000000", "1100000000",
                                        "0000010000", "0001110000", "0001110000", "0000010000",
                                        "0000000110", "0000000110", "0000001111"};

struct Stage {
    const char* name;
    std::vector<std::string> rows;
    bool trials, edges;
};

// Runs the solve, stopping at poll `at` (never for 0); the polls made.
int solveStoppingAt(const Crossword& cw, bool trials, bool edges, int at, int& result) {
    SolveGrid grid(cw.columns(), cw.rows(), cw.cells());
    SteppingClock clock;
    SolveEnvironment environment;
    environment.clock = &clock;
    grid.setEnvironment(environment);
    StopAtPoll refresher(grid, at);
    result = grid.solve(&refresher, trials, edges);
    return refresher.polls;
}

} // namespace

TEST(SolveStop, AStopAskedAtAnyPollIsHonouredThere) {
    const Stage stages[] = {
        {"line logic", discRows(40), false, false},
        {"single-line step and colours", randomRows(12, 10, 3, 11), false, false},
        {"edge probes", kEdge, false, true},
        {"trials", kEdge, true, false},
    };
    for (const Stage& stage : stages) {
        const Crossword cw = picture(stage.rows);
        int whole = 0;
        const int polls = solveStoppingAt(cw, stage.trials, stage.edges, 0, whole);
        ASSERT_GE(whole, 0) << stage.name;
        // Line logic alone, which polls less when the stage polls.
        int plain = 0;
        const int plainPolls = solveStoppingAt(cw, false, false, 0, plain);
        if (stage.trials || stage.edges) {
            EXPECT_GT(polls, plainPolls) << stage.name << ": the stage does not poll";
        }
        // Far more polls than passes: the stage polls as it goes.
        EXPECT_GT(polls, 4) << stage.name;
        for (int at = 1; at <= polls; ++at) {
            int result = 0;
            const int made = solveStoppingAt(cw, stage.trials, stage.edges, at, result);
            EXPECT_EQ(result, -1) << stage.name << ", stop at poll " << at;
            EXPECT_EQ(made, at) << stage.name << ", stop at poll " << at;
        }
    }
}

// Building the lines asks stopBuilding every few lines, columns and rows
// alike, and a yes ends it with nothing built; never a yes builds the run
// that solves as one built without being asked.
TEST(SolveStop, BuildingTheLinesStopsWhenAsked) {
    const Crossword cw = picture(randomRows(200, 150, 3, 7));
    int asked = 0;
    SolveEnvironment never;
    never.stopBuilding = [&] { return ++asked, false; };
    SolveRun built(cw.columns(), cw.rows(), cw.cells(), never);
    EXPECT_GE(asked, 5); // 350 lines, every 64th
    SolveRun unasked(cw.columns(), cw.rows(), cw.cells(), SolveEnvironment{});
    const SolveOutcome a = built.run(nullptr, false, false);
    const SolveOutcome b = unasked.run(nullptr, false, false);
    EXPECT_EQ(a.count, b.count);
    EXPECT_EQ(a.unsolvedCells, b.unsolvedCells);
    for (const int stopAt : {1, 3, asked}) {
        int calls = 0;
        SolveEnvironment stopping;
        stopping.stopBuilding = [&] { return ++calls == stopAt; };
        EXPECT_THROW(SolveRun(cw.columns(), cw.rows(), cw.cells(), stopping), SolveBuildStopped)
            << stopAt;
        EXPECT_EQ(calls, stopAt);
    }
}

} // namespace vek2
