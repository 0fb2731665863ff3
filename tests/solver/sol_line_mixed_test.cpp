/*
 * Exercises lines whose blocks may stand in any order. Lines are built from a picture, given some
 * known cells and then run through the cell rules or the walk over arrangements, and the resulting
 * cells, starts and change list are compared. The walk is also tested for skipping unchanged
 * lines, for reporting a contradiction and for being stopped midway. Requests that such lines do
 * not support must throw or return false.
 */
#include "consistency_error.h"
#include "line_cases.h"
#include "sol_line_mixed.h"

#include <gtest/gtest.h>

namespace vek2 {

namespace {

// The asterisk list holds the indexes, in picture order, of the blocks whose length is hidden.
SolLineMixed mixedOf(const std::string& picture, std::vector<int> asterisk = {}) {
    return SolLineMixed(clueOf(picture, true, std::move(asterisk)), pictureCells(picture), true, 0);
}

} // namespace

TEST(SolLineMixed, SortsBlocksHiddenFirstThenByLength) {
    SolLineMixed line = mixedOf("11101");
    EXPECT_EQ(line.lengths(), (std::vector<int>{1, 3}));
    // As the order is open, neither block limits the other: in five cells length 1 has starts 0 to
    // 4 and length 3 has 0 to 2.
    EXPECT_EQ(positionsOf(line.blocks()[0]), (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(positionsOf(line.blocks()[1]), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(line.blocks()[1].truePos, -1);
    EXPECT_EQ(line.orderKey(), 3 * 5 - 1 - 3);

    SolLineMixed hidden = mixedOf("1101110", {1});
    // Block 1 of the picture, three cells long, is hidden. It moves to the front and is listed
    // with length 1.
    EXPECT_EQ(hidden.lengths(), (std::vector<int>{1, 2}));
    EXPECT_FALSE(hidden.blocks()[0].fixedLength());
    EXPECT_EQ(mixedOf("0000").orderKey(), 0);
}

TEST(SolLineMixed, UpdateLineRules) {
    struct Case {
        const char* picture;
        const char* given;
        const char* expected;
    };
    // In the second case the block of three lies on cells 1 to 3 or 2 to 4, so cell 3 is filled
    // either way. In the last it may start at 0, 1 or 2, and only the known cell 2 is common to
    // all.
    const Case cases[] = {
        {"0011", "?.??", "..??"},    // a gap shorter than every block is empty
        {"01110", ".?1??", ".?11?"}, // the block reaches past the run on the right
        {"01110", "??1?.", "?11?."}, // and on the left
        {"01110", "??1??", "??1??"}, // room on both sides: nothing
    };
    for (const Case& c : cases) {
        SolLineMixed line = mixedOf(c.picture);
        give(line, c.given);
        EXPECT_EQ(line.updateLine(), std::string(c.given) != c.expected)
            << c.picture << " " << c.given;
        EXPECT_EQ(textOf(line.cells()), c.expected) << c.picture << " " << c.given;
    }
}

// The run on cells 1 to 3 is closed by empty cells and has length 3, so that block gets the single
// start 1. The single cell is left with 5 and 6.
TEST(SolLineMixed, ACompleteGroupPlacesItsBlock) {
    SolLineMixed line = mixedOf("0111010");
    give(line, ".111.??");
    line.updateLine();
    EXPECT_EQ(positionsOf(line.blocks()[1]), (std::vector<int>{1}));
    EXPECT_EQ(positionsOf(line.blocks()[0]), (std::vector<int>{5, 6}));
}

TEST(SolLineMixed, VariantWalkFindsTheOnlyArrangement) {
    SolLineMixed line = mixedOf("11101");
    // The three known cells must be the longer block; cell 3 is then its gap, and the single cell
    // has only cell 4.
    give(line, "111??");
    EXPECT_TRUE(line.checkVariants());
    EXPECT_EQ(textOf(line.cells()), "111.1");
    EXPECT_EQ(line.changed(), (std::vector<int>{3, 4}));

    // Nothing changed since the last walk: no new walk.
    SolLineMixed again = mixedOf("11101");
    give(again, "1????");
    again.checkVariants();
    again.clearChanged();
    EXPECT_FALSE(again.checkVariants());

    // Four filled cells apart cannot be covered by two blocks.
    SolLineMixed trial(mixedOf("11101000"));
    // The given cells differ from the picture, which has cell 1 filled, so picture checks are off
    // and the walk itself has to find the contradiction.
    trial.setChecksByHand(false);
    give(trial, "1.1.1.1?");
    try {
        trial.checkVariants();
        ADD_FAILURE() << "no contradiction";
    } catch (const ConsistencyError& e) {
        EXPECT_STREQ(e.what(), "checkVariants found incredible variant!");
    }
}

TEST(SolLineMixed, HasNoColourMasksAndNoEdgeProbing) {
    SolLineMixed line = mixedOf("0110");
    EXPECT_THROW(line.colourMasks(), ConsistencyError);
    EXPECT_THROW(line.applyColourMasks({0, 0, 0, 0}), ConsistencyError);
    SolLineBase::Lines none;
    EXPECT_FALSE(line.testEdge(none, none));
    // That the call throws is asserted above; this part only reads the message.
    try {
        line.colourMasks();
    } catch (const ConsistencyError& e) {
        EXPECT_STREQ(e.what(), "Solution of color mixed not realized!");
    }
}

TEST(SolLineMixed, ALongVariantWalkLooksForAStopAndLearnsNothingWhenStopped) {
    // Eleven blocks in any order on 66 cells, a few cells known: the walk
    // goes through millions of arrangements.
    const std::string picture =
        "111111110110000000001110001110001011111001000011100111110110000011";
    std::string given(picture.size(), '?');
    // Reveals every ninth cell, so the line is neither fully known nor fully unknown.
    for (std::size_t i = 0; i < picture.size(); i += 9)
        given[i] = picture[i] == '1' ? '1' : '.';
    SolLineMixed line = mixedOf(picture);
    give(line, given);
    const std::vector<SolCell> before = line.cells();
    int looks = 0;
    // The callback asks to stop at its first call. A count of 1 shows both that the walk did ask
    // and that it ended at once; the cells must then be untouched, even if some arrangements had
    // been tried.
    EXPECT_FALSE(line.checkVariants([&] { return ++looks >= 1; }));
    EXPECT_EQ(looks, 1);
    EXPECT_EQ(line.cells(), before);
    EXPECT_TRUE(line.changed().empty());
}

} // namespace vek2
