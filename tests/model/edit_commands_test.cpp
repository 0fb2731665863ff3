// The author's edits as values: each is applied whole or refused whole, and
// the history names what it would undo or redo.
#include "consistency_error.h"
#include "crossword.h"
#include "picture.h"
#include "translate.h"

#include <gtest/gtest.h>

namespace vek2 {

using Rows = std::vector<std::string>;

TEST(EditCommands, TheHistoryNamesTheStepsOnBothSides) {
    Crossword cw = picture({"10", "01"});
    cw.apply(edits::Fill{1, 0, 2, false});
    cw.apply(edits::Mirror{});
    EXPECT_EQ(cw.history().undoName(), EditName::mirror);
    cw.undo();
    EXPECT_EQ(cw.history().undoName(), EditName::fill);
    EXPECT_EQ(cw.history().redoName(), EditName::mirror);
    EXPECT_EQ(editNameText(EditName::fill), "заливка");
}

// A refusal changes nothing: not the field, not the history, not the
// revision, so nothing found out about the picture is forgotten.
TEST(EditCommands, ARefusedEditChangesNothing) {
    struct Case {
        const char* name;
        FieldEdit edit;
    };
    const Case cases[] = {
        {"margins that leave no column", edits::AddMargins{0, -1, 0, -1}},
        {"margins beyond the largest field", edits::AddMargins{0, 70000, 0, 0}},
        {"a new field without cells", edits::NewField{0, 3}},
        {"a new field too large", edits::NewField{65535, 65535}},
    };
    for (const Case& c : cases) {
        Crossword cw = picture({"12"});
        const std::uint64_t revision = cw.revision();
        EXPECT_FALSE(cw.apply(c.edit).empty()) << c.name;
        EXPECT_EQ(rowsOf(cw), (Rows{"12"})) << c.name;
        EXPECT_FALSE(cw.history().canUndo()) << c.name;
        EXPECT_EQ(cw.revision(), revision) << c.name;
    }
}

// An edit that reaches outside the field is a fault of its caller: it
// throws before the first cell changes.
TEST(EditCommands, AnEditOutsideTheFieldThrowsBeforeItChangesACell) {
    const FieldEdit outside[] = {
        edits::PaintCells{{CellPaint{0, 0, 3}, CellPaint{2, 0, 3}}},
        edits::PaintRectangle{1, 0, 2, 1, 3},
        edits::Fill{0, 1, 3, false},
        edits::MoveArea{0, 0, 3, 1, 1, 0},
        edits::ApplyRepair{{CellPaint{0, 0, 3}, CellPaint{0, -1, 3}}},
    };
    for (const FieldEdit& edit : outside) {
        Crossword cw = picture({"12"});
        EXPECT_THROW(cw.apply(edit), ConsistencyError);
        EXPECT_EQ(rowsOf(cw), (Rows{"12"}));
        EXPECT_FALSE(cw.history().canUndo());
    }
}

TEST(EditCommands, ThePuzzleInfoIsUndoneLikeThePicture) {
    Crossword cw = picture({"1"});
    PuzzleInfo info;
    info.title = "Кот";
    info.author = "А. Автор";
    cw.apply(edits::SetInfo{info});
    EXPECT_EQ(cw.info(), info);
    cw.undo();
    EXPECT_TRUE(cw.info().empty());
    cw.redo();
    EXPECT_EQ(cw.info(), info);
}

TEST(EditCommands, AColourMapRecoloursEveryCellOfAValue) {
    Crossword cw = picture({"1203", "0110"});
    std::vector<std::int32_t> map = coloursInUse(cw);
    ASSERT_EQ(map.size(), 9u);
    EXPECT_EQ(map[4], -1); // not on the field
    map[1] = 5;
    map[2] = 2;
    map[3] = 1;
    cw.apply(edits::MapColours{map});
    EXPECT_EQ(rowsOf(cw), (Rows{"5201", "0550"}));
    cw.undo();
    EXPECT_EQ(rowsOf(cw), (Rows{"1203", "0110"}));
}

} // namespace vek2
