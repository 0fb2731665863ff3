// Large generated pictures that the check once refused as too large (beyond
// 3.5 million literals of an older encoding, or the noise pictures whose
// search was larger still):
// each gets its verdict, and another solution found is one. And the memory
// budget: a search that would not fit is refused before it starts, with the
// figure, while another solution near the picture is still found.
#include "brute_force.h"
#include "generated_pictures.h"
#include "repair_search.h"
#include "solve_memory.h"
#include "uniqueness_check.h"

#include <gtest/gtest.h>

namespace vek2 {

namespace {

// The other solution solves every line and is not the picture.
void expectSolves(const Puzzle& puzzle, const Cells& other) {
    ASSERT_EQ(other.size(), puzzle.cellCount());
    EXPECT_NE(other, puzzle.picture);
    Puzzle solved = puzzle;
    solved.picture = other;
    EXPECT_TRUE(pictureFitsClues(solved));
}

} // namespace

TEST(UniquenessLarge, GeneratedPicturesOnceRefusedGetTheirVerdict) {
    struct Case {
        const char* name;
        Crossword picture;
        Verdict verdict;
    };
    const Case cases[] = {
        {"noise 150 x 150", randomPicture(150, 150, 50, 1), Verdict::multiple},
        {"noise 200 x 200", randomPicture(200, 200, 50, 1), Verdict::multiple},
        {"stripes 20 x 400", diagonalStripes(20, 400, 2), Verdict::unique},
        {"checkerboard of 2 x 2 blocks, 30 x 400", checkerboard(30, 400, 2), Verdict::unique},
        {"checkerboard of 3 x 3 blocks, 40 x 300", checkerboard(40, 300, 3), Verdict::multiple},
    };
    UniquenessOptions verdictOnly;
    verdictOnly.ambiguityMap = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Crossword cw = c.picture;
        const Puzzle puzzle = puzzleOf(cw);
        const UniquenessResult r = checkUniqueness(puzzle, verdictOnly);
        ASSERT_EQ(r.verdict, c.verdict) << r.message;
        EXPECT_FALSE(r.stopped);
        // Searched as a whole; or settled near the picture before the whole
        // was encoded.
        EXPECT_TRUE(r.literals > 0 || r.verdict == Verdict::multiple);
        if (r.verdict == Verdict::multiple) {
            expectSolves(puzzle, r.otherSolution);
            EXPECT_GT(r.ambiguousCount, 0);
        }
    }
}

TEST(UniquenessLarge, ASearchBeyondTheBudgetIsRefusedWithTheFigure) {
    Crossword noise = randomPicture(150, 150, 50, 1);
    const Puzzle puzzle = puzzleOf(noise);
    UniquenessOptions small;
    small.memoryBudget = 64LL << 20;
    small.windowSide = 0; // nothing near the picture either
    const UniquenessResult refused = checkUniqueness(puzzle, small);
    EXPECT_EQ(refused.verdict, Verdict::unknown);
    EXPECT_FALSE(refused.stopped);
    EXPECT_EQ(refused.literals, 0); // nothing went into a solver
    // "... поиску нужно около N МБ памяти, а можно не больше 64 МБ."
    EXPECT_NE(refused.message.find("не больше 64 МБ"), std::string::npos) << refused.message;
    EXPECT_NE(refused.message.find("около "), std::string::npos) << refused.message;
    EXPECT_EQ(uniquenessText(refused), refused.message);

    // With the windows, another solution is found all the same; the map is
    // the part the windows reach, and says why it is not whole.
    Crossword smaller = randomPicture(60, 60, 50, 1);
    const Puzzle sixty = puzzleOf(smaller);
    UniquenessOptions windows;
    windows.memoryBudget = 16LL << 20;
    const UniquenessResult partial = checkUniqueness(sixty, windows);
    ASSERT_EQ(partial.verdict, Verdict::multiple);
    expectSolves(sixty, partial.otherSolution);
    EXPECT_FALSE(partial.mapComplete);
    EXPECT_FALSE(partial.stopped);
    EXPECT_GT(partial.ambiguousCount, 0);
    EXPECT_NE(partial.message.find("не больше 16 МБ"), std::string::npos) << partial.message;
    EXPECT_NE(uniquenessText(partial).find("слишком велик"), std::string::npos);
}

TEST(UniquenessLarge, NoSolverBeyondItsBudgetIsBuilt) {
    // Every cell a block: the solver's grid alone would need about 1 GB.
    Crossword board = checkerboard(4096, 2048, 1);
    const Puzzle puzzle = puzzleOf(board);
    const std::size_t need = solveMemoryNeed(puzzle.columns, puzzle.rows);
    ASSERT_GT(need, kSolveMemoryBudget);

    // Repairs are solved by line logic: refused at once, with the figure.
    const RepairResult repairs = suggestRepairs(puzzle);
    EXPECT_EQ(repairs.message, solveMemoryRefusal(need));
    EXPECT_TRUE(repairs.suggestions.empty());
    EXPECT_FALSE(repairs.stopped);

    // The check goes without line logic; with the whole search beyond its
    // budget too (the crossword alone takes this one), and nothing near
    // the picture, the verdict is unknown and says why.
    UniquenessOptions verdictOnly;
    verdictOnly.ambiguityMap = false;
    verdictOnly.memoryBudget = 256LL << 20;
    verdictOnly.windowSide = 0;
    const UniquenessResult r = checkUniqueness(puzzle, verdictOnly);
    EXPECT_EQ(r.verdict, Verdict::unknown);
    EXPECT_FALSE(r.stopped);
    EXPECT_EQ(r.literals, 0);
    EXPECT_EQ(r.logicUnknownCells, static_cast<long long>(puzzle.cellCount()));
    EXPECT_NE(r.message.find("не больше 256 МБ"), std::string::npos) << r.message;
}

} // namespace vek2
