// Editing with the mouse on the canvas: mouse events at computed pixels go
// through the canvas's handler to the view; the cells, the history and the
// modified flag are read back afterwards.
#include "command_ids.h"
#include "gui_test.h"
#include "picture.h"
#include "stderr_capture.h"
#include "temp_dir.h"
#include "vek2_canvas.h"
#include "vek2_doc.h"
#include "vek2_frm.h"
#include "vek2_view.h"
#include "wx_key_state.h"

#include <wx/aui/auibar.h>
#include <wx/menu.h>
#include <wx/uiaction.h>

#include <filesystem>
#include <functional>
#include <set>

namespace vek2 {

namespace {

using Rows = std::vector<std::string>;

class HeldKeys : public KeyState {
public:
    explicit HeldKeys(std::set<Key> keys) : keys_(std::move(keys)) {}
    bool isDown(Key key) const override { return keys_.count(key) != 0; }

private:
    std::set<Key> keys_;
};

enum class Button { Left, Right };

Rows blank(int width, int height) {
    return Rows(static_cast<std::size_t>(height),
                std::string(static_cast<std::size_t>(width), '0'));
}

} // namespace

class EditingTest : public GuiTest {
protected:
    void TearDown() override {
        app().setKeyState(std::make_unique<WxKeyState>());
        GuiTest::TearDown();
    }
    static const Crossword& cw() { return document()->crossword(); }

    // Opens the picture at a fixed cell size, not scrolled, with the
    // rectangle tool (a drag spans a rectangle).
    static void openAt(const Rows& rows, int cellSize = 20, bool digits = false) {
        if (document())
            document()->Modify(false); // replaced without a question
        ASSERT_NE(openPicture(rows), nullptr);
        chooseTool(EditTool::rectangle);
        showDigits(digits);
        setZoom(cellSize);
        repaint();
        canvas().Scroll(0, 0);
        processEvents();
    }
    static wxPoint pixelOf(int x, int y) { return cellPixel(x, y); }

    static void mouse(wxEventType type, wxPoint pixel, Button button, bool shift = false) {
        wxMouseEvent event(type);
        event.SetPosition(pixel);
        const bool held = type != wxEVT_LEFT_UP && type != wxEVT_RIGHT_UP;
        event.SetLeftDown(held && button == Button::Left);
        event.SetRightDown(held && button == Button::Right);
        event.SetShiftDown(shift);
        event.SetEventObject(&canvas());
        canvas().GetEventHandler()->ProcessEvent(event);
    }
    static void press(wxPoint pixel, Button button = Button::Left) {
        mouse(button == Button::Left ? wxEVT_LEFT_DOWN : wxEVT_RIGHT_DOWN, pixel, button);
    }
    static void moveTo(wxPoint pixel, Button button = Button::Left) {
        mouse(wxEVT_MOTION, pixel, button);
    }
    static void releaseAt(wxPoint pixel, Button button = Button::Left, bool shift = false) {
        mouse(button == Button::Left ? wxEVT_LEFT_UP : wxEVT_RIGHT_UP, pixel, button, shift);
    }
    // Press on one pixel, move through the middle, release on the other.
    static void drag(wxPoint from, wxPoint to, Button button = Button::Left, bool shift = false) {
        press(from, button);
        moveTo((from + to) / 2, button);
        moveTo(to, button);
        releaseAt(to, button, shift);
        processEvents();
    }
    static void dragCells(wxPoint from, wxPoint to, Button button = Button::Left,
                          bool shift = false) {
        drag(pixelOf(from.x, from.y), pixelOf(to.x, to.y), button, shift);
    }
    static void clickCell(int x, int y, Button button = Button::Left, bool shift = false) {
        dragCells({x, y}, {x, y}, button, shift);
    }
    // The row and column of clue cells beside the field that the view keeps
    // to spare.
    static wxSize clueAreas() {
        return wxSize(view()->geometry().clueColumns, view()->geometry().clueRows);
    }
};

TEST_F(EditingTest, APressBesideTheFieldIsIgnoredAndAPressOnItMapsWithTheClueAreas) {
    // Three blocks in the first row and two in the first column.
    const Rows start = {"101010", "000000", "100000", "000000"};
    openAt(start, 20, true);
    ASSERT_EQ(cw().rowDigits(), 3);
    ASSERT_EQ(cw().columnDigits(), 2);
    command(colourId(2));

    // The clue areas keep a column and a row to spare: the field starts at
    // (4, 3) cells.
    ASSERT_EQ(clueAreas(), wxSize(4, 3));
    // Row clues, column clues, the blank corner, right of and below the field.
    for (const wxPoint pixel :
         {wxPoint(75, 65), wxPoint(95, 55), wxPoint(10, 10), wxPoint(205, 65), wxPoint(95, 145)}) {
        drag(pixel, pixel);
        EXPECT_EQ(rowsOf(cw()), start) << pixel.x << "," << pixel.y;
        EXPECT_TRUE(cw().history().undoCount() == 0u) << pixel.x << "," << pixel.y;
        EXPECT_FALSE(document()->IsModified());
        EXPECT_EQ(view()->editing().dragStart.x, -1);
    }
    drag({95, 65}, {95, 65});
    EXPECT_EQ(rowsOf(cw()), (Rows{"201010", "000000", "100000", "000000"}));
    EXPECT_EQ(cw().history().undoCount(), 1u);
    EXPECT_TRUE(document()->IsModified());
    drag({199, 139}, {199, 139}); // the last pixel of the field
    EXPECT_EQ(cw().cell(5, 3), 2);
}

TEST_F(EditingTest, TheScrollPositionIsAddedToTheMousePosition) {
    Rows rows = blank(40, 30);
    rows[0] = "1010101010101010101010101010101010101010"; // 20 row blocks
    openAt(rows, 50, true);
    ASSERT_EQ(cw().rowDigits(), 20);
    ASSERT_EQ(cw().columnDigits(), 1);
    canvas().Scroll(3, 2);
    processEvents();
    ASSERT_EQ(canvas().GetViewStart(), wxPoint(3, 2));
    ASSERT_EQ(clueAreas(), wxSize(21, 2));
    // Cell (5, 4) lies at ((21 + 5) * 50, (2 + 4) * 50) in the drawing,
    // that is 60 and 40 pixels further left and up on the screen.
    drag({1300 - 60 + 1, 300 - 40 + 49}, {1300 - 60 + 1, 300 - 40 + 49});
    EXPECT_EQ(cw().cell(5, 4), 1);
    EXPECT_EQ(cw().cell(4, 4), 0);
    EXPECT_EQ(cw().cell(5, 5), 0);
}

TEST_F(EditingTest, ADragDrawsTheSpannedRectangleAsOneEdit) {
    struct Case {
        Button button;
        wxPoint from, to;
        char expected;
    };
    const Case cases[] = {
        {Button::Left, {2, 2}, {5, 4}, '3'},
        {Button::Left, {5, 4}, {2, 2}, '3'}, // corners either way round
        {Button::Right, {2, 2}, {5, 4}, '0'},
    };
    for (const Case& c : cases) {
        openAt({"1111111", "1111111", "1111111", "1111111", "1111111"});
        command(colourId(3));
        // A new edit forgets what was undone.
        document()->apply(edits::PaintCells{});
        document()->undo();
        document()->Modify(false);
        dragCells(c.from, c.to, c.button);
        const std::string e(1, c.expected);
        EXPECT_EQ(rowsOf(cw()), (Rows{"1111111", "1111111", "11" + e + e + e + e + "1",
                                      "11" + e + e + e + e + "1", "11" + e + e + e + e + "1"}));
        EXPECT_EQ(cw().history().undoCount(), 1u);
        EXPECT_TRUE(cw().history().redoCount() == 0u);
        EXPECT_TRUE(document()->IsModified());
        EXPECT_EQ(view()->editing().dragStart.x, -1);
    }
}

TEST_F(EditingTest, DrawingOverCellsOfTheSameColourIsStillAnEdit) {
    openAt({"11", "00"});
    clickCell(0, 0);
    EXPECT_EQ(rowsOf(cw()), (Rows{"11", "00"}));
    EXPECT_EQ(cw().history().undoCount(), 1u);
    EXPECT_TRUE(document()->IsModified());
}

TEST_F(EditingTest, ReleasesBeyondTheFieldEndAtTheNearestBorderCell) {
    openAt(blank(5, 4), 20, true);
    Crossword marked = cw(); // one clue number on each side
    marked.setCell(0, 0, 1);
    marked.updateLines();
    document()->setContent(marked);
    repaint();
    ASSERT_EQ(cw().rowDigits(), 1);

    drag(pixelOf(2, 1), pixelOf(9, 9)); // past the right and bottom edges
    EXPECT_EQ(rowsOf(cw()), (Rows{"10000", "00111", "00111", "00111"}));

    drag(pixelOf(3, 2), {3, 3}, Button::Right); // over the blank corner
    EXPECT_EQ(rowsOf(cw()), (Rows{"00000", "00001", "00001", "00111"}));
    // Motion beyond the canvas's left and top edges (the button held).
    drag(pixelOf(1, 1), {-300, -300});
    EXPECT_EQ(rowsOf(cw()), (Rows{"11000", "11001", "00001", "00111"}));
    EXPECT_EQ(cw().history().undoCount(), 3u);
}

TEST_F(EditingTest, AReleaseWithoutAPressAndMotionWithoutAButtonChangeNothing) {
    openAt({"000", "000"});
    releaseAt(pixelOf(1, 1));
    mouse(wxEVT_MOTION, pixelOf(0, 0), Button::Left);
    processEvents();
    EXPECT_EQ(rowsOf(cw()), (Rows{"000", "000"}));
    EXPECT_TRUE(cw().history().undoCount() == 0u);
    EXPECT_FALSE(document()->IsModified());
}

TEST_F(EditingTest, ANewPressReplacesOneWhoseReleaseWasNotSeen) {
    openAt({"111", "111"});
    press(pixelOf(0, 0)); // released outside the window: never seen
    moveTo(pixelOf(1, 0));
    press(pixelOf(2, 1), Button::Right);
    releaseAt(pixelOf(2, 1), Button::Right);
    processEvents();
    EXPECT_EQ(rowsOf(cw()), (Rows{"111", "110"}));
    EXPECT_EQ(cw().history().undoCount(), 1u);
}

TEST_F(EditingTest, NoMouseInputWithoutCells) {
    // A refused file gives a field without cells; a fixed zoom still gives a cell size.
    openAt({});
    ASSERT_EQ(view()->cellSize(), 20);
    drag({5, 5}, {45, 45});
    drag({5, 5}, {5, 5}, Button::Left, true);
    EXPECT_TRUE(cw().history().undoCount() == 0u);
    EXPECT_TRUE(cw().cells().empty());
}

TEST_F(EditingTest, ShiftAtTheReleaseFillsFromTheReleaseCell) {
    const Rows ring = {"0000000", "0111110", "0111110", "0111110", "0111110", "0111110", "0000000"};
    struct Case {
        const char* name;
        Button button;
        bool ctrl;
        Rows expected;
    };
    const Case cases[] = {
        {"left",
         Button::Left,
         false,
         {"0000000", "0444440", "0444440", "0444440", "0444440", "0444440", "0000000"}},
        {"left with Ctrl: the outline stays",
         Button::Left,
         true,
         {"0000000", "0111110", "0144410", "0144410", "0144410", "0111110", "0000000"}},
        {"right: background",
         Button::Right,
         false,
         {"0000000", "0000000", "0000000", "0000000", "0000000", "0000000", "0000000"}},
    };
    for (const Case& c : cases) {
        openAt(ring);
        command(colourId(4));
        app().setKeyState(c.ctrl ? std::make_unique<HeldKeys>(std::set<Key>{Key::Ctrl})
                                 : std::make_unique<HeldKeys>(std::set<Key>{}));
        // The press chose only the colour: the fill starts where the button
        // came up.
        dragCells({0, 0}, {3, 3}, c.button, true);
        EXPECT_EQ(rowsOf(cw()), c.expected) << c.name;
        EXPECT_EQ(cw().history().undoCount(), 1u) << c.name;
        document()->undo();
        EXPECT_EQ(rowsOf(cw()), ring) << c.name;
        document()->redo();
        EXPECT_TRUE(document()->IsModified()) << c.name;
    }
}

TEST_F(EditingTest, AFillOnACellOfTheFillColourIsStillAnEdit) {
    openAt({"011", "001"});
    document()->apply(edits::PaintCells{});
    document()->undo();
    document()->Modify(false);
    clickCell(1, 0, Button::Left, true);
    EXPECT_EQ(rowsOf(cw()), (Rows{"011", "001"}));
    EXPECT_EQ(cw().history().undoCount(), 1u);
    EXPECT_TRUE(cw().history().redoCount() == 0u);
    EXPECT_TRUE(document()->IsModified());
}

// The fill tool fills from the cell where the button came up, and stays
// chosen until another tool is.
TEST_F(EditingTest, TheFillToolFillsFromTheReleaseCellAndStaysChosen) {
    Rows rows = blank(8, 8);
    rows[3] = "11111111"; // two regions of background
    openAt(rows);
    command(colourId(6));
    chooseTool(EditTool::fill);
    dragCells({1, 1}, {6, 6});
    Rows expected = rows;
    for (int y = 4; y < 8; ++y)
        expected[static_cast<std::size_t>(y)] = "66666666";
    EXPECT_EQ(rowsOf(cw()), expected);
    EXPECT_EQ(tools().tool, EditTool::fill);
    EXPECT_TRUE(toolToggled(idOf(CommandId::FillTool)));

    // It fills again; with Ctrl it keeps outlines.
    command(colourId(2));
    clickCell(1, 1);
    EXPECT_EQ(rowsOf(cw())[1], "22222222");
    app().setKeyState(std::make_unique<HeldKeys>(std::set<Key>{Key::Ctrl}));
    command(colourId(5));
    clickCell(5, 5);
    // Only the row along the line of colour 1 is outline: the field's own
    // edge does not count as another colour.
    EXPECT_EQ(rowsOf(cw())[4], "66666666");
    EXPECT_EQ(rowsOf(cw())[5], "55555555");
    EXPECT_EQ(rowsOf(cw())[7], "55555555");
    EXPECT_EQ(cw().history().undoCount(), 3u);
}

TEST_F(EditingTest, TheAreaToolSelectsAndDragsAnArea) {
    openAt({"0000000", "0123000", "0456000", "0000000"});
    chooseTool(EditTool::area);
    dragCells({1, 1}, {3, 2});
    EXPECT_EQ(view()->editing().selection, wxRect(1, 1, 3, 2));
    EXPECT_TRUE(cw().history().undoCount() == 0u); // selecting is no edit
    EXPECT_FALSE(document()->IsModified());

    dragCells({2, 2}, {4, 2});
    EXPECT_EQ(rowsOf(cw()), (Rows{"0000000", "0001230", "0004560", "0000000"}));
    EXPECT_EQ(view()->editing().selection, wxRect(3, 1, 3, 2));
    EXPECT_EQ(tools().tool, EditTool::area);
    EXPECT_EQ(cw().history().undoCount(), 1u);
    EXPECT_TRUE(document()->IsModified());

    // Dragged far past the edges, the area stops at the field's border.
    dragCells({4, 1}, {0, 3});
    EXPECT_EQ(view()->editing().selection, wxRect(0, 2, 3, 2));
    EXPECT_EQ(rowsOf(cw()), (Rows{"0000000", "0000000", "1230000", "4560000"}));
    drag(pixelOf(1, 2), pixelOf(40, -40));
    EXPECT_EQ(view()->editing().selection, wxRect(4, 0, 3, 2));
    EXPECT_EQ(rowsOf(cw()), (Rows{"0000123", "0000456", "0000000", "0000000"}));

    // A click inside the area moves it by nothing, but counts as an edit.
    clickCell(5, 1);
    EXPECT_EQ(view()->editing().selection, wxRect(4, 0, 3, 2));
    EXPECT_EQ(cw().history().undoCount(), 4u);
    EXPECT_EQ(tools().tool, EditTool::area);
}

TEST_F(EditingTest, TheSelectionFollowsTheDragAndTheDrawingShowsItLifted) {
    openAt({"0000000", "0120000", "0000000"});
    chooseTool(EditTool::area);
    dragCells({1, 1}, {2, 1});
    press(pixelOf(1, 1));
    moveTo(pixelOf(3, 2));
    EXPECT_EQ(view()->editing().dragStart, wxPoint(1, 1));
    EXPECT_EQ(view()->editing().dragCell, wxPoint(3, 2));
    EXPECT_EQ(rowsOf(cw())[1], "0120000"); // not moved before the release
    releaseAt(pixelOf(3, 2));
    EXPECT_EQ(rowsOf(cw()), (Rows{"0000000", "0000000", "0001200"}));
}

TEST_F(EditingTest, ASingleClickWithTheAreaToolSelectsTheCellWhichTheArrowsMove) {
    openAt({"00000", "00000", "00300"});
    chooseTool(EditTool::area);
    dragCells({0, 0}, {1, 1});
    clickCell(2, 2);                         // outside the selected area
    EXPECT_EQ(tools().tool, EditTool::area); // the tool stays chosen
    EXPECT_EQ(view()->editing().selection, wxRect(2, 2, 1, 1));
    EXPECT_TRUE(toolToggled(idOf(CommandId::AreaTool)));
    EXPECT_TRUE(cw().history().undoCount() == 0u);

    pressKey(WXK_UP);
    pressKey(WXK_RIGHT);
    EXPECT_EQ(rowsOf(cw()), (Rows{"00000", "00030", "00000"}));
    EXPECT_EQ(view()->editing().selection, wxRect(3, 1, 1, 1));
    EXPECT_EQ(cw().history().undoCount(), 2u);
    // With a drawing tool the mouse draws again.
    chooseTool(EditTool::rectangle);
    clickCell(0, 0);
    EXPECT_EQ(cw().cell(0, 0), 1);
}

TEST_F(EditingTest, ArrowKeysMoveTheSelectionUpToTheFieldsEdge) {
    openAt({"000000", "011000", "011000", "000000"});
    chooseTool(EditTool::area);
    dragCells({1, 1}, {2, 2});
    chooseTool(EditTool::rectangle); // the selection stays movable
    const std::pair<int, wxRect> steps[] = {
        {WXK_LEFT, {0, 1, 2, 2}},  {WXK_LEFT, {0, 1, 2, 2}}, // at the edge: stays
        {WXK_DOWN, {0, 2, 2, 2}},  {WXK_DOWN, {0, 2, 2, 2}},
        {WXK_RIGHT, {1, 2, 2, 2}}, {WXK_UP, {1, 1, 2, 2}},
    };
    for (const auto& [key, selection] : steps) {
        pressKey(key);
        EXPECT_EQ(view()->editing().selection, selection) << key;
    }
    EXPECT_EQ(rowsOf(cw()), (Rows{"000000", "011000", "011000", "000000"}));
    // Only the presses that moved the area are edits.
    EXPECT_EQ(cw().history().undoCount(), 4u);
    EXPECT_TRUE(document()->IsModified());
}

TEST_F(EditingTest, ArrowKeysWithNothingSelectedAskForNoEmptyRepaint) {
    openAt({"0110", "1001", "1001", "0110"});
    StderrCapture capture;
    for (int key : {WXK_DOWN, WXK_RIGHT, WXK_UP, WXK_LEFT})
        pressKey(key);
    repaint();
    const std::string printed = capture.text();
    EXPECT_EQ(printed.find("Invalid rectangle"), std::string::npos) << printed;
    EXPECT_EQ(rowsOf(cw()), (Rows{"0110", "1001", "1001", "0110"}));
}

TEST_F(EditingTest, MoveSelectionLimitsTheOffsetToTheField) {
    struct Case {
        wxPoint offset;
        wxPoint expected;
    };
    const Case cases[] = {
        {{5, 0}, {2, 1}},  {{-5, 0}, {0, 1}}, {{0, 5}, {1, 2}},
        {{0, -5}, {1, 0}}, {{9, 9}, {2, 2}},  {{-1, 1}, {0, 2}},
    };
    for (const Case& c : cases) {
        openAt({"00000", "01110", "01110", "00000"});
        view()->select(wxRect(1, 1, 3, 2));
        view()->moveSelection(c.offset.x, c.offset.y);
        EXPECT_EQ(view()->editing().selection.GetPosition(), c.expected)
            << c.offset.x << "," << c.offset.y;
        int coloured = 0;
        for (std::uint8_t v : cw().cells())
            coloured += v;
        EXPECT_EQ(coloured, 6) << "nothing is lost inside the field";
        EXPECT_EQ(cw().cell(c.expected.x, c.expected.y), 1);
    }
}

// A field edit other than the selection's own move leaves no outline behind
// (it outlined cells of the picture before), so nothing is moved after it.
TEST_F(EditingTest, AFieldEditTakesTheSelectionAway) {
    const std::pair<const char*, std::function<void()>> edits[] = {
        {"resize",
         [] {
             document()->apply(edits::AddMargins{0, -2, 0, 0});
         }},
        {"mirror", [] { command(idOf(CommandId::Mirror)); }},
        {"undo", [] { command(idOf(CommandId::Undo)); }},
    };
    for (const auto& [name, edit] : edits) {
        openAt({"0000", "0110", "0110", "0000"});
        document()->apply(edits::PaintCells{{CellPaint{0, 0, 1}}});
        view()->select(wxRect(2, 2, 2, 2));
        edit();
        EXPECT_EQ(view()->editing().selection, wxRect(0, 0, 0, 0)) << name;
        const std::size_t steps = cw().history().undoCount();
        for (int key : {WXK_LEFT, WXK_UP, WXK_RIGHT, WXK_DOWN})
            pressKey(key);
        EXPECT_EQ(cw().history().undoCount(), steps) << name;
        EXPECT_EQ(view()->editing().selection, wxRect(0, 0, 0, 0)) << name;
    }
}

TEST_F(EditingTest, ASelectionOutsideAShrunkFieldIsNotMoved) {
    openAt({"0000", "0110", "0110", "0000"});
    // As the resize command does.
    document()->apply(edits::AddMargins{0, -2, 0, 0});
    ASSERT_EQ(cw().sizex(), 2);
    view()->select(wxRect(2, 2, 2, 2)); // made before the field shrank
    for (int key : {WXK_LEFT, WXK_UP, WXK_RIGHT, WXK_DOWN})
        pressKey(key);
    EXPECT_EQ(cw().history().undoCount(), 1u);
    EXPECT_EQ(view()->editing().selection, wxRect(2, 2, 2, 2));

    // Dragging it with the area tool: the press lands outside the selection
    // and starts a new one.
    chooseTool(EditTool::area);
    dragCells({1, 1}, {0, 0});
    EXPECT_EQ(view()->editing().selection, wxRect(0, 0, 2, 2));
    EXPECT_EQ(cw().history().undoCount(), 1u);
}

TEST_F(EditingTest, AFieldThatShrinksWhileTheButtonIsHeldIsNotWrittenPast) {
    openAt(blank(6, 4));
    document()->apply(edits::AddMargins{0, 3, 0, 0});
    repaint();
    ASSERT_EQ(cw().sizex(), 9);
    press(pixelOf(8, 3));
    pressKey('Z', wxMOD_CONTROL); // back to six columns
    ASSERT_EQ(cw().sizex(), 6);
    moveTo(pixelOf(4, 2));
    releaseAt(pixelOf(4, 2));
    processEvents();
    EXPECT_EQ(rowsOf(cw()), (Rows{"000000", "000000", "000011", "000011"}));

    // The same with a selection being dragged.
    openAt(blank(6, 4));
    document()->apply(edits::AddMargins{0, 3, 0, 0});
    chooseTool(EditTool::area);
    dragCells({6, 1}, {8, 2});
    press(pixelOf(7, 1));
    pressKey('Z', wxMOD_CONTROL);
    moveTo(pixelOf(2, 1));
    releaseAt(pixelOf(2, 1));
    processEvents();
    EXPECT_EQ(cw().sizex(), 6);
    EXPECT_EQ(rowsOf(cw()), blank(6, 4));
    // The undo took the selection away; the release spans a new one, inside.
    const wxRect s = view()->editing().selection;
    EXPECT_LE(s.GetRight(), 5);
}

// The tool and the colour are the window's: a new document keeps them, and
// the tool bar shows what the mouse does.
TEST_F(EditingTest, ANewDocumentKeepsTheWindowsToolAndColour) {
    openAt({"00", "00"});
    command(colourId(7));
    chooseTool(EditTool::fill);
    view()->select(wxRect(0, 0, 2, 2));
    ASSERT_NE(openPicture({"00", "00"}), nullptr);
    EXPECT_EQ(tools().colour, 7);
    EXPECT_EQ(tools().tool, EditTool::fill);
    EXPECT_EQ(view()->editing().selection, wxRect(0, 0, 0, 0));
    EXPECT_TRUE(toolToggled(idOf(CommandId::FillTool)));
    EXPECT_FALSE(toolToggled(idOf(CommandId::AreaTool)));
    EXPECT_TRUE(toolToggled(colourId(7)));
    EXPECT_FALSE(toolToggled(colourId(1)));
    // The eight colour tools.
    chooseTool(EditTool::rectangle);
    for (int colour = 1; colour <= 8; ++colour) {
        command(colourId(colour));
        clickCell(colour % 2, colour / 5);
        EXPECT_EQ(cw().cell(colour % 2, colour / 5), colour);
    }
}

TEST_F(EditingTest, EveryKindOfEditIsUndoneAndRedone) {
    openAt({"000000", "000000", "000000", "000000", "000000"});
    std::vector<Rows> states{rowsOf(cw())};
    const auto edited = [&] { states.push_back(rowsOf(cw())); };

    command(colourId(1));
    dragCells({0, 0}, {4, 4}); // a square of black
    edited();
    command(colourId(5));
    clickCell(5, 0); // one cell of yellow
    edited();
    dragCells({1, 1}, {3, 3}, Button::Right); // erased inside
    edited();
    command(colourId(7));
    clickCell(2, 2, Button::Left, true); // filled
    edited();
    app().setKeyState(std::make_unique<HeldKeys>(std::set<Key>{Key::Ctrl}));
    command(colourId(2));
    chooseTool(EditTool::fill);
    clickCell(0, 0); // the black outline: only the fill's start cell changes
    app().setKeyState(std::make_unique<HeldKeys>(std::set<Key>{}));
    edited();
    chooseTool(EditTool::area);
    dragCells({0, 0}, {1, 1});
    dragCells({1, 1}, {2, 2}); // moved
    edited();
    pressKey(WXK_UP); // moved by key
    edited();
    dialogs.answers.push_back([](wxDialog* shown) {
        wxCommandEvent pick(wxEVT_TOOL, 1000 + 9 * 1 + 8); // black becomes dark blue
        shown->GetEventHandler()->ProcessEvent(pick);
        return wxID_OK;
    });
    command(idOf(CommandId::ReplaceColours));
    edited();
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown.back().caption, "Выбор цветов");
    EXPECT_EQ(rowsOf(cw()), (Rows{"028885", "087780", "800780", "877780", "888880"}));

    ASSERT_EQ(states.size(), 9u);
    for (std::size_t i = 0; i + 1 < states.size(); ++i)
        ASSERT_NE(states[i], states[i + 1]) << "edit " << i + 1 << " changed nothing";
    ASSERT_EQ(cw().history().undoCount(), 8u);
    for (std::size_t i = states.size() - 1; i > 0; --i) {
        command(idOf(CommandId::Undo));
        EXPECT_EQ(rowsOf(cw()), states[i - 1]) << "undo to " << i - 1;
    }
    for (std::size_t i = 1; i < states.size(); ++i) {
        command(idOf(CommandId::Redo));
        EXPECT_EQ(rowsOf(cw()), states[i]) << "redo to " << i;
    }
    EXPECT_TRUE(cw().history().redoCount() == 0u);
}

// The Edit menu says what Undo and Redo would take back or bring again.
TEST_F(EditingTest, TheEditMenuNamesTheStepOnEachSide) {
    openAt({"000", "000"});
    const auto label = [](CommandId id) {
        frame().DoMenuUpdates();
        return frame().GetMenuBar()->FindItem(idOf(id))->GetItemLabelText().ToStdString(wxConvUTF8);
    };
    EXPECT_EQ(label(CommandId::Undo), "Отменить");
    command(colourId(2));
    clickCell(0, 0, Button::Left, true); // a fill
    command(idOf(CommandId::Mirror));
    EXPECT_EQ(label(CommandId::Undo), "Отменить: зеркало");
    command(idOf(CommandId::Undo));
    EXPECT_EQ(label(CommandId::Undo), "Отменить: заливка");
    EXPECT_EQ(label(CommandId::Redo), "Вернуть: зеркало");
    command(idOf(CommandId::Undo));
    EXPECT_EQ(label(CommandId::Undo), "Отменить");
    EXPECT_FALSE(frame().GetMenuBar()->IsEnabled(idOf(CommandId::Undo)));
}

// The pen paints every cell the pointer crosses, also those a fast pointer
// jumped over between two events, as one edit; the line tool a straight
// line from the press to the release.
TEST_F(EditingTest, ThePenFollowsThePointerAndTheLineGoesStraight) {
    openAt(blank(8, 6));
    chooseTool(EditTool::pen);
    command(colourId(2));
    press(pixelOf(0, 0));
    moveTo(pixelOf(3, 0)); // a jump of three cells
    moveTo(pixelOf(3, 3));
    moveTo(pixelOf(1, 3));
    releaseAt(pixelOf(1, 3));
    processEvents();
    EXPECT_EQ(rowsOf(cw()),
              (Rows{"22220000", "00020000", "00020000", "02220000", "00000000", "00000000"}));
    EXPECT_EQ(cw().history().undoCount(), 1u);
    EXPECT_EQ(tools().tool, EditTool::pen); // the tool stays chosen

    // The right button erases along its path.
    press(pixelOf(3, 0), Button::Right);
    moveTo(pixelOf(3, 3), Button::Right);
    releaseAt(pixelOf(3, 3), Button::Right);
    processEvents();
    EXPECT_EQ(rowsOf(cw())[2], "00000000");

    chooseTool(EditTool::line);
    command(colourId(5));
    dragCells({0, 5}, {7, 1});
    EXPECT_EQ(cw().cell(0, 5), 5);
    EXPECT_EQ(cw().cell(7, 1), 5);
    int onLine = 0;
    for (std::uint8_t v : cw().cells())
        onLine += v == 5;
    EXPECT_EQ(onLine, 8); // one cell a column: no gaps, no doubles
    EXPECT_EQ(cw().history().undoCount(), 3u);
}

// With the clue numbers shown, an edit that gives a line one more number
// leaves the field where it was: the next click lands on the cell the author
// sees there.
TEST_F(EditingTest, TheFieldHoldsStillWhenAnEditDeepensTheClueAreas) {
    Rows rows = blank(6, 6);
    rows[0][0] = '1';
    openAt(rows, 20, true);
    ASSERT_EQ(cw().rowDigits(), 1);
    command(colourId(1));
    const wxPoint before = pixelOf(0, 0);
    clickCell(2, 0); // row 0: two numbers
    clickCell(0, 2); // column 0: two numbers
    ASSERT_EQ(cw().rowDigits(), 2);
    ASSERT_EQ(cw().columnDigits(), 2);
    EXPECT_EQ(pixelOf(0, 0), before);
    // Undo takes the numbers back; the field still stays.
    command(idOf(CommandId::Undo));
    command(idOf(CommandId::Undo));
    EXPECT_EQ(pixelOf(0, 0), before);
    // Past what the clue areas keep, they grow, again with one to spare.
    command(idOf(CommandId::Redo));
    command(idOf(CommandId::Redo));
    clickCell(4, 0); // row 0: three numbers
    ASSERT_EQ(cw().rowDigits(), 3);
    const wxPoint grown = pixelOf(0, 0);
    EXPECT_EQ(grown, before + wxPoint(2 * 20, 0));
    clickCell(4, 0, Button::Right);
    clickCell(4, 0);
    EXPECT_EQ(pixelOf(0, 0), grown);
}

// The real mouse under the window system, with the keyboard's Shift.
class RealMouseTest : public EditingTest {
protected:
    void SetUp() override {
        EditingTest::SetUp();
        frame().Raise();
        canvas().SetFocus();
    }
    void TearDown() override {
        sim.MouseUp(wxMOUSE_BTN_LEFT);
        sim.KeyUp(WXK_SHIFT);
        processEvents();
        EditingTest::TearDown();
    }
    static wxPoint onScreen(wxPoint cell) {
        return canvas().ClientToScreen(pixelOf(cell.x, cell.y));
    }

    // Waits for each step to arrive, so that the next starts from it; a step
    // that never arrives fails the test and ends the drag there.
    [[nodiscard]] bool realDrag(wxPoint from, wxPoint to, int button = wxMOUSE_BTN_LEFT) {
        sim.MouseMove(onScreen(from));
        forgetEarlierClicks();
        sim.MouseDown(button);
        if (!waitUntil([&] { return view()->editing().dragStart == from; })) {
            ADD_FAILURE() << "the press at " << from.x << "," << from.y << " never arrived";
            return false;
        }
        sim.MouseMove(onScreen(to));
        if (!waitUntil([&] { return view()->editing().dragCell == to; })) {
            ADD_FAILURE() << "the move to " << to.x << "," << to.y << " never arrived";
            return false;
        }
        sim.MouseUp(button);
        if (!waitUntil([] { return view()->editing().dragStart.x == -1; })) {
            ADD_FAILURE() << "the release never arrived";
            return false;
        }
        return true;
    }

    // A press soon after another one on the same spot arrives as a double
    // click, which the canvas ignores; a click of the middle button, which
    // the canvas ignores too, ends any such pairing.
    void forgetEarlierClicks() {
        sim.MouseClick(wxMOUSE_BTN_MIDDLE);
        processEvents();
    }

    wxUIActionSimulator sim;
};

TEST_F(RealMouseTest, APictureIsDrawnErasedFilledAndMoved) {
    openAt(blank(8, 6), 30, true);
    command(colourId(1));
    ASSERT_TRUE(realDrag({1, 1}, {4, 4}));
    EXPECT_EQ(rowsOf(cw()),
              (Rows{"00000000", "01111000", "01111000", "01111000", "01111000", "00000000"}));
    repaint();
    EXPECT_EQ(cw().rowDigits(), 1); // the clue areas moved the field
    command(colourId(5));
    ASSERT_TRUE(realDrag({7, 0}, {7, 0}));
    ASSERT_TRUE(realDrag({2, 2}, {3, 3}, wxMOUSE_BTN_RIGHT));
    EXPECT_EQ(rowsOf(cw()),
              (Rows{"00000005", "01111000", "01001000", "01001000", "01111000", "00000000"}));

    // Shift held on the keyboard at the release: a fill.
    command(colourId(3));
    sim.KeyDown(WXK_SHIFT);
    ASSERT_TRUE(realDrag({2, 3}, {2, 3}));
    sim.KeyUp(WXK_SHIFT);
    processEvents();
    EXPECT_EQ(rowsOf(cw())[2], "01331000");

    // A double click draws once: the second press is a double-click event.
    command(colourId(6));
    const std::size_t edits = cw().history().undoCount();
    sim.MouseMove(onScreen({0, 5}));
    forgetEarlierClicks();
    sim.MouseDblClick();
    ASSERT_TRUE(waitUntil([] { return cw().cell(0, 5) == 6; }));
    processEvents();
    EXPECT_EQ(cw().history().undoCount(), edits + 1);

    // Select the square and drag it to the right edge.
    chooseTool(EditTool::area);
    ASSERT_TRUE(realDrag({1, 1}, {4, 4}));
    EXPECT_EQ(view()->editing().selection, wxRect(1, 1, 4, 4));
    ASSERT_TRUE(realDrag({2, 2}, {7, 2}));
    EXPECT_EQ(view()->editing().selection, wxRect(4, 1, 4, 4));
    EXPECT_EQ(rowsOf(cw()),
              (Rows{"00000005", "00001111", "00001331", "00001331", "00001111", "60000000"}));
    EXPECT_EQ(cw().history().undoCount(), edits + 2);
    EXPECT_TRUE(document()->IsModified());
}

// The colour chosen on the tool bar is the one the pen draws with, also
// after a file was opened and the field fitted again with Ctrl-0.
TEST_F(RealMouseTest, TheColourChosenIsTheColourDrawnAfterAnOpen) {
    openAt(blank(4, 4), 30);
    const wxRect red = toolBar().GetToolRect(colourId(3));
    sim.MouseMove(toolBar().ClientToScreen(red.GetPosition() + red.GetSize() / 2));
    sim.MouseClick();
    ASSERT_TRUE(waitUntil([] { return tools().colour == 3; }));
    document()->Modify(false);
    // A copy: the edit is never saved over the published puzzle.
    const TempDir dir;
    const std::string copy = dir.file("apples.vek");
    std::filesystem::copy_file(std::string(VEK2_SAMPLE_PUZZLES) + "/pynogram-apples.vek", copy);
    ASSERT_NE(open(copy), nullptr);
    canvas().SetFocus();
    sim.Char('0', wxMOD_CONTROL);
    ASSERT_TRUE(waitUntil([] { return wxWindow::FindFocus() == &canvas(); }));
    processEvents();
    wxPoint white{-1, -1};
    for (int y = 0; y < cw().sizey() && white.x < 0; ++y)
        for (int x = 0; x < cw().sizex() && white.x < 0; ++x)
            if (cw().cell(x, y) == 0)
                white = wxPoint(x, y);
    ASSERT_GE(white.x, 0);
    chooseTool(EditTool::pen);
    ASSERT_TRUE(realDrag(white, white));
    EXPECT_EQ(cw().cell(white.x, white.y), 3);
    EXPECT_TRUE(toolToggled(colourId(3)));
    EXPECT_FALSE(toolToggled(colourId(1)));
    document()->Modify(false);
}

TEST_F(RealMouseTest, AReleaseBeyondTheCanvasEndsTheEditAtTheBorderCell) {
    // The canvas does not capture the mouse, but the window system sends
    // the motion and the release of a press to the window that saw it.
    openAt(blank(8, 6), 30);
    sim.MouseMove(onScreen({1, 1}));
    forgetEarlierClicks();
    sim.MouseDown();
    ASSERT_TRUE(waitUntil([] { return view()->editing().dragStart == wxPoint(1, 1); }));
    const wxRect canvasOnScreen = canvas().GetScreenRect();
    sim.MouseMove(wxPoint(canvasOnScreen.GetRight() + 50, canvasOnScreen.y + 40));
    processEvents();
    sim.MouseUp();
    EXPECT_TRUE(waitUntil([] { return view()->editing().dragStart.x == -1; }));
    EXPECT_EQ(rowsOf(cw())[1], "01111111");
    EXPECT_EQ(cw().history().undoCount(), 1u);
}

} // namespace vek2
