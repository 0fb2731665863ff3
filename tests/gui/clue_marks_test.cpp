// The author's marks on the clues set with the mouse: a right click on a
// number hides it, Ctrl with a right click in a line's clue area makes the
// line's numbers unordered; both are undoable edits that are saved.
#include "command_ids.h"
#include "crossword_files.h"
#include "gui_test.h"
#include "picture.h"
#include "render.h"
#include "temp_dir.h"
#include "vek2_canvas.h"
#include "vek2_doc.h"
#include "vek2_frm.h"
#include "vek2_view.h"

#include <wx/uiaction.h>

namespace vek2 {

class ClueMarksTest : public GuiTest {
protected:
    static const Crossword& cw() { return document()->crossword(); }

    // Rows: 2 1 / 2 / 1 2; columns: 1 1 / 2 / 1 1 / 1 1, so both clue areas
    // are two numbers deep.
    void openMarked() {
        ASSERT_NE(openPicture({"1101", "0110", "1011"}), nullptr);
        showDigits(true);
        setZoom(kCell);
        repaint();
        canvas().Scroll(0, 0);
        processEvents();
    }
    // Client pixel in the middle of drawing cell (x, y), clue areas included,
    // counted from the numbers: the column and the row that the clue areas
    // keep to spare, farthest from the field, come before.
    static wxPoint drawingPixel(int x, int y) {
        const FieldGeometry& g = view()->geometry();
        const int spareX = g.clueColumns - cw().rowDigits();
        const int spareY = g.clueRows - cw().columnDigits();
        return wxPoint((x + spareX) * kCell + kCell / 2, (y + spareY) * kCell + kCell / 2);
    }
    // A right click as the canvas gets it.
    static void rightClick(wxPoint pixel, bool ctrl = false) {
        for (wxEventType type : {wxEVT_RIGHT_DOWN, wxEVT_RIGHT_UP}) {
            wxMouseEvent event(type);
            event.SetPosition(pixel);
            event.SetRightDown(type == wxEVT_RIGHT_DOWN);
            event.SetControlDown(ctrl);
            event.SetEventObject(&canvas());
            canvas().GetEventHandler()->ProcessEvent(event);
        }
        processEvents();
    }
    static constexpr int kCell = 24;
};

TEST_F(ClueMarksTest, ARightClickHidesANumberAndUndoBringsItBack) {
    openMarked();
    const wxImage before = render(*view(), kCell);
    // Drawing cell (0, 2) holds row 0's first number, the 2.
    rightClick(drawingPixel(0, 2));
    EXPECT_EQ(cw().rows()[0].asterisk, (std::vector<int>{0}));
    EXPECT_EQ(cw().rows()[0].digitAt(1).length, -1);
    EXPECT_TRUE(document()->IsModified());
    EXPECT_EQ(cw().history().undoCount(), 1u);
    EXPECT_EQ(rowsOf(cw()), (std::vector<std::string>{"1101", "0110", "1011"}));
    const wxImage hidden = render(*view(), kCell);
    const auto cellDiffers = [&](const wxImage& a, const wxImage& b, int x, int y) {
        for (int j = 0; j < kCell; ++j)
            for (int i = 0; i < kCell; ++i)
                if (pixel(a, x * kCell + i, y * kCell + j) !=
                    pixel(b, x * kCell + i, y * kCell + j))
                    return true;
        return false;
    };
    // Drawing cell (0, 2) of the numbers is (1, 3) with the spare ones.
    EXPECT_TRUE(cellDiffers(before, hidden, 1, 3)) << "the number is drawn as before";
    EXPECT_FALSE(cellDiffers(before, hidden, 2, 3));
    repaint();
    EXPECT_EQ(std::string(frameStatusText(1).utf8_str()), "Цифры: 2 x 2");

    // Column 3's upper number (drawing cell (2 + 3, 0)), then the same again.
    rightClick(drawingPixel(5, 0));
    EXPECT_EQ(cw().columns()[3].asterisk, (std::vector<int>{0}));
    rightClick(drawingPixel(5, 0));
    EXPECT_TRUE(cw().columns()[3].asterisk.empty());
    EXPECT_EQ(cw().history().undoCount(), 3u);

    command(idOf(CommandId::Undo));
    EXPECT_EQ(cw().columns()[3].asterisk, (std::vector<int>{0}));
    command(idOf(CommandId::Undo));
    command(idOf(CommandId::Undo));
    EXPECT_TRUE(cw().rows()[0].asterisk.empty());
    EXPECT_TRUE(cw().columns()[3].asterisk.empty());
    command(idOf(CommandId::Redo));
    EXPECT_EQ(cw().rows()[0].asterisk, (std::vector<int>{0}));

    // Beside the numbers, on an empty place, and on the field: no mark.
    rightClick(drawingPixel(0, 3)); // row 1 has one number, next to the field
    rightClick(drawingPixel(0, 0)); // the blank corner
    EXPECT_EQ(cw().history().undoCount(), 1u);
    EXPECT_TRUE(cw().rows()[1].asterisk.empty());
}

TEST_F(ClueMarksTest, CtrlWithARightClickMakesTheLineUnorderedAndItIsSaved) {
    openMarked();
    // Row 1 has one number: its outer place is empty, and still its line's.
    rightClick(drawingPixel(0, 3), true);
    EXPECT_TRUE(cw().rows()[1].mixed);
    EXPECT_TRUE(cw().rows()[1].asterisk.empty());
    rightClick(drawingPixel(3, 1), true);
    EXPECT_TRUE(cw().columns()[1].mixed);
    rightClick(drawingPixel(0, 4)); // and row 2's 1 hidden
    EXPECT_EQ(cw().rows()[2].asterisk, (std::vector<int>{0}));
    EXPECT_EQ(cw().history().undoCount(), 3u);
    EXPECT_TRUE(document()->IsModified());
    // A mixed line shows its numbers in the unsolved colour.
    EXPECT_EQ(cw().rows()[1].digitAt(0).colour, 16);

    TempDir dir;
    const std::string path = dir.file("marked.vek");
    ASSERT_TRUE(document()->OnSaveDocument(wxString::FromUTF8(path)));
    EXPECT_FALSE(document()->IsModified());
    Crossword read;
    files::load(read, path);
    read.updateLines();
    EXPECT_TRUE(read.rows()[1].mixed);
    EXPECT_TRUE(read.columns()[1].mixed);
    EXPECT_FALSE(read.rows()[0].mixed);
    EXPECT_EQ(read.rows()[2].asterisk, (std::vector<int>{0}));

    command(idOf(CommandId::Undo));
    command(idOf(CommandId::Undo));
    EXPECT_FALSE(cw().columns()[1].mixed);
    EXPECT_TRUE(cw().rows()[1].mixed);
}

TEST_F(ClueMarksTest, RealRightClicksReachTheClues) {
    openMarked();
    wxUIActionSimulator sim;
    sim.MouseMove(canvas().ClientToScreen(drawingPixel(1, 2))); // row 0's 1
    sim.MouseClick(wxMOUSE_BTN_RIGHT);
    ASSERT_TRUE(waitUntil([] { return !cw().rows()[0].asterisk.empty(); }));
    EXPECT_EQ(cw().rows()[0].asterisk, (std::vector<int>{1}));

    sim.MouseMove(canvas().ClientToScreen(drawingPixel(0, 4)));
    sim.KeyDown(WXK_CONTROL);
    sim.MouseClick(wxMOUSE_BTN_RIGHT);
    sim.KeyUp(WXK_CONTROL);
    ASSERT_TRUE(waitUntil([] { return cw().rows()[2].mixed; }));
    EXPECT_TRUE(cw().rows()[2].asterisk.empty());
    EXPECT_EQ(cw().history().undoCount(), 2u);
}

} // namespace vek2
