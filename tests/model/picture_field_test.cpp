/*
 * Checks how the crossword maps coordinates to cells, what a cell shows during and after a
 * displayed solving run, and what resizing the field resets, with a fresh Crossword in each test.
 */
#include "consistency_error.h"
#include "crossword.h"
#include "picture.h"

#include <gtest/gtest.h>

namespace vek2 {

TEST(PictureField, RealPosChecksOnlyTheRangeOfTheIndex) {
    Crossword cw;
    cw.newField(3, 2);
    EXPECT_EQ(cw.realPos(3, 0), 3); // first cell of the second row
    EXPECT_EQ(cw.realPos(2, 1), 5);
    // On this 3 by 2 field the index is y * 3 + x, so (0, 2) gives 6, one past the last cell, and
    // (-1, 0) gives -1.
    EXPECT_THROW(cw.realPos(0, 2), ConsistencyError);
    EXPECT_THROW(cw.realPos(-1, 0), ConsistencyError);
    try {
        cw.realPos(0, 2);
    } catch (const ConsistencyError& e) {
        EXPECT_STREQ(e.what(), "wrong coordinates in realPos!");
    }
}

TEST(PictureField, VisibleValueShowsUnsolvedCellsOnlyWhileASolvingRunIsShown) {
    Crossword cw = picture({"12"});
    cw.showSolving({true, false});
    cw.endSolving();
    EXPECT_EQ(cw.visibleValue(1, 0), 2);
    cw.showSolving({true, false});
    EXPECT_EQ(cw.visibleValue(0, 0), 1);
    EXPECT_EQ(cw.visibleValue(1, 0), 16);
}

TEST(PictureField, NewFieldMakesBackgroundCellsAndKeepsTheRest) {
    Crossword cw = picture({"1"});
    cw.setDifficulty(7);
    cw.newField(3, 2);
    EXPECT_EQ(cw.sizex(), 3);
    EXPECT_EQ(cw.sizey(), 2);
    EXPECT_EQ(cw.cells(), std::vector<std::uint8_t>(6, 0));
    EXPECT_FALSE(cw.linesValid());
    EXPECT_EQ(cw.difficulty(), 7);
}

} // namespace vek2
