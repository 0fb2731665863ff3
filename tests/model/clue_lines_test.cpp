/*
 * Checks the clues a field shows: the runs of coloured cells in each row and column, the marks
 * that hide or sort their numbers, and the verdicts and difficulty of the whole puzzle. Cells are
 * changed first, then updateLines brings the lines up to date and carries over the marks that
 * still hold. Expected runs are written out, read cell by cell, or taken from the same picture
 * built anew, which holds partial rebuilds against full ones.
 */
#include "crossword.h"
#include "picture.h"

#include <gtest/gtest.h>

#include <random>

namespace vek2 {

namespace {

// One expected run. The order matches ClueBlock, and start counts from 0 at the line's beginning:
// {2, 1, 1} is two cells of colour 1 from index 1.
struct Block {
    int length, start, colour;
};

void expectBlocks(const ClueLine& line, const std::vector<Block>& expected) {
    // A failed ASSERT leaves only this helper, not the calling test, but it keeps the loop from
    // indexing past the shorter list.
    ASSERT_EQ(line.blocks.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(line.blocks[i].length, expected[i].length) << "block " << i;
        EXPECT_EQ(line.blocks[i].start, expected[i].start) << "block " << i;
        EXPECT_EQ(line.blocks[i].colour, expected[i].colour) << "block " << i;
    }
}

// The runs of one line read cell by cell through visibleValue.
std::vector<ClueBlock> runsOf(const Crossword& cw, bool column, int index) {
    std::vector<ClueBlock> runs;
    const int length = column ? cw.sizey() : cw.sizex();
    // There is no step here: i jumps to j, which is at least i + 1, since a cell equals itself.
    // Row 1102 gives {2, 0, 1}, skips the 0 at index 2 and gives {1, 3, 2}.
    for (int i = 0; i < length;) {
        const auto at = [&](int j) {
            return column ? cw.visibleValue(index, j) : cw.visibleValue(j, index);
        };
        int j = i;
        while (j < length && at(j) == at(i))
            ++j;
        if (at(i) != 0)
            runs.push_back(ClueBlock{j - i, i, at(i)});
        i = j;
    }
    return runs;
}

} // namespace

TEST(ClueLines, EveryLineHoldsTheRunsItsCellsShow) {
    std::mt19937 random(1515);
    std::uniform_int_distribution<int> side(1, 70), percent(0, 99);
    for (int round = 0; round < 60; ++round) {
        Crossword cw;
        cw.newField(side(random), side(random));
        std::vector<std::uint8_t> drawn(cw.cellCount());
        for (std::uint8_t& v : drawn)
            v = percent(random) < 50 ? 0 : static_cast<std::uint8_t>(1 + percent(random) % 3);
        cw.setPicture(cw.sizex(), cw.sizey(), std::move(drawn));
        cw.updateLines();
        if (round % 3 == 0) {
            // A solving run on show: unsolved cells read as 16.
            std::vector<bool> mask(cw.cells().size() - static_cast<std::size_t>(round % 2));
            for (std::size_t i = 0; i < mask.size(); ++i)
                mask[i] = percent(random) < 70;
            cw.showSolving(mask);
            // setLineMarks replaces both marks of a line at once, so the current asterisk list is
            // passed back to keep it.
            cw.setLineMarks(false, 0, LineMarks{true, cw.columns()[0].asterisk});
            // The same cell again: the lines are rebuilt from what is shown.
            cw.setCell(0, 0, cw.cell(0, 0));
            cw.updateLines();
            EXPECT_TRUE(cw.columns()[0].mixed);
        }
        const std::string where = "round " + std::to_string(round);
        ASSERT_EQ(cw.columns().size(), static_cast<std::size_t>(cw.sizex())) << where;
        ASSERT_EQ(cw.rows().size(), static_cast<std::size_t>(cw.sizey())) << where;
        std::size_t most[2] = {0, 0};
        for (int column = 0; column <= 1; ++column) {
            const std::vector<ClueLine>& lines = column ? cw.columns() : cw.rows();
            for (std::size_t i = 0; i < lines.size(); ++i) {
                const std::vector<ClueBlock> want = runsOf(cw, column, static_cast<int>(i));
                EXPECT_EQ(lines[i].length, column ? cw.sizey() : cw.sizex()) << where;
                ASSERT_EQ(lines[i].blocks.size(), want.size()) << where << " line " << i;
                for (std::size_t b = 0; b < want.size(); ++b) {
                    EXPECT_EQ(lines[i].blocks[b].length, want[b].length) << where;
                    EXPECT_EQ(lines[i].blocks[b].start, want[b].start) << where;
                    EXPECT_EQ(lines[i].blocks[b].colour, want[b].colour) << where;
                }
                most[column] = std::max(most[column], want.size());
            }
        }
        EXPECT_EQ(cw.rowDigits(), static_cast<int>(most[0])) << where;
        EXPECT_EQ(cw.columnDigits(), static_cast<int>(most[1])) << where;
    }
}

TEST(ClueLines, RunsOfOneColourAreBlocksAndTouchingColoursNeedNoGap) {
    // Read downwards, cells 1 and 2 form a run of two and colour 2 stands alone at 4. The length 5
    // counts cells, not numbers.
    Crossword column = picture({"0", "1", "1", "0", "2"});
    expectBlocks(column.columns()[0], {{2, 1, 1}, {1, 4, 2}});
    EXPECT_EQ(column.columns()[0].length, 5);

    Crossword rows = picture({"12", "00"});
    expectBlocks(rows.rows()[0], {{1, 0, 1}, {1, 1, 2}});
    expectBlocks(rows.rows()[1], {});

    Crossword gap = picture({"101"});
    expectBlocks(gap.rows()[0], {{1, 0, 1}, {1, 2, 1}});
    EXPECT_EQ(gap.rowDigits(), 2);
    EXPECT_EQ(gap.columnDigits(), 1);
}

TEST(ClueLines, DigitCountsOfAnEmptyFieldAreZero) {
    Crossword cw = picture({"000", "000"});
    EXPECT_EQ(cw.rowDigits(), 0);
    EXPECT_EQ(cw.columnDigits(), 0);
}

TEST(ClueLines, DigitAtCountsFromTheFieldAndSortsMixedLines) {
    ClueLine line;
    line.length = 20;
    line.blocks = {{2, 0, 1}, {5, 3, 1}, {3, 9, 1}};
    // Digits count outwards from the field, so digit 0 is the last of the three blocks and digit 2
    // the first. Past them comes a length and colour of 0, not an error.
    EXPECT_EQ(line.digitAt(0).length, 3); // last block next to the field
    EXPECT_EQ(line.digitAt(2).length, 2);
    EXPECT_EQ(line.digitAt(3).length, 0); // beyond the blocks
    EXPECT_EQ(line.digitAt(3).colour, 0);

    // A mixed line gives its lengths in ascending order from the field, 2, 3, 5, and colour 16 in
    // place of the blocks' own.
    line.mixed = true;
    EXPECT_EQ(line.digitAt(0).length, 2);
    EXPECT_EQ(line.digitAt(1).length, 3);
    EXPECT_EQ(line.digitAt(2).length, 5);
    EXPECT_EQ(line.digitAt(0).colour, 16);
    // Only the lengths are sorted: digit 2 shows 5 but keeps start 0 of the first block, although
    // the run of 5 starts at 3.
    EXPECT_EQ(line.digitAt(2).start, 0); // the start stays that of the block

    // Index 0 is the outermost place, digit 3 - 1 - 0 = 2. In this mixed line that hides the
    // sorted 5, not the first block's 2.
    line.asterisk = {0};
    EXPECT_EQ(line.digitAt(2).length, -1); // the outermost number is hidden
    EXPECT_EQ(line.digitAt(1).length, 3);
}

TEST(ClueLines, MaxBlockLengthGivesAsteriskBlocksTheWholeSlack) {
    ClueLine line;
    line.length = 10;
    line.blocks = {{4, 0, 1}};
    line.asterisk = {0};
    EXPECT_EQ(line.maxBlockLength(0), 10);

    line.blocks = {{3, 0, 1}, {4, 5, 1}};
    // Block 1 now counts as a single cell, whatever its real length. With the visible 3 and the
    // gap between equal colours that takes 5 of the 10 cells, and the 5 left over may all go to
    // it: 1 + 5 = 6.
    line.asterisk = {1};
    EXPECT_EQ(line.maxBlockLength(0), 3);
    EXPECT_EQ(line.maxBlockLength(1), 6); // 10 - (3 + 1 + 1) + 1
}

TEST(ClueLines, RebuildKeepsMixedByIndexAndDropsAsterisks) {
    Crossword cw = picture({"110", "011"});
    cw.setLineMarks(true, 1, LineMarks{true, cw.rows()[1].asterisk});
    cw.setLineMarks(true, 1, LineMarks{cw.rows()[1].mixed, {0}});
    // Row 1 becomes 111: its number changes from 2 to 3, which drops the hidden mark but not
    // mixed.
    cw.setCell(0, 1, 1);
    cw.updateLines();
    EXPECT_TRUE(cw.rows()[1].mixed);
    EXPECT_TRUE(cw.rows()[1].asterisk.empty());
    EXPECT_FALSE(cw.rows()[0].mixed);

    // The flag stays with its index also when the field changes size.
    cw.addMargins(1, 0, 0, 0);
    cw.updateLines();
    EXPECT_TRUE(cw.rows()[1].mixed);
    EXPECT_EQ(cw.rows().size(), 3u);
}

TEST(ClueLines, RebuildKeepsTheHiddenNumbersOfLinesWhoseNumbersStayed) {
    Crossword cw = picture({"1100", "0110", "2011"});
    cw.setLineMarks(true, 0, LineMarks{cw.rows()[0].mixed, {0}});
    cw.setLineMarks(true, 2, LineMarks{cw.rows()[2].mixed, {1}});
    cw.setLineMarks(false, 1, LineMarks{cw.columns()[1].mixed, {0}});
    cw.setLineMarks(false, 3, LineMarks{cw.columns()[3].mixed, {0}});
    cw.setLineMarks(false, 3, LineMarks{true, cw.columns()[3].asterisk});

    // (3, 0) joins row 0 and column 3: their numbers change, the rest stay.
    cw.setCell(3, 0, 1);
    cw.updateLines();
    EXPECT_TRUE(cw.rows()[0].asterisk.empty());
    EXPECT_TRUE(cw.columns()[3].asterisk.empty());
    EXPECT_TRUE(cw.columns()[3].mixed);
    EXPECT_EQ(cw.rows()[2].asterisk, std::vector<int>{1});
    EXPECT_EQ(cw.columns()[1].asterisk, std::vector<int>{0});

    // A block that moves keeps its numbers, so the line keeps its marks; a
    // colour change is a change of the numbers.
    cw.setLineMarks(true, 1, LineMarks{cw.rows()[1].mixed, {0}});
    // Shifts the two cells of row 1 one to the left, 0110 to 1100: the start changes from 1 to 0,
    // the number 2 does not.
    cw.moveArea(1, 1, 2, 1, -1, 0);
    cw.updateLines();
    EXPECT_EQ(rowsOf(cw)[1], "1100");
    EXPECT_EQ(cw.rows()[1].asterisk, std::vector<int>{0});
    EXPECT_EQ(cw.rows()[2].asterisk, std::vector<int>{1});
    // Row 2 keeps the lengths 1 and 2, yet the new colour of its first block drops the mark of the
    // second.
    cw.setCell(0, 2, 3);
    cw.updateLines();
    EXPECT_TRUE(cw.rows()[2].asterisk.empty());
}

// An edit of a few cells rebuilds only the lines through them, and an undo
// only those it changes back: after random paints, undos and redos (with
// marks on random lines) every line equals that of the picture derived
// anew, marks as a full rebuild would carry them.
TEST(ClueLines, LinesRebuiltInPartEqualLinesRebuiltWhole) {
    std::mt19937 random(17);
    for (int round = 0; round < 40; ++round) {
        const int w = 1 + static_cast<int>(random() % 9), h = 1 + static_cast<int>(random() % 9);
        Crossword cw;
        cw.newField(w, h);
        cw.updateLines();
        for (int step = 0; step < 12; ++step) {
            // Kinds 3 to 5 paint, and so do 0 and 1 when there is nothing to undo or redo.
            const int kind = static_cast<int>(random() % 6);
            if (kind == 0 && cw.history().canUndo()) {
                cw.undo();
            } else if (kind == 1 && cw.history().canRedo()) {
                cw.redo();
            } else if (kind == 2) {
                const bool isRow = random() % 2 == 0;
                const std::size_t line = random() % static_cast<std::size_t>(isRow ? h : w);
                cw.toggleMixed(isRow, line);
                cw.toggleHidden(isRow, line, 0);
            } else {
                const int x = static_cast<int>(random() % static_cast<unsigned>(w));
                const int y = static_cast<int>(random() % static_cast<unsigned>(h));
                // Keeps x + rw within the width, as apply throws for a rectangle that reaches
                // outside the field.
                const int rw = 1 + static_cast<int>(random() % static_cast<unsigned>(w - x));
                cw.apply(
                    edits::PaintRectangle{x, y, rw, 1, static_cast<std::uint8_t>(random() % 3)});
            }
            cw.updateLines();
            // The same picture and marks, its lines made whole.
            Crossword whole;
            whole.setPicture(w, h, cw.cells());
            whole.updateLines();
            // The new crossword has no marks of its own, so those of cw are copied in before the
            // lines are compared.
            ClueLines fresh = whole.lines();
            fresh.replaceMarks(cw.lines().marks());
            for (int x = 0; x < w; ++x) {
                const ClueLine& a = cw.columns()[static_cast<std::size_t>(x)];
                const ClueLine& b = fresh.columns()[static_cast<std::size_t>(x)];
                ASSERT_EQ(a.blocks.size(), b.blocks.size())
                    << round << " " << step << " column " << x;
                for (std::size_t k = 0; k < a.blocks.size(); ++k) {
                    EXPECT_EQ(a.blocks[k].length, b.blocks[k].length);
                    EXPECT_EQ(a.blocks[k].start, b.blocks[k].start);
                    EXPECT_EQ(a.blocks[k].colour, b.blocks[k].colour);
                }
            }
            for (int y = 0; y < h; ++y) {
                const ClueLine& a = cw.rows()[static_cast<std::size_t>(y)];
                const ClueLine& b = fresh.rows()[static_cast<std::size_t>(y)];
                ASSERT_EQ(a.blocks.size(), b.blocks.size()) << round << " " << step << " row " << y;
                for (std::size_t k = 0; k < a.blocks.size(); ++k) {
                    EXPECT_EQ(a.blocks[k].length, b.blocks[k].length);
                    EXPECT_EQ(a.blocks[k].colour, b.blocks[k].colour);
                }
            }
            // The largest counts must also follow when an edit shortens the line that held them,
            // although only the touched lines are rebuilt.
            EXPECT_EQ(cw.rowDigits(), whole.rowDigits());
            EXPECT_EQ(cw.columnDigits(), whole.columnDigits());
        }
    }
}

TEST(ClueLines, CheckCrosswordStopsAtTheFirstFailure) {
    struct Case {
        std::vector<std::string> rows;
        std::string message;
    };
    // Columns are checked before rows: the first field also has an empty row and the second a
    // solid one, yet the column is named. Of the colours, 3 and 4 are too close, and so are 7 and
    // 8, but not 3 and 7.
    const Case cases[] = {
        {{"10", "00"}, "Пустой столбец!"},
        {{"11", "01"}, "Сплошной столбец!"},
        {{"10", "01", "00"}, "Пустая строка!"},
        {{"111", "010", "101"}, "Сплошная строка!"},
        {{"30", "04"}, "Использованы близкие цвета!"},
        {{"70", "08"}, "Использованы близкие цвета!"},
        {{"30", "07"}, ""},
        {{"10", "01"}, ""},
    };
    for (const Case& c : cases) {
        Crossword cw = picture(c.rows);
        EXPECT_EQ(cw.checkCrossword(), c.message) << c.rows[0];
    }
    // A field without cells, as a file may hold it, is refused too.
    for (const auto& [width, height] : {std::pair{0, 0}, std::pair{0, 3}, std::pair{3, 0}}) {
        // One side of 0 is enough for a refusal, even with a 3 on the other.
        Crossword empty;
        empty.newField(width, height);
        EXPECT_EQ(empty.checkCrossword(), "Поле пустое!") << width << " x " << height;
    }
}

TEST(ClueLines, CheckCrosswordRefusesBlocksLongerThan99CellsOnlyOnWideFields) {
    // 101 columns are the fewest that can hold a run of 100 without making the row solid, which is
    // a failure of its own.
    const auto field = [](int run) {
        // 101 x 2: the first row holds the run, the second a single cell in
        // every column the run leaves empty, so no line is empty or solid.
        std::string top(101, '0'), bottom(101, '1');
        for (int x = 0; x < run; ++x) {
            top[static_cast<std::size_t>(x)] = '1';
            bottom[static_cast<std::size_t>(x)] = '0';
        }
        return picture({top, bottom});
    };
    Crossword long100 = field(100);
    EXPECT_EQ(long100.checkCrossword(), "Блок длиннее 99 клеток!");
    Crossword long99 = field(99);
    EXPECT_EQ(long99.checkCrossword(), "");
}

TEST(ClueLines, InitialDifficultyIsNotClamped) {
    struct Case {
        std::vector<std::string> rows;
        int expected;
    };
    // In the first field N is the 9 coloured cells, and the solid row and solid column hold 5
    // cells each. Results may fall far below zero, as the -75 of a single cell shows, and are
    // returned as they are.
    const Case cases[] = {
        {{"00100", "00100", "11111", "00100", "00100"}, 1}, // U = 10, N = 9
        {{"0110", "1001", "1001", "0110"}, 5},              // no overlap at all
        {{"1"}, -75},
        {{"12", "21"}, -35},
        {{"000", "000"}, 1}, // no coloured cell
    };
    for (const Case& c : cases)
        EXPECT_EQ(picture(c.rows).initialDifficulty(), c.expected) << c.rows[0];
    // Without any cells the result is 0, unlike the 1 for a field whose cells are all 0.
    EXPECT_EQ(Crossword().initialDifficulty(), 0);
}

} // namespace vek2
