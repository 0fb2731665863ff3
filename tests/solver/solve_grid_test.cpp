#include "consistency_error.h"
#include "line_cases.h"
#include "picture.h"
#include "sol_line.h"
#include "solve_grid.h"
#include "solve_report.h"
#include "solve_run.h"
#include "stepping_clock.h"

#include <gtest/gtest.h>

namespace vek2 {

namespace {

SolveGrid gridOf(const Crossword& cw) {
    return SolveGrid(cw.columns(), cw.rows(), cw.cells());
}

bool equalsPicture(const SolveGrid& grid, const Crossword& cw) {
    for (std::size_t i = 0; i < cw.cells().size(); ++i)
        if (grid.cell(i) != static_cast<SolCell>(cw.cells()[i]))
            return false;
    return true;
}

// Calls a function at every refresh.
class Refresher : public Refreshable {
public:
    explicit Refresher(std::function<void()> f) : f_(std::move(f)) {}
    void refresh() override {
        ++count;
        f_();
    }
    int count = 0;

private:
    std::function<void()> f_;
};

const std::vector<std::string> kDancer = {"01100", "01101", "00101", "01110", "10100",
                                          "10100", "00110", "01010", "01011", "11000"};

} // namespace

TEST(SolveGrid, BuildsOneLineSolverPerColumnAndRow) {
    Crossword cw = picture({"110", "011"});
    cw.setLineMarks(true, 1, LineMarks{true, cw.rows()[1].asterisk});
    SolveGrid grid = gridOf(cw);
    EXPECT_EQ(grid.width(), 3u);
    EXPECT_EQ(grid.height(), 2u);
    EXPECT_EQ(grid.cells(), std::vector<SolCell>(6, kUnknown));
    EXPECT_FALSE(grid.colourPuzzle());
    EXPECT_NE(dynamic_cast<const SolLine*>(&grid.row(0)), nullptr);
    EXPECT_EQ(dynamic_cast<const SolLine*>(&grid.row(1)), nullptr);
    EXPECT_EQ(grid.column(2).number(), 2);
    EXPECT_FALSE(grid.column(2).isRow());
    EXPECT_EQ(grid.column(1).solution(), (std::vector<SolCell>{1, 1}));
    EXPECT_FALSE(grid.testColours()); // one colour only

    // Copies keep the kind of every line but not the true starts.
    SolveGrid copy(grid);
    EXPECT_EQ(dynamic_cast<const SolLine*>(&copy.row(1)), nullptr);
    EXPECT_EQ(copy.column(0).blocks()[0].truePos, -1);
    EXPECT_EQ(grid.column(0).blocks()[0].truePos, 0);
}

TEST(SolveGrid, QueueTakesFewestPossibilitiesFirstThenColumnsThenNumbers) {
    // A symmetric picture: every line has the same key.
    Crossword cw = picture({"10", "01"});
    SolveGrid grid = gridOf(cw);
    grid.fillQueue();
    std::vector<std::pair<bool, int>> order;
    for (const SolLineBase* line : grid.queue())
        order.emplace_back(line->isRow(), line->number());
    EXPECT_EQ(order,
              (std::vector<std::pair<bool, int>>{{false, 0}, {false, 1}, {true, 0}, {true, 1}}));

    Crossword uneven = picture({"1100", "0001"});
    SolveGrid second = gridOf(uneven);
    second.fillQueue();
    // The empty column (key 2) first; the other columns have two starts for
    // their block (key 4), the rows three or four (keys 7 and 8).
    EXPECT_EQ(second.queue().front()->number(), 2);
    EXPECT_FALSE(second.queue().front()->isRow());
    EXPECT_EQ(second.queue()[1]->orderKey(), 4);
    EXPECT_TRUE(second.queue().back()->isRow());
    EXPECT_EQ(second.queue().back()->number(), 1);
    EXPECT_EQ(second.queue().back()->orderKey(), 8);
}

TEST(SolveGrid, LineLogicAloneSolvesEasyCrosswordsWithDifficultyOne) {
    Crossword cw = picture(kDancer);
    SolveGrid grid = gridOf(cw);
    EXPECT_EQ(grid.solve(nullptr, false, false), 1);
    EXPECT_TRUE(equalsPicture(grid, cw));
    EXPECT_FALSE(grid.lastMessage());
    EXPECT_EQ(solveReportText(1, true, 0), "Решение окончено успешно\nВремя решения: 00:00:00");
}

TEST(SolveGrid, TwoSolutionsLeaveTheCrosswordUnfinished) {
    Crossword cw = picture({"10", "01"});
    SolveGrid grid = gridOf(cw);
    EXPECT_EQ(grid.solve(nullptr, false, false), 1);
    EXPECT_EQ(grid.cells(), std::vector<SolCell>(4, kUnknown));
    EXPECT_EQ(solveReportText(1, false, 3725), "Решение не завершено\nВремя решения: 01:02:05");
    // Trials cannot decide it either: every assumption holds up.
    SolveGrid trials = gridOf(cw);
    EXPECT_EQ(trials.solve(nullptr, true, true), 1);
}

TEST(SolveGrid, SkipAndTheOutsideStopFlagStopTheRun) {
    Crossword cw = picture({"10", "01"});
    SolveGrid skipped = gridOf(cw);
    Refresher skip([&] { skipped.requestStop(); });
    EXPECT_EQ(skipped.solve(&skip, false, false), -1);
    EXPECT_EQ(skip.count, 1);
    EXPECT_EQ(solveReportText(-1, false, 2),
              "Решение прервано пользователем\nВремя решения: 00:00:02");

    // The watcher's flag, set from outside the run (another thread, a
    // progress dialog), stops it as the grid's own does.
    std::atomic<bool> flag{false};
    SolveEnvironment environment;
    environment.stop = &flag;
    SolveGrid watched = gridOf(cw);
    watched.setEnvironment(environment);
    Refresher raise([&] { flag = true; });
    EXPECT_EQ(watched.solve(&raise, false, false), -1);
    EXPECT_TRUE(watched.stopRequested());
    EXPECT_FALSE(watched.stopFlagSet()); // the grid's own flag stays as it was

    // A flag that is never set stops nothing: the run goes to its end.
    flag = false;
    Crossword dancer = picture(kDancer);
    SolveGrid solved = gridOf(dancer);
    solved.setEnvironment(environment);
    EXPECT_GT(solved.solve(nullptr, false, false), 0);
    EXPECT_TRUE(equalsPicture(solved, dancer));
}

TEST(SolveGrid, AColourCrosswordWithAMixedLineEndsWithItsMessage) {
    Crossword cw = picture({"120", "021", "201"});
    cw.setLineMarks(true, 0, LineMarks{true, cw.rows()[0].asterisk});
    SolveGrid grid = gridOf(cw);
    int refreshes = 0;
    Refresher count([&] { ++refreshes; });
    const int difficulty = grid.solve(&count, false, false);
    // The run only hands the error back; the caller shows it.
    EXPECT_EQ(grid.lastMessage(), "Solution of color mixed not realized!");
    EXPECT_EQ(difficulty, 1); // as reached when line logic first got stuck
    EXPECT_GE(refreshes, 1);
}

TEST(SolveGrid, DeeperStepsAddToTheDifficulty) {
    // A published puzzle with one solution that line logic does not reach.
    const std::vector<std::string> edge = {"0001000000", "0111000000", "0100000000", "1100000000",
                                           "0000010000", "0001110000", "0001110000", "0000010000",
                                           "0000000110", "0000000110", "0000001111"};
    Crossword cw = picture(edge);
    SolveGrid logic = gridOf(cw);
    const int plain = logic.solve(nullptr, false, false);
    EXPECT_LT(plain, 1000);
    EXPECT_FALSE(equalsPicture(logic, cw));
    SolveGrid deep = gridOf(cw);
    const int withTrials = deep.solve(nullptr, true, false);
    EXPECT_TRUE(equalsPicture(deep, cw));
    EXPECT_GE(withTrials, 1000);
    // Every pass rescued by a trial counts 1000, every stuck pass 1.
    EXPECT_LT(withTrials % 1000, 1000);
}

TEST(SolveGrid, TrialsStopBetweenTwoTrialsWhenAsked) {
    Crossword cw = picture({"10", "01"});
    // Every reading of the clock is a second later: every poll refreshes.
    // The last refreshes of a whole run come from its trials, which end it.
    SteppingClock counting;
    SolveEnvironment environment;
    environment.clock = &counting;
    SolveGrid whole = gridOf(cw);
    whole.setEnvironment(environment);
    Refresher count([] {});
    EXPECT_EQ(whole.solve(&count, true, false), 1);
    const int last = count.count;

    SteppingClock clock;
    environment.clock = &clock;
    SolveGrid grid = gridOf(cw);
    grid.setEnvironment(environment);
    int refreshes = 0;
    Refresher stopOnLast([&] {
        if (++refreshes == last)
            grid.requestStop();
    });
    EXPECT_EQ(grid.solve(&stopOnLast, true, false), -1);
    EXPECT_EQ(refreshes, last); // none after the stop
}

} // namespace vek2

namespace vek2 {

// What the window adds to the report: what a finished run took, what an
// unfinished one left and where trials are turned on; nothing for a run
// that was stopped or ended in an error.
TEST(SolveReport, TheDetailSaysWhatTheRunTookOrLeft) {
    const auto outcome = [](bool success, long long left, int edges, int trials) {
        SolveOutcome o;
        o.count = 1;
        o.success = success;
        o.unsolvedCells = left;
        o.cells = 25;
        o.edgeProbesUsed = edges;
        o.trialsUsed = trials;
        return o;
    };
    EXPECT_EQ(solveDetailText(outcome(true, 0, 0, 0), false),
              "Решено логикой строк, без перебора.");
    EXPECT_EQ(solveDetailText(outcome(true, 0, 2, 0), false), "Понадобились пробы краёв: 2 раза.");
    EXPECT_EQ(solveDetailText(outcome(true, 0, 1, 5), true), "Понадобился перебор: 5 раз.");
    EXPECT_EQ(solveDetailText(outcome(false, 21, 0, 0), true), "Не найдена 21 клетка из 25.");
    EXPECT_EQ(solveDetailText(outcome(false, 3, 0, 0), false),
              "Не найдены 3 клетки из 25.\n"
              "Перебор выключен: его включает «Решать перебором» в меню «Инструменты».");
    SolveOutcome stopped = outcome(false, 3, 0, 0);
    stopped.count = -1;
    EXPECT_EQ(solveDetailText(stopped, false), "");
    SolveOutcome failed = outcome(false, 3, 0, 0);
    failed.message = "Solution of color mixed not realized!";
    EXPECT_EQ(solveDetailText(failed, false), "");
}

// The run counts what got it going again.
TEST(SolveReport, TheRunCountsItsEdgeProbesAndTrials) {
    Crossword cw = picture({"10", "01"});
    SolveRun run(cw.columns(), cw.rows(), cw.cells(), SolveEnvironment{});
    const SolveOutcome o = run.run(nullptr, true, true);
    EXPECT_EQ(o.cells, 4);
    EXPECT_EQ(o.unsolvedCells, 4);
    EXPECT_EQ(o.trialsUsed, 0); // every assumption holds up
}

} // namespace vek2
