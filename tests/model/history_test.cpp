#include "crossword.h"
#include "picture.h"

#include <gtest/gtest.h>

namespace vek2 {

TEST(History, UndoAndRedoMoveSnapshotsBetweenTheLists) {
    Crossword cw = picture({"000"});
    for (int x = 0; x < 3; ++x) {
        cw.snapshot(true);
        cw.setCell(x, 0, 1);
    }
    cw.undo();
    cw.undo();
    EXPECT_EQ(cw.undoList.size(), 1u);
    EXPECT_EQ(cw.redoList.size(), 2u);
    EXPECT_EQ(rowsOf(cw), (std::vector<std::string>{"100"}));
    cw.redo();
    EXPECT_EQ(cw.undoList.size(), 2u);
    EXPECT_EQ(cw.redoList.size(), 1u);
    EXPECT_EQ(rowsOf(cw), (std::vector<std::string>{"110"}));
    cw.snapshot(true);
    cw.setCell(2, 0, 2);
    EXPECT_EQ(cw.undoList.size(), 3u);
    EXPECT_TRUE(cw.redoList.empty());
}

TEST(History, KeepsTheLast100StepsOnly) {
    Crossword cw;
    cw.newField(1, 1);
    for (int i = 1; i <= 101; ++i) {
        cw.snapshot(true);
        cw.cells[0] = static_cast<std::uint8_t>(i % 9);
    }
    EXPECT_EQ(cw.undoList.size(), 100u);
    for (int i = 0; i < 100; ++i)
        cw.undo();
    EXPECT_EQ(cw.cells[0], 1); // the field after the first edit
    cw.undo();
    EXPECT_EQ(cw.cells[0], 1);
}

TEST(History, UndoRestoresSizeAndLinesAndAZeroWidthField) {
    Crossword cw;
    cw.snapshot(true); // 0 x 0
    cw.newField(2, 1);
    cw.snapshot(true);
    cw.addMargins(1, 1, 0, 0);
    cw.undo();
    EXPECT_EQ(cw.sizex, 2);
    EXPECT_EQ(cw.sizey, 1);
    EXPECT_TRUE(cw.linesValid);
    EXPECT_EQ(cw.rows.size(), 1u);
    cw.undo();
    EXPECT_EQ(cw.sizex, 0);
    EXPECT_EQ(cw.sizey, 0);
}

} // namespace vek2

namespace vek2 {

// The author's marks on the clues are part of each step: undoing a toggle
// takes it back, and undoing a cell edit that dropped hidden numbers brings
// them back.
TEST(History, UndoAndRedoCarryTheMarksOfTheClues) {
    Crossword cw = picture({"1101", "0110"});
    cw.snapshot(true);
    toggleHidden(cw.rows[0], 1);
    toggleHidden(cw.rows[0], 0);
    cw.columns[2].mixed = true;
    EXPECT_EQ(cw.rows[0].asterisk, (std::vector<int>{0, 1}));
    cw.snapshot(true);
    cw.setCell(3, 0, 0); // row 0 gets other numbers: its hidden marks go
    cw.updateLines();
    EXPECT_TRUE(cw.rows[0].asterisk.empty());
    EXPECT_TRUE(cw.columns[2].mixed);

    cw.undo();
    EXPECT_EQ(cw.rows[0].asterisk, (std::vector<int>{0, 1}));
    EXPECT_TRUE(cw.columns[2].mixed);
    cw.undo();
    EXPECT_TRUE(cw.rows[0].asterisk.empty());
    EXPECT_FALSE(cw.columns[2].mixed);
    cw.redo();
    EXPECT_EQ(cw.rows[0].asterisk, (std::vector<int>{0, 1}));
    EXPECT_TRUE(cw.columns[2].mixed);
    cw.redo();
    EXPECT_TRUE(cw.rows[0].asterisk.empty());
    EXPECT_EQ(rowsOf(cw), (std::vector<std::string>{"1100", "0110"}));
}

TEST(ClueLines, ToggleHiddenKeepsTheListSortedAndTakesAMarkBack) {
    ClueLine line;
    for (int block : {2, 0, 1, 0})
        toggleHidden(line, block);
    EXPECT_EQ(line.asterisk, (std::vector<int>{1, 2}));
    toggleHidden(line, 2);
    toggleHidden(line, 1);
    EXPECT_TRUE(line.asterisk.empty());
}

} // namespace vek2
