// The canvas: fitting the drawing into the window, the zoom commands and
// keys, scrolling with the wheel.
#include "command_ids.h"
#include "gui_test.h"
#include "picture.h"
#include "preview_pane.h"
#include "scale.h"
#include "vek2_canvas.h"
#include "vek2_doc.h"
#include "vek2_frm.h"
#include "vek2_view.h"

#include <wx/aui/auibar.h>
#include <wx/display.h>

namespace vek2 {

namespace {

// 20 x 15 with 4 blocks in row 0 and 5 in column 0.
std::vector<std::string> twentyByFifteen() {
    std::vector<std::string> rows(15, std::string(20, '0'));
    for (int y : {0, 2, 4, 6, 8})
        rows[static_cast<std::size_t>(y)][0] = '1';
    for (int x : {2, 4, 6})
        rows[0][static_cast<std::size_t>(x)] = '1';
    return rows;
}

} // namespace

class CanvasTest : public GuiTest {
protected:
    void TearDown() override {
        frame().SetSize(wxGetClientDisplayRect().GetSize());
        GuiTest::TearDown();
    }

    // Sizes the frame so that the canvas's client area is width x height.
    void setCanvasClientSize(int width, int height) {
        const wxSize wanted(width, height);
        // The window system resizes in its own time, and the docked panes may
        // take a share of the change: ask again until the canvas has the size.
        for (int attempt = 0; attempt < 5 && canvas().GetClientSize() != wanted; ++attempt) {
            const wxSize delta = frame().GetSize() - canvas().GetClientSize();
            frame().SetSize(delta + wanted);
            if (waitUntil([&] { return canvas().GetClientSize() == wanted; },
                          std::chrono::seconds(2)))
                break;
        }
        ASSERT_EQ(canvas().GetClientSize(), wanted);
        repaint();
    }

    void wheel(int rotation, bool shift, bool control = false, wxPoint at = {}) {
        wxMouseEvent event(wxEVT_MOUSEWHEEL);
        event.m_wheelRotation = rotation;
        event.m_wheelDelta = 120;
        event.m_shiftDown = shift;
        event.m_controlDown = control;
        event.m_x = at.x;
        event.m_y = at.y;
        event.SetEventObject(&canvas());
        canvas().GetEventHandler()->ProcessEvent(event);
        processEvents();
    }
};

TEST_F(CanvasTest, TheFitUsesTheWholeDrawingAndTheSmallerRatio) {
    openPicture(twentyByFifteen());
    ASSERT_EQ(view()->crossword().rowDigits(), 4);
    ASSERT_EQ(view()->crossword().columnDigits(), 5);
    // The clue areas keep a column and a row to spare: 25 x 21 cells.
    EXPECT_EQ(view()->fittedCellSize({800, 600}, true), 28);  // min(600 / 21, 800 / 25)
    EXPECT_EQ(view()->fittedCellSize({800, 600}, false), 40); // min(600 / 15, 800 / 20)
    // A field larger than the window is shown a pixel a cell, with scroll bars.
    EXPECT_EQ(view()->fittedCellSize({10, 10}, false), 1);
    document()->setContent(Crossword());
    EXPECT_EQ(view()->fittedCellSize({800, 600}, false), 0);
}

TEST_F(CanvasTest, ZoomStartsFromTheFittedSizeAndFitIsFixedUntilTheNextZoom) {
    setCanvasClientSize(800, 600);
    openPicture(twentyByFifteen());
    showDigits(true);
    repaint();
    // The clue areas keep a column and a row to spare: 25 x 21 cells.
    EXPECT_EQ(tools().scale, 0);
    EXPECT_EQ(view()->cellSize(), 28); // min(600 / 21, 800 / 25)

    command(idOf(CommandId::ZoomIn));
    repaint();
    EXPECT_EQ(tools().scale, 29);
    EXPECT_EQ(settings().userscale(), 29);
    EXPECT_EQ(canvas().GetVirtualSize().y, 29 * 21);

    command(idOf(CommandId::ZoomFit));
    repaint();
    EXPECT_EQ(tools().scale, 28);
    EXPECT_EQ(settings().userscale(), 0);
    // Fitted once: a smaller window keeps the cells and scrolls.
    setCanvasClientSize(400, 300);
    EXPECT_EQ(view()->cellSize(), 28);
    EXPECT_GT(canvas().GetVirtualSize().x, 400);
}

TEST_F(CanvasTest, ALiveFitFollowsTheWindowSize) {
    setCanvasClientSize(800, 600);
    openPicture(twentyByFifteen());
    repaint();
    EXPECT_EQ(view()->cellSize(), 40);
    // No explicit repaint: resizing the window is enough. The wait needs the
    // new size, since the old size fits the old cells as well.
    const wxSize before = canvas().fitArea();
    frame().SetSize(frame().GetSize() - wxSize(400, 300));
    ASSERT_TRUE(waitUntil([&] {
        const wxSize area = canvas().fitArea();
        return area != before && view()->cellSize() == view()->fittedCellSize(area, false);
    }));
    EXPECT_LT(view()->cellSize(), 40);
}

TEST_F(CanvasTest, ZoomOutAtOnePixelFitsAndStoresFit) {
    setCanvasClientSize(800, 600);
    openPicture(twentyByFifteen());
    repaint();
    EXPECT_EQ(view()->cellSize(), 40);
    for (int i = 0; i < 39; ++i)
        command(idOf(CommandId::ZoomOut));
    EXPECT_EQ(tools().scale, 1);
    EXPECT_EQ(settings().userscale(), 1);
    command(idOf(CommandId::ZoomOut));
    EXPECT_EQ(settings().userscale(), 0);
    EXPECT_EQ(tools().scale, 40); // fitted for the window of this moment
}

TEST_F(CanvasTest, ZoomKeysActWithAndWithoutCtrl) {
    setCanvasClientSize(800, 600);
    openPicture(twentyByFifteen());
    repaint();
    const std::vector<std::pair<int, int>> steps = {
        {'+', 41}, {'=', 42}, {WXK_NUMPAD_ADD, 43}, {'-', 42}, {WXK_NUMPAD_SUBTRACT, 41}};
    for (const auto& [key, scale] : steps) {
        pressKey(key);
        EXPECT_EQ(tools().scale, scale) << key;
    }
    pressKey('=', wxMOD_CONTROL);
    EXPECT_EQ(tools().scale, 42);
    for (int key : {int('0'), int(WXK_NUMPAD0), int(WXK_NUMPAD_INSERT)}) {
        pressKey('+');
        pressKey(key);
        EXPECT_EQ(tools().scale, 40) << key;
        EXPECT_EQ(settings().userscale(), 0) << key;
    }
}

TEST_F(CanvasTest, TheWheelScrollsOneUnitPerNotch) {
    setCanvasClientSize(800, 600);
    openPicture(twentyByFifteen());
    setZoom(100);
    repaint();
    ASSERT_EQ(canvas().GetViewStart(), wxPoint(0, 0));
    wheel(-120, false); // towards the user: down
    EXPECT_EQ(canvas().GetViewStart(), wxPoint(0, 1));
    wheel(-240, false);
    EXPECT_EQ(canvas().GetViewStart(), wxPoint(0, 3));
    wheel(120, false);
    EXPECT_EQ(canvas().GetViewStart(), wxPoint(0, 2));
    wheel(-120, true); // with Shift: sideways
    EXPECT_EQ(canvas().GetViewStart(), wxPoint(1, 2));
    wheel(360, true);
    EXPECT_EQ(canvas().GetViewStart(), wxPoint(0, 2));
    wheel(60, false); // less than a notch
    EXPECT_EQ(canvas().GetViewStart(), wxPoint(0, 2));
}

// Ctrl and the wheel zoom a step a notch around the pointer: the cell under
// it stays under it (to the scroll unit), and the zoom is kept as the zoom
// commands keep it.
TEST_F(CanvasTest, CtrlAndTheWheelZoomAroundThePointer) {
    setCanvasClientSize(800, 600);
    openPicture(std::vector<std::string>(60, std::string(80, '1')));
    setZoom(20);
    repaint();
    const wxPoint pointer(500, 300);
    const auto cellUnderPointer = [&] {
        const wxPoint start = canvas().GetViewStart() * Vek2Canvas::kScrollUnit;
        return view()->geometry().fieldCellAt(start + pointer);
    };
    const wxPoint before = cellUnderPointer();
    const int cell = view()->cellSize();
    wheel(120, false, true, pointer);
    EXPECT_GT(view()->cellSize(), cell);
    const wxPoint in = cellUnderPointer();
    EXPECT_LE(std::abs(in.x - before.x), 1) << in.x << " " << before.x;
    EXPECT_LE(std::abs(in.y - before.y), 1) << in.y << " " << before.y;
    wheel(-240, false, true, pointer); // two notches back
    EXPECT_LT(view()->cellSize(), cell);
    const wxPoint out = cellUnderPointer();
    EXPECT_LE(std::abs(out.x - before.x), 2) << out.x << " " << before.x;
    EXPECT_LE(std::abs(out.y - before.y), 2) << out.y << " " << before.y;
    EXPECT_EQ(wxGetApp().frame()->toolControl().tools().scale, view()->cellSize());
}

TEST_F(CanvasTest, ClosingTheDocumentBlanksTheCanvasAndTheStatusBar) {
    openPicture(twentyByFifteen());
    command(idOf(CommandId::Mirror));
    repaint();
    EXPECT_FALSE(std::string(frameStatusText(0).utf8_str()).empty());
    EXPECT_TRUE(canvas().previewPane()->bitmap().IsOk());
    docManager().CloseDocuments(true);
    repaint();
    EXPECT_FALSE(canvas().previewPane()->bitmap().IsOk());
    EXPECT_TRUE(frameStatusText(0).empty());
    EXPECT_FALSE(toolBar().GetToolEnabled(idOf(CommandId::Undo)));
}

} // namespace vek2
