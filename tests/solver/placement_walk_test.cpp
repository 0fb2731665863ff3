#include "consistency_error.h"
#include "line_cases.h"
#include "line_set.h"
#include "picture.h"
#include "sol_line.h"

#include <gtest/gtest.h>

namespace vek2 {

namespace {

SolLine lineOf(const std::string& picture) {
    return SolLine(clueOf(picture), pictureCells(picture), true, 0);
}

SolLine trialOf(const SolLine& line) {
    SolLine trial(line);
    trial.setChecksByHand(false);
    return trial;
}

} // namespace

TEST(PlacementWalk, CheckVariantsKeepsOnlyStartsOfCompletePlacements) {
    SolLine line = lineOf("1010");
    give(line, "??1?");
    EXPECT_TRUE(line.checkVariants());
    EXPECT_EQ(positionsOf(line.blocks()[0]), (std::vector<int>{0}));
    EXPECT_EQ(positionsOf(line.blocks()[1]), (std::vector<int>{2}));
    EXPECT_FALSE(line.checkVariants());

    SolLine hidden(clueOf("0111001000", false, {0}), pictureCells("0111001000"), true, 0);
    give(hidden, "????.?1???");
    // A hidden length is taken as long as the cells allow, so the first block
    // may also cover the filled cell and let the second one lie after it.
    EXPECT_TRUE(hidden.checkVariants());
    EXPECT_EQ(positionsOf(hidden.blocks()[0]), (std::vector<int>{0, 1, 2, 3, 5, 6}));
    EXPECT_EQ(positionsOf(hidden.blocks()[1]), (std::vector<int>{6, 7, 8, 9}));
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
        late.blocksByHand()[0].dropUnchecked(p);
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
    EXPECT_EQ(positionsOf(line.blocks()[0]), (std::vector<int>{0}));
}

namespace {
// Row y of the lines, changed where it is.
SolLineBase& rowOf(LineSet& lines, std::size_t y) {
    return lines.inPlace(lines.columnCount() + y);
}
} // namespace

TEST(EdgeProbe, RemovesAStartThatLeavesAnInnerLineWithoutPlacement) {
    Crossword cw = picture({"0010", "0001", "1101", "1010"});
    LineSet grid(cw.columns(), cw.rows(), cw.cells());
    // As if earlier steps had found that row 1's block cannot start at 0.
    rowOf(grid, 1).blocksByHand()[0].dropUnchecked(0);
    EXPECT_TRUE(rowOf(grid, 0).testEdge(grid.rows(), grid.columns()));
    EXPECT_EQ(positionsOf(rowOf(grid, 0).blocks()[0]), (std::vector<int>{1, 2, 3}));
    EXPECT_FALSE(rowOf(grid, 0).testEdge(grid.rows(), grid.columns()));
}

TEST(EdgeProbe, GivesUpOnMixedOrHiddenCrossingLines) {
    Crossword cw = picture({"0010", "0001", "1101", "1010"});
    cw.setLineMarks(false, 1, LineMarks{true, cw.columns()[1].asterisk});
    LineSet mixed(cw.columns(), cw.rows(), cw.cells());
    rowOf(mixed, 1).blocksByHand()[0].dropUnchecked(0);
    EXPECT_FALSE(rowOf(mixed, 0).testEdge(mixed.rows(), mixed.columns()));

    cw.setLineMarks(false, 1, LineMarks{false, cw.columns()[1].asterisk});
    cw.setLineMarks(false, 3, LineMarks{cw.columns()[3].mixed, {0}});
    LineSet hidden(cw.columns(), cw.rows(), cw.cells());
    rowOf(hidden, 1).blocksByHand()[0].dropUnchecked(0);
    EXPECT_FALSE(rowOf(hidden, 0).testEdge(hidden.rows(), hidden.columns()));

    // A single row is the first edge: nothing inward to probe, nothing removed.
    Crossword row = picture({"0100"});
    LineSet single(row.columns(), row.rows(), row.cells());
    EXPECT_FALSE(rowOf(single, 0).testEdge(single.rows(), single.columns()));
}

} // namespace vek2
