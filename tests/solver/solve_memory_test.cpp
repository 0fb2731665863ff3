// A solving run whose clues would need more memory than the budget refuses
// before it builds anything, and says how much it would need; smaller clues
// are solved as before.
#include "colour_step.h"
#include "picture.h"
#include "solve_run.h"

#include <gtest/gtest.h>

#include <string>

namespace vek2 {

namespace {

// Lines of `length` cells with `blocks` single cells, spread out: blocks
// with a wide choice of starts, the costliest per clue number.
std::vector<ClueLine> sparseLines(int count, int length, int blocks, int colours = 1) {
    ClueLine line;
    line.length = length;
    for (int b = 0; b < blocks; ++b)
        line.blocks.push_back(
            ClueBlock{1, b * (length / blocks), static_cast<std::uint8_t>(1 + b % colours)});
    return std::vector<ClueLine>(static_cast<std::size_t>(count), line);
}

} // namespace

TEST(SolveMemory, CluesBeyondTheBudgetAreRefusedWithTheFigure) {
    const int side = 4096;
    const std::vector<ClueLine> columns = sparseLines(side, side, 300);
    const std::vector<ClueLine> rows = sparseLines(side, side, 300);
    const std::size_t need = solveMemoryNeed(columns, rows);
    ASSERT_GT(need, kSolveMemoryBudget);
    const std::vector<std::uint8_t> cells(static_cast<std::size_t>(side) * side, 0);
    SolveRun run(columns, rows, cells, SolveEnvironment{});
    EXPECT_TRUE(run.refused());
    EXPECT_EQ(run.memoryNeed(), need);
    EXPECT_EQ(run.grid().width(), 0u); // nothing built
    const SolveOutcome outcome = run.run(nullptr, true, true);
    EXPECT_FALSE(outcome.success);
    EXPECT_FALSE(outcome.stopped());
    EXPECT_EQ(outcome.unsolvedCells, static_cast<long long>(cells.size()));
    ASSERT_TRUE(outcome.message);
    const std::string figure = std::to_string((need + (1u << 20) - 1) >> 20);
    EXPECT_EQ(*outcome.message, "Поле слишком велико для решения: нужно около " + figure +
                                    " МБ памяти, а предел 768 МБ");
}

TEST(SolveMemory, CluesWithinTheBudgetAreSolved) {
    const Crossword cw = picture({"01100", "01101", "00101", "01110", "10100"});
    SolveRun run(cw.columns(), cw.rows(), cw.cells(), SolveEnvironment{});
    EXPECT_FALSE(run.refused());
    EXPECT_LT(run.memoryNeed(), std::size_t{1} << 20);
    const SolveOutcome outcome = run.run(nullptr, false, false);
    EXPECT_FALSE(outcome.message);
    EXPECT_EQ(run.grid().width(), 5u);
    // More blocks, or more freedom for them, need more.
    EXPECT_LT(solveMemoryNeed(sparseLines(10, 100, 5), sparseLines(10, 100, 5)),
              solveMemoryNeed(sparseLines(10, 100, 20), sparseLines(10, 100, 20)));
    EXPECT_LT(solveMemoryNeed(sparseLines(10, 100, 5), sparseLines(10, 100, 5)),
              solveMemoryNeed(sparseLines(10, 1000, 5), sparseLines(10, 1000, 5)));
}

TEST(SolveMemory, ColourCluesCountTheColourStepAndTheLargestColourFieldIsRefused) {
    // The colour step keeps, per line and colour, the cells its starts and
    // the crossing lines' starts reach.
    const std::size_t plain = solveMemoryNeed(sparseLines(100, 100, 8), sparseLines(100, 100, 8));
    const std::size_t coloured =
        solveMemoryNeed(sparseLines(100, 100, 8, 8), sparseLines(100, 100, 8, 8));
    EXPECT_EQ(coloured - plain, ColourStep::memoryNeed(100, 100, 8, 200 * 8));
    // All eight colours in every line of a 4096 x 4096 field: said before
    // anything is built, with the figure.
    const std::vector<ClueLine> lines = sparseLines(4096, 4096, 1024, 8);
    const std::vector<std::uint8_t> cells(std::size_t{4096} * 4096, 2);
    SolveRun run(lines, lines, cells, SolveEnvironment{});
    ASSERT_TRUE(run.refused());
    const SolveOutcome outcome = run.run(nullptr, true, true);
    ASSERT_TRUE(outcome.message);
    EXPECT_NE(outcome.message->find(std::to_string((run.memoryNeed() + (1u << 20) - 1) >> 20)),
              std::string::npos);
}

} // namespace vek2
