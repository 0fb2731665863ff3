/*
 * Checks how a rectangle of cells is cut from a picture, turned into pixels and text, and put into
 * a field, either as one edit or as a pasted block that can still move. Expected blocks are built
 * from digit rows, one digit per cell. For a floating block the order matters: it is made from the
 * field before the paste, and each edit it yields is applied before the next move is asked for.
 */
#include "cell_block.h"
#include "cell_block_text.h"
#include "consistency_error.h"
#include "crossword.h"
#include "floating_block.h"
#include "palette.h"
#include "picture.h"

#include <gtest/gtest.h>

#include <random>

namespace vek2 {

namespace {

using Rows = std::vector<std::string>;

CellBlock block(const Rows& rows) {
    const Crossword cw = picture(rows);
    return blockOf(cw.picture(), 0, 0, cw.sizex(), cw.sizey());
}

} // namespace

TEST(CellBlock, TakesThePartOfTheAreaInsideThePicture) {
    const Crossword cw = picture({"123", "456", "780"});
    // Only columns 1 and 2 and rows 1 and 2 of the 5 x 5 area exist. Next, x = -1 with width 2
    // leaves column 0 alone, and x = 3 is already past the last column.
    EXPECT_EQ(blockOf(cw.picture(), 1, 1, 5, 5), block({"56", "80"}));
    EXPECT_EQ(blockOf(cw.picture(), -1, 0, 2, 1), block({"1"}));
    EXPECT_TRUE(blockOf(cw.picture(), 3, 0, 2, 2).empty());
    EXPECT_EQ(clippedBlock(block({"123", "456"}), 2, 5), block({"12", "45"}));
}

TEST(CellBlock, AnImageGivesEachCellASquareOfItsColour) {
    const std::vector<unsigned char> pixels = blockPixels(block({"01"}), 2);
    ASSERT_EQ(pixels.size(), 4u * 2u * 3u);
    const Rgb white = paletteColour(0);
    const Rgb black = paletteColour(1);
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 4; ++column) {
            const Rgb want = column < 2 ? white : black;
            // Pixels lie row after row, three bytes each, without padding: row 1, column 2 starts
            // at byte (4 + 2) * 3 = 18.
            const std::size_t at = static_cast<std::size_t>(row * 4 + column) * 3;
            EXPECT_EQ((Rgb{pixels[at], pixels[at + 1], pixels[at + 2]}), want) << row << column;
        }
    EXPECT_EQ(imagePixelsPerCell(block({"1"})), 8);
    // Only the sizes are set, so the scale has to come from them without reading a cell.
    CellBlock wide;
    wide.width = 4000;
    wide.height = 1;
    EXPECT_EQ(imagePixelsPerCell(wide), 1);
}

TEST(CellBlockText, ReadsBackWhatItWrote) {
    for (const Rows& rows : {Rows{"0"}, Rows{"012345678"}, Rows{"10", "02", "83"}}) {
        const CellBlock written = block(rows);
        EXPECT_EQ(readCellBlockText(cellBlockText(written)), written) << cellBlockText(written);
    }
}

TEST(CellBlockText, MapsTheColoursItNamesOntoThePalette) {
    // Digit 2 stood for pure red, digit 3 for near-white in the program that
    // wrote it.
    const std::optional<CellBlock> read =
        readCellBlockText("vek2-cells 1\r\n3 1\r\nffffff 000000 ff0000 fefefe 000000 000000 "
                          "000000 000000 000000\r\n123\r\n");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->cells[0], 1);
    // The text writes red first, as ff0000, while the palette search takes red in the low byte, so
    // the same red is 0x0000ff here.
    EXPECT_EQ(read->cells[1], nearestPaletteIndex(0x0000ff));
    EXPECT_EQ(read->cells[2], 0);
}

TEST(CellBlockText, RefusesAnythingElse) {
    const std::string colours = "ffffff 000000 b2b2b2 ff0000 00ff00 0000ff ffff00 ff00ff 00ffff\n";
    const std::string head = "vek2-cells 1\n";
    // A bad text is refused whole, with an empty optional and no partial block. The rows must bear
    // out the size line: 4096 x 4096 promises 16777216 cells, but one follows.
    for (const std::string& text : {
             std::string(), std::string("hello"), "vek2-cells 2\n1 1\n" + colours + "1\n",
             head + "2 1\n" + colours + "1\n",        // a row too short
             head + "1 1\n" + colours + "12\n",       // too long
             head + "1 2\n" + colours + "1\n",        // a row missing
             head + "1 1\n" + colours + "9\n",        // no such colour
             head + "1 1\n" + colours + "1\nextra\n", // more than the rows
             head + "0 1\n" + colours, head + "-1 1\n" + colours + "1\n",
             head + "1 1 1\n" + colours + "1\n",
             head + "1 1\nffffff 000000\n1\n", // too few colours
             head + "1 1\nffffff 00000g b2b2b2 ff0000 00ff00 0000ff ffff00 ff00ff 00ffff\n1\n",
             head + "65535 65535\n" + colours + "1\n", // beyond the field limits
             head + "4096 4096\n" + colours + "1\n",   // far fewer cells than it says
         })
        EXPECT_FALSE(readCellBlockText(text)) << text;
}

TEST(PutCells, IsOneNamedEditThatUndoes) {
    Crossword cw = picture({"1111", "1111"});
    for (const auto& [reason, name] : {std::pair{edits::PutReason::paste, "вставка"},
                                       std::pair{edits::PutReason::cut, "вырезание"},
                                       std::pair{edits::PutReason::erase, "удаление"},
                                       std::pair{edits::PutReason::move, "перемещение области"}}) {
        // The cells go in row by row: 2 3 into columns 1 and 2 of the first row, 0 8 below them. A
        // 0 is written like any other colour and blanks the 1 there.
        EXPECT_EQ(cw.apply(edits::PutCells{1, 0, 2, 2, {2, 3, 0, 8}, reason}), "");
        EXPECT_EQ(rowsOf(cw), (Rows{"1231", "1081"}));
        EXPECT_EQ(editNameText(cw.history().undoName()), name);
        cw.undo();
        EXPECT_EQ(rowsOf(cw), (Rows{"1111", "1111"}));
    }
    // Outside the field, of the wrong count or colour: the caller's fault,
    // and nothing changes.
    for (const edits::PutCells& wrong :
         {edits::PutCells{3, 0, 2, 1, {0, 0}}, edits::PutCells{0, 0, 2, 1, {0}},
          edits::PutCells{0, 0, 1, 1, {9}}}) {
        EXPECT_THROW(cw.apply(wrong), ConsistencyError);
        EXPECT_EQ(rowsOf(cw), (Rows{"1111", "1111"}));
    }
}

TEST(FloatingBlock, APasteIsCutToTheFieldAndCoversWhatItLiesOn) {
    const Crossword cw = picture({"123", "456"});
    // At (2, 1) only the last cell of the field lies under the 2 x 3 block, so its top left 7 is
    // all that stays, and the 6 it covers is kept in beneath.
    const FloatingBlock floating = floatingPaste(cw.picture(), block({"77", "88", "00"}), 2, 1);
    EXPECT_EQ(floating.x, 2);
    EXPECT_EQ(floating.y, 1);
    EXPECT_EQ(floating.cells, block({"7"}));
    EXPECT_EQ(floating.beneath, (std::vector<std::uint8_t>{6}));
    const edits::PutCells paste = pasteEdit(floating);
    EXPECT_EQ(paste.reason, edits::PutReason::paste);
    EXPECT_EQ(paste.cells, (std::vector<std::uint8_t>{7}));
}

// Whatever moves the pasted cells make, the field ends as it was with the
// cells laid once at their last place, and taking them away leaves it as
// it was.
TEST(FloatingBlock, MovesAndRemovalLeaveTheFieldBeneathWhole) {
    for (unsigned seed = 1; seed <= 200; ++seed) {
        std::mt19937 random(seed);
        const auto below = [&](int n) {
            return std::uniform_int_distribution<int>(0, n - 1)(random);
        };
        const int width = 1 + below(6);
        const int height = 1 + below(6);
        Crossword cw;
        cw.newField(width, height);
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                cw.setCell(x, y, static_cast<std::uint8_t>(below(kPaletteColours)));
        const Crossword original = cw;
        CellBlock pasted;
        pasted.width = 1 + below(width);
        pasted.height = 1 + below(height);
        for (int i = 0; i < pasted.width * pasted.height; ++i)
            pasted.cells.push_back(static_cast<std::uint8_t>(below(kPaletteColours)));
        // The position leaves room for the whole block: a width of 4 in a field of 6 allows x from
        // 0 to 2. So nothing is clipped, as the next check requires.
        FloatingBlock floating =
            floatingPaste(cw.picture(), pasted, below(width - pasted.width + 1),
                          below(height - pasted.height + 1));
        ASSERT_EQ(floating.cells, pasted) << seed;
        cw.apply(pasteEdit(floating));
        for (int move = below(5); move > 0; --move) {
            const int toX = below(width - pasted.width + 1);
            const int toY = below(height - pasted.height + 1);
            // The offset is relative to the block's present place. The call moves floating itself
            // and returns the edit that makes the field follow, which must be applied before the
            // next call reads the picture.
            cw.apply(floatingMove(cw.picture(), floating, toX - floating.x, toY - floating.y));
            ASSERT_EQ(floating.x, toX);
            ASSERT_EQ(floating.y, toY);
        }
        Crossword expected = original;
        for (int y = 0; y < pasted.height; ++y)
            for (int x = 0; x < pasted.width; ++x)
                expected.setCell(floating.x + x, floating.y + y, pasted.at(x, y));
        ASSERT_EQ(rowsOf(cw), rowsOf(expected)) << "seed " << seed;
        // Removal gets no picture: what it puts back comes from floating alone, so beneath must
        // have followed each move.
        cw.apply(floatingRemoval(floating, edits::PutReason::erase));
        ASSERT_EQ(rowsOf(cw), rowsOf(original)) << "seed " << seed;
    }
}

} // namespace vek2
