// The keyboard's cell cursor of the pen, with the real keys through the
// window system: the arrows move it inside the field, Space paints its cell,
// Shift+Space and Backspace clear it, the field scrolls to keep it in sight.
#include "command_ids.h"
#include "crossword.h"
#include "gui_test.h"
#include "picture.h"
#include "render.h"
#include "vek2_canvas.h"
#include "vek2_doc.h"
#include "vek2_frm.h"
#include "vek2_view.h"

#include <wx/uiaction.h>

namespace vek2 {

namespace {

using Rows = std::vector<std::string>;

} // namespace

class CellCursorTest : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        openPicture({"000", "010", "000"});
        chooseTool(EditTool::pen);
        frame().Raise();
        canvas().SetFocus();
        ASSERT_TRUE(waitUntil([] { return wxWindow::FindFocus() == (&canvas()); }));
    }
    static const Crossword& cw() { return document()->crossword(); }
    // Types the keys and waits until the cursor stands on the cell.
    void moveTo(std::initializer_list<int> arrows, wxPoint expected) {
        for (const int key : arrows)
            keys.Char(key);
        EXPECT_TRUE(waitUntil([&] { return view()->cursorCell() == expected; }))
            << "at " << view()->cursorCell().x << ", " << view()->cursorCell().y;
    }
    void type(int key, int modifiers, const Rows& expected) {
        keys.Char(key, modifiers);
        EXPECT_TRUE(waitUntil([&] { return rowsOf(cw()) == expected; }))
            << "key " << key << ": " << testing::PrintToString(rowsOf(cw()));
    }

    wxUIActionSimulator keys;
};

TEST_F(CellCursorTest, TheArrowsCallTheCursorUpAndMoveItInsideTheField) {
    EXPECT_FALSE(view()->cursorShown());
    keys.Char(WXK_RIGHT); // the first press only shows it, at the first cell
    ASSERT_TRUE(waitUntil([] { return view()->cursorShown(); }));
    EXPECT_EQ(view()->cursorCell(), wxPoint(0, 0));
    moveTo({WXK_RIGHT, WXK_DOWN}, wxPoint(1, 1));
    // At the border it stays.
    moveTo({WXK_RIGHT, WXK_RIGHT, WXK_RIGHT, WXK_DOWN, WXK_DOWN, WXK_DOWN}, wxPoint(2, 2));
    moveTo({WXK_LEFT, WXK_LEFT, WXK_LEFT, WXK_LEFT, WXK_UP, WXK_UP, WXK_UP}, wxPoint(0, 0));
    EXPECT_FALSE(cw().history().canUndo()) << "moving the cursor is no edit";
    // A press of the pen puts it where the pen went down.
    clickCell(2, 1);
    EXPECT_EQ(view()->cursorCell(), wxPoint(2, 1));
    // Not yet called up, it is called up there.
    docManager().CloseDocuments(true);
    openPicture({"000", "010", "000"});
    ASSERT_FALSE(view()->cursorShown());
    clickCell(2, 2, true);
    pressKey(WXK_LEFT);
    EXPECT_TRUE(view()->cursorShown());
    EXPECT_EQ(view()->cursorCell(), wxPoint(2, 2));
    pressKey(WXK_LEFT);
    EXPECT_EQ(view()->cursorCell(), wxPoint(1, 2));
    // A field that shrank under it keeps it inside.
    document()->apply(edits::AddMargins{0, -2, -1, 0});
    EXPECT_EQ(view()->cursorCell(), wxPoint(0, 1));
}

TEST_F(CellCursorTest, SpacePaintsTheCellAndShiftSpaceOrBackspaceClearsIt) {
    chooseColour(3);
    // Before the cursor is shown, a key only shows it: no cell the author
    // did not see framed changes.
    for (const int key : {WXK_BACK, WXK_SPACE}) {
        docManager().CloseDocuments(true);
        openPicture({key == WXK_BACK ? "100" : "000", "010", "000"});
        canvas().SetFocus();
        pressKey(key);
        EXPECT_TRUE(view()->cursorShown());
        EXPECT_EQ(view()->cursorCell(), wxPoint(0, 0));
        EXPECT_FALSE(cw().history().canUndo()) << key;
    }
    docManager().CloseDocuments(true);
    openPicture({"000", "010", "000"});
    canvas().SetFocus();
    moveTo({WXK_DOWN, WXK_DOWN}, wxPoint(0, 1));
    type(WXK_SPACE, 0, {"000", "310", "000"});
    EXPECT_EQ(cw().history().undoCount(), 1u);
    EXPECT_EQ(menuLabel(idOf(CommandId::Undo)), "Отменить: рисование");
    moveTo({WXK_RIGHT}, wxPoint(1, 1));
    type(WXK_SPACE, wxMOD_SHIFT, {"000", "300", "000"});
    moveTo({WXK_LEFT}, wxPoint(0, 1));
    type(WXK_BACK, 0, {"000", "000", "000"});
    EXPECT_EQ(cw().history().undoCount(), 3u);
    // Background over background is no edit.
    pressKey(WXK_BACK);
    EXPECT_EQ(cw().history().undoCount(), 3u);
    type('z', wxMOD_CONTROL, {"000", "300", "000"});
}

TEST_F(CellCursorTest, TheCursorIsTheDrawingToolsAlone) {
    // With a selection the arrows move the area and leave the cursor.
    view()->select(wxRect(1, 1, 2, 1));
    type(WXK_UP, 0, {"010", "000", "000"});
    EXPECT_FALSE(view()->cursorShown());
    // With another tool they do nothing, and Space paints nothing.
    view()->select(wxRect(0, 0, 0, 0));
    chooseTool(EditTool::fill);
    pressKey(WXK_RIGHT);
    pressKey(WXK_SPACE);
    EXPECT_FALSE(view()->cursorShown());
    EXPECT_EQ(rowsOf(cw()), (Rows{"010", "000", "000"}));
}

TEST_F(CellCursorTest, TheCursorIsFramedOnTheFieldWithThePen) {
    const int cellSize = 40;
    const wxImage none = render(*view(), cellSize);
    pressKey(WXK_RIGHT);
    pressKey(WXK_RIGHT);
    ASSERT_EQ(view()->cursorCell(), wxPoint(1, 0));
    const wxImage framed = render(*view(), cellSize);
    const wxRect cell = view()->geometry().cells(1, 0, 1, 1);
    // The frame's edge differs, the middle of the cell and other cells do not.
    EXPECT_NE(pixel(framed, cell.x + 2, cell.y + cell.height / 2),
              pixel(none, cell.x + 2, cell.y + cell.height / 2));
    EXPECT_EQ(pixel(framed, cell.x + cell.width / 2, cell.y + cell.height / 2),
              pixel(none, cell.x + cell.width / 2, cell.y + cell.height / 2));
    const wxRect other = view()->geometry().cells(2, 2, 1, 1);
    EXPECT_EQ(pixel(framed, other.x + 2, other.y + 2), pixel(none, other.x + 2, other.y + 2));
    chooseTool(EditTool::line);
    const wxImage lineTool = render(*view(), cellSize);
    EXPECT_EQ(pixel(lineTool, cell.x + 2, cell.y + cell.height / 2),
              pixel(none, cell.x + 2, cell.y + cell.height / 2));
}

TEST_F(CellCursorTest, TheFieldScrollsToKeepTheCursorInSight) {
    openPicture(Rows(80, std::string(80, '0')));
    canvas().SetFocus();
    setZoom(40);
    canvas().Scroll(0, 0);
    // The toolkit's scroll bars may widen over the field while the pointer
    // is near them: the window's own size is what is in sight.
    const auto inSight = [&] {
        const wxSize client = canvas().GetSize();
        const wxPoint c = view()->cursorCell();
        wxRect cell = view()->geometry().cells(c.x, c.y, 1, 1);
        cell.Offset(-canvas().GetViewStart() * Vek2Canvas::kScrollUnit);
        const bool whole = wxRect(client).Contains(cell);
        EXPECT_TRUE(whole) << cell.x << "," << cell.y << " in " << client.x << "x" << client.y;
        return whole;
    };
    pressKey(WXK_RIGHT); // calls it up
    for (int i = 0; i < 79; ++i)
        pressKey(WXK_RIGHT);
    for (int i = 0; i < 79; ++i)
        pressKey(WXK_DOWN);

    EXPECT_EQ(view()->cursorCell(), wxPoint(79, 79));
    EXPECT_TRUE(inSight());
    EXPECT_GT(canvas().GetViewStart().x, 0);
    for (int i = 0; i < 79; ++i)
        pressKey(WXK_LEFT);
    EXPECT_EQ(view()->cursorCell(), wxPoint(0, 79));
    EXPECT_TRUE(inSight());
    EXPECT_EQ(canvas().GetViewStart().x, 0);
}

} // namespace vek2
