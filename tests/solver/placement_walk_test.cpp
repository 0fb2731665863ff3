#include "consistency_error.h"
#include "line_cases.h"
#include "picture.h"
#include "sol_line.h"
#include "solve_grid.h"

#include <gtest/gtest.h>

namespace vek2 {

namespace {

SolLine lineOf(const std::string& picture) {
    return SolLine(clueOf(picture), pictureCells(picture), true, 0);
}

SolLine trialOf(const SolLine& line) {
    SolLine trial(line);
    trial.checkSolution = false;
    return trial;
}

} // namespace

TEST(PlacementWalk, CheckVariantsKeepsOnlyStartsOfCompletePlacements) {
    SolLine line = lineOf("1010");
    give(line, "??1?");
    EXPECT_TRUE(line.checkVariants());
    EXPECT_EQ(positionsOf(line.blocks[0]), (std::vector<int>{0}));
    EXPECT_EQ(positionsOf(line.blocks[1]), (std::vector<int>{2}));
    EXPECT_FALSE(line.checkVariants());

    SolLine hidden(clueOf("0111001000", false, {0}), pictureCells("0111001000"), true, 0);
    give(hidden, "????.?1???");
    // A hidden length is taken as long as the cells allow, so the first block
    // may also cover the filled cell and let the second one lie after it.
    EXPECT_TRUE(hidden.checkVariants());
    EXPECT_EQ(positionsOf(hidden.blocks[0]), (std::vector<int>{0, 1, 2, 3, 5, 6}));
    EXPECT_EQ(positionsOf(hidden.blocks[1]), (std::vector<int>{6, 7, 8, 9}));
}

TEST(PlacementWalk, CheckVariantsSkipsLinesWithNothingOrEverythingKnown) {
    SolLine unknown = lineOf("1010");
    EXPECT_FALSE(unknown.checkVariants());
    SolLine known = lineOf("1010");
    give(known, "1.1.");
    EXPECT_FALSE(known.checkVariants());
}

TEST(PlacementWalk, NoPlacementAtAllIsAContradiction) {
    SolLine trial = trialOf(lineOf("1010"));
    give(trial, "111?");
    try {
        trial.checkVariants();
        ADD_FAILURE() << "no contradiction";
    } catch (const ConsistencyError& e) {
        EXPECT_STREQ(e.what(), "wrong solution: no possible positions remained after remove!");
    }

    SolLine late = trialOf(lineOf("1000"));
    for (int p : {1, 2, 3})
        late.blocks[0].dropUnchecked(p);
    EXPECT_TRUE(late.isSolvable());
    give(late, "???1");
    EXPECT_FALSE(late.isSolvable());
    EXPECT_TRUE(trialOf(lineOf("0000")).isSolvable());
}

TEST(PlacementWalk, ManyBlocksDoNotExplode) {
    // 40 single cells with a gap of one between each and plenty of slack:
    // without remembering explored starts the walk would take forever.
    std::string picture;
    for (int i = 0; i < 40; ++i)
        picture += "10";
    picture += std::string(60, '0');
    SolLine line = lineOf(picture);
    std::string given(picture.size(), '?');
    given[0] = '1';
    give(line, given);
    EXPECT_TRUE(line.checkVariants());
    EXPECT_EQ(positionsOf(line.blocks[0]), (std::vector<int>{0}));
}

TEST(EdgeProbe, RemovesAStartThatLeavesAnInnerLineWithoutPlacement) {
    Crossword cw = picture({"0010", "0001", "1101", "1010"});
    SolveGrid grid(cw.columns(), cw.rows(), cw.cells());
    // As if earlier steps had found that row 1's block cannot start at 0.
    grid.rowLines[1]->blocks[0].dropUnchecked(0);
    EXPECT_TRUE(grid.rowLines[0]->testEdge(grid.rowLines, grid.columnLines));
    EXPECT_EQ(positionsOf(grid.rowLines[0]->blocks[0]), (std::vector<int>{1, 2, 3}));
    EXPECT_FALSE(grid.rowLines[0]->testEdge(grid.rowLines, grid.columnLines));
}

TEST(EdgeProbe, GivesUpOnMixedOrHiddenCrossingLines) {
    Crossword cw = picture({"0010", "0001", "1101", "1010"});
    cw.setLineMarks(false, 1, LineMarks{true, cw.columns()[1].asterisk});
    SolveGrid mixed(cw.columns(), cw.rows(), cw.cells());
    mixed.rowLines[1]->blocks[0].dropUnchecked(0);
    EXPECT_FALSE(mixed.rowLines[0]->testEdge(mixed.rowLines, mixed.columnLines));

    cw.setLineMarks(false, 1, LineMarks{false, cw.columns()[1].asterisk});
    cw.setLineMarks(false, 3, LineMarks{cw.columns()[3].mixed, {0}});
    SolveGrid hidden(cw.columns(), cw.rows(), cw.cells());
    hidden.rowLines[1]->blocks[0].dropUnchecked(0);
    EXPECT_FALSE(hidden.rowLines[0]->testEdge(hidden.rowLines, hidden.columnLines));

    // A single row is the first edge: nothing inward to probe, nothing removed.
    Crossword row = picture({"0100"});
    SolveGrid single(row.columns(), row.rows(), row.cells());
    EXPECT_FALSE(single.rowLines[0]->testEdge(single.rowLines, single.columnLines));
}

} // namespace vek2
