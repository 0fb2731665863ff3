/*
 * Edits small fields written as strings of colour digits and compares the result as strings again.
 * Each test builds a crossword with picture(), whose clue lines start out valid, applies edits
 * directly and reads the cells back through rowsOf(). Some tests also look at linesValid(), since
 * an edit that touches the cells leaves the clue lines outdated.
 */
#include "consistency_error.h"
#include "crossword.h"
#include "picture.h"

#include <gtest/gtest.h>

namespace vek2 {

using Rows = std::vector<std::string>;

TEST(FieldEdits, AddMarginsMovesTheOldCellsAndDropsCutOnes) {
    Crossword cw = picture({"123", "456"});
    // The arguments run top, right, bottom, left: one row above and two columns on the left turn 3
    // x 2 into 5 x 3. A negative margin cuts cells off.
    cw.addMargins(1, 0, 0, 2);
    EXPECT_EQ(rowsOf(cw), (Rows{"00000", "00123", "00456"}));
    EXPECT_FALSE(cw.linesValid());

    Crossword cut = picture({"123", "456"});
    cut.addMargins(0, -1, 0, 0);
    EXPECT_EQ(rowsOf(cut), (Rows{"12", "45"}));

    Crossword none = picture({"12"});
    // Cutting one column from each side of a width of 2 would leave nothing, so the edit throws
    // and the field must stay as it was.
    EXPECT_THROW(none.addMargins(0, -1, 0, -1), ConsistencyError);
    EXPECT_EQ(rowsOf(none), (Rows{"12"}));
}

TEST(FieldEdits, MirrorKeepsTheMiddleColumnOfAnOddWidth) {
    Crossword odd = picture({"12345"});
    odd.mirror();
    EXPECT_EQ(rowsOf(odd), (Rows{"54321"}));
    Crossword even = picture({"1234", "5600"});
    even.mirror();
    EXPECT_EQ(rowsOf(even), (Rows{"4321", "0065"}));
}

TEST(FieldEdits, FillRecoloursTheFourConnectedRegion) {
    Crossword cw = picture({"0010", "0100", "1000"});
    cw.fill(0, 0, 2, false);
    // The region does not cross the diagonal gap of colour 1.
    EXPECT_EQ(rowsOf(cw), (Rows{"2210", "2100", "1000"}));

    Crossword same = picture({"11"});
    same.fill(0, 0, 1, false);
    EXPECT_TRUE(same.linesValid()); // nothing changed
}

TEST(FieldEdits, OutlineFillKeepsAOneCellOutline) {
    Crossword cw =
        picture({"0000000", "0111110", "0111110", "0111110", "0111110", "0111110", "0000000"});
    // Only cells inside the block's border change: of the 5 x 5 block the inner 3 x 3 turns to 2
    // and a ring of 16 cells stays.
    cw.fill(3, 3, 2, true);
    EXPECT_EQ(rowsOf(cw),
              (Rows{"0000000", "0111110", "0122210", "0122210", "0122210", "0111110", "0000000"}));

    // A start cell on the outline is recoloured and spreads only inward.
    Crossword edge =
        picture({"0000000", "0111110", "0111110", "0111110", "0111110", "0111110", "0000000"});
    edge.fill(3, 1, 2, true);
    EXPECT_EQ(rowsOf(edge),
              (Rows{"0000000", "0112110", "0122210", "0122210", "0122210", "0111110", "0000000"}));
}

TEST(FieldEdits, MoveAreaShiftsAndLosesWhatLeavesTheField) {
    Crossword cw = picture({"120"});
    cw.moveArea(0, 0, 2, 1, 1, 0);
    EXPECT_EQ(rowsOf(cw), (Rows{"012"}));

    Crossword out = picture({"12", "34"});
    out.moveArea(0, 0, 2, 2, 1, 1);
    EXPECT_EQ(rowsOf(out), (Rows{"00", "01"}));

    Crossword still = picture({"12"});
    still.moveArea(0, 0, 2, 1, 0, 0);
    EXPECT_EQ(rowsOf(still), (Rows{"12"}));
    // Unlike a fill with the same colour, a move by zero still marks the lines as outdated.
    EXPECT_FALSE(still.linesValid());
}

TEST(FieldEdits, ColourMapNegativeAndImage) {
    Crossword cw = picture({"105", "000"});
    // The index is the old colour, the entry the new one: 1 becomes 8 and 5 becomes 3. The -1
    // entries stand at colours this picture does not contain.
    std::vector<std::int32_t> map = {0, 8, -1, -1, -1, 3, -1, -1, -1};
    cw.applyColourMap(map, cw.cells());
    EXPECT_EQ(rowsOf(cw), (Rows{"803", "000"}));

    Crossword neg = picture({"015"});
    // Swaps 0 and 1 only; the 5 stays, so a second call restores the picture.
    neg.negative();
    EXPECT_EQ(rowsOf(neg), (Rows{"105"}));
    neg.negative();
    EXPECT_EQ(rowsOf(neg), (Rows{"015"}));

    Crossword img;
    // Red is the low byte. 255 is 51 away from the red of index 4, and the mid grey is 150 away
    // from index 2.
    img.setFromColours(2, 1, {255u, 128u + 256u * 128u + 65536u * 128u});
    EXPECT_EQ(rowsOf(img), (Rows{"42"}));
}

TEST(FieldEdits, MoveAreaOverlappingItselfKeepsEveryCellInEveryDirection) {
    struct Case {
        Rows before;
        int x, y, w, h, dx, dy;
        Rows after;
    };
    const Case cases[] = {
        {{"0123"}, 1, 0, 3, 1, -1, 0, {"1230"}},
        {{"1230"}, 0, 0, 3, 1, 1, 0, {"0123"}},
        {{"0", "1", "2"}, 0, 1, 1, 2, 0, -1, {"1", "2", "0"}},
        {{"12", "34", "00"}, 0, 0, 2, 2, 1, 1, {"00", "01", "03"}},
        {{"00", "12", "34"}, 0, 1, 2, 2, -1, -1, {"20", "40", "00"}},
    };
    // Source and target overlap, so copying in place in the wrong order would read cells already
    // overwritten.
    for (const Case& c : cases) {
        Crossword cw = picture(c.before);
        cw.moveArea(c.x, c.y, c.w, c.h, c.dx, c.dy);
        EXPECT_EQ(rowsOf(cw), c.after) << c.dx << "," << c.dy;
    }
}

} // namespace vek2
