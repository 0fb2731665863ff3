// Keys typed for real through the window system, where the routing between
// the frame's key hook, open menus and dialogs decides what a key does.
#include "command_ids.h"
#include "gui_test.h"
#include "picture.h"
#include "stderr_capture.h"
#include "vek2_canvas.h"
#include "vek2_doc.h"
#include "vek2_frm.h"
#include "vek2_view.h"

#include <wx/clipbrd.h>
#include <wx/menu.h>
#include <wx/statusbr.h>
#include <wx/uiaction.h>

namespace vek2 {

class RealKeysTest : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        openPicture({"1100", "0110", "0011", "1001"});
        frame().Raise();
        canvas().SetFocus();
        ASSERT_TRUE(waitUntil([] { return wxWindow::FindFocus() == (&canvas()); }));
    }
    static const Crossword& cw() { return document()->crossword(); }

    // The next dialog is shown for real and closed by a real key once it is
    // up; closed is set when its modal loop has ended.
    void closeNextDialogWith(int key) {
        dialogs.answers.push_back([this, key](wxDialog* dialog) {
            dialog->CallAfter([key] { wxUIActionSimulator().Char(key); });
            return wxID_NONE;
        });
    }

    wxUIActionSimulator keys;
};

TEST_F(RealKeysTest, KeysStillWorkAfterTheSolvingReportIsClosed) {
    closeNextDialogWith(WXK_RETURN);
    keys.Char(WXK_RETURN); // solve; the report box comes up for real
    ASSERT_TRUE(waitUntil([&] { return dialogs.shown.size() == 1 && !cw().solvedShown(); }));
    ASSERT_EQ(dialogs.shown[0].caption, "Решение кроссворда");

    const int scale = tools().scale;
    keys.Char('+');
    EXPECT_TRUE(waitUntil([&] { return tools().scale != scale; }))
        << "zoom key lost after the report";
    command(idOf(CommandId::Mirror));
    keys.Char('z', wxMOD_CONTROL);
    EXPECT_TRUE(waitUntil([] { return cw().history().undoCount() == 0u; }))
        << "Ctrl+Z lost after the report";
}

TEST_F(RealKeysTest, EscapeInAnOpenMenuClosesOnlyTheMenu) {
    keys.Char(WXK_F10); // opens the first menu
    keys.Char(WXK_ESCAPE);
    // The menu has gone once a key reaches the hook again.
    const int scale = tools().scale;
    keys.Char('+');
    ASSERT_TRUE(waitUntil([&] { return tools().scale != scale; }));
    EXPECT_TRUE(dialogs.shown.empty()) << dialogs.shown[0].caption;
    EXPECT_TRUE(frame().IsShown());
}

TEST_F(RealKeysTest, ReturnInAnOpenMenuChoosesTheHighlightedItem) {
    const std::size_t edits = cw().history().undoCount();
    dialogs.answer(wxID_CANCEL);
    // F10 opens "Файл"; Down highlights its first item, "Новый".
    keys.Char(WXK_F10);
    keys.Char(WXK_DOWN);
    keys.Char(WXK_RETURN);
    ASSERT_TRUE(waitUntil([&] { return !dialogs.shown.empty(); }));
    EXPECT_EQ(dialogs.shown[0].caption, "Новый рисунок");
    EXPECT_FALSE(cw().solvedShown());
    EXPECT_EQ(cw().history().undoCount(), edits) << "the arrow moved an area";
    EXPECT_EQ(cw().difficulty(), 0) << "the solver ran";
}

TEST_F(RealKeysTest, EscapeAsksToSaveAgainAfterTheQuestionWasCancelled) {
    command(idOf(CommandId::Mirror)); // modified: closing asks first
    for (std::size_t asked = 1; asked <= 3; ++asked) {
        closeNextDialogWith(WXK_ESCAPE);
        keys.Char(WXK_ESCAPE);
        ASSERT_TRUE(waitUntil([&] { return dialogs.shown.size() == asked; }))
            << "Escape number " << asked << " did not ask";
        // The question has gone when keys reach the frame again.
        const int scale = tools().scale;
        keys.Char('+');
        ASSERT_TRUE(waitUntil([&] { return tools().scale != scale; }));
    }
    EXPECT_TRUE(frame().IsShown());
    EXPECT_TRUE(document()->IsModified());
}

// An arrow key that moves nothing is no edit: nothing selected, an area at
// the border, background moved over background. Only a real move is.
TEST_F(RealKeysTest, ArrowKeysThatChangeNoCellAreNoEdit) {
    // The keys before it have arrived once a zoom key after them has.
    const auto typeAndSettle = [&](std::initializer_list<int> arrows) {
        const int scale = tools().scale;
        for (int key : arrows)
            keys.Char(key);
        keys.Char(scale % 2 ? '+' : '-');
        ASSERT_TRUE(waitUntil([&] { return tools().scale != scale; }));
    };
    const std::vector<std::string> before = rowsOf(cw());
    typeAndSettle({WXK_LEFT, WXK_UP, WXK_RIGHT, WXK_DOWN}); // nothing selected
    view()->select(wxRect(0, 0, 2, 1));                     // "11" in the corner
    typeAndSettle({WXK_LEFT, WXK_UP});
    view()->select(wxRect(1, 2, 1, 1)); // "0" over "0"
    typeAndSettle({WXK_DOWN});
    EXPECT_EQ(view()->editing().selection, wxRect(1, 3, 1, 1)) << "the selection follows";
    EXPECT_EQ(rowsOf(cw()), before);
    EXPECT_EQ(cw().history().undoCount(), 0u);
    EXPECT_FALSE(document()->IsModified());
    EXPECT_EQ(frame().GetTitle().Find('*'), wxNOT_FOUND);

    view()->select(wxRect(0, 0, 2, 1));
    typeAndSettle({WXK_DOWN});
    EXPECT_EQ(rowsOf(cw()), (std::vector<std::string>{"0000", "1110", "0011", "1001"}));
    EXPECT_EQ(cw().history().undoCount(), 1u);
    EXPECT_TRUE(document()->IsModified());
}

// F7 shows the other solution in the field, where it looks like the picture:
// the status bar says so while it is shown, and takes no room otherwise.
TEST_F(RealKeysTest, TheStatusBarSaysWhileTheOtherSolutionIsShown) {
    openPicture({"10", "01"});
    canvas().SetFocus();
    ASSERT_TRUE(waitUntil([] { return wxWindow::FindFocus() == (&canvas()); }));
    keys.Char(WXK_F6); // the report is answered by the recorder
    ASSERT_TRUE(waitUntil([&] { return dialogs.shown.size() == 1; }));
    ASSERT_TRUE(cw().findings().hasOtherSolution());
    wxStatusBar* bar = frame().GetStatusBar();
    EXPECT_EQ(frameStatusText(4), "");
    EXPECT_EQ(bar->GetStatusWidth(4), 0);

    keys.Char(WXK_F7);
    ASSERT_TRUE(waitUntil([&] { return !frameStatusText(4).empty(); }));
    EXPECT_TRUE(cw().findings().otherShown);
    EXPECT_EQ(frameStatusText(4), L"Показано другое решение (F7)");
    wxRect note;
    ASSERT_TRUE(bar->GetFieldRect(4, note));
    EXPECT_GT(note.width, bar->GetTextExtent(frameStatusText(4)).x) << "the note is not cut";
    EXPECT_EQ(frameStatusText(0), L"Размер: 2 x 2") << "the other fields stay";

    keys.Char(WXK_F7);
    ASSERT_TRUE(waitUntil([&] { return frameStatusText(4).empty(); }));
    EXPECT_FALSE(cw().findings().otherShown);
    EXPECT_EQ(bar->GetStatusWidth(4), 0);
}

// The edit menu, reached from the keyboard as a user who looks for undo
// does: F10 opens "Файл", Right moves on to "Правка", where each Down
// highlights the next item that can be chosen (a disabled one is passed).
TEST_F(RealKeysTest, TheEditMenuUndoesRedoesAndSolves) {
    // The clipboard's commands between them are off: nothing is selected
    // and the clipboard holds nothing.
    {
        wxClipboardLocker locker;
        wxTheClipboard->Clear();
    }
    ASSERT_TRUE(waitUntil([] { return !menuEnabled(idOf(CommandId::Paste)); }));
    command(idOf(CommandId::Mirror));
    ASSERT_EQ(cw().history().undoCount(), 1u);
    const auto choose = [&](int downs) {
        keys.Char(WXK_F10);
        keys.Char(WXK_RIGHT);
        for (int i = 0; i < downs; ++i)
            keys.Char(WXK_DOWN);
        keys.Char(WXK_RETURN);
    };
    choose(1); // "Отменить"
    ASSERT_TRUE(waitUntil([&] { return cw().history().undoCount() == 0u; }));
    choose(1); // "Вернуть", the only one of the two that can be chosen
    ASSERT_TRUE(waitUntil([&] { return cw().history().undoCount() == 1u; }));
    choose(2); // "Решить", past "Отменить" and the separator
    ASSERT_TRUE(waitUntil([&] { return !dialogs.shown.empty(); }));
    EXPECT_EQ(dialogs.shown[0].caption, "Решение кроссворда");

    // The uniqueness report sends the author to "Решить": it is there.
    const wxMenuItem* solve = frame().GetMenuBar()->FindItem(idOf(CommandId::Solve));
    ASSERT_NE(solve, nullptr);
    EXPECT_EQ(solve->GetItemLabelText(), L"Решить");
}

// Started without a document, as after a plain start of the program.
TEST(RealKeysWithoutDocument, ArrowKeysAskForNoEmptyRepaint) {
    wxGetApp().docManager()->CloseDocuments(true);
    Vek2Frm& frame = *wxGetApp().frame();
    frame.Raise();
    frame.canvas()->SetFocus();
    StderrCapture capture;
    wxUIActionSimulator keys;
    for (int key : {WXK_DOWN, WXK_RIGHT, WXK_UP, WXK_LEFT})
        keys.Char(key);
    // The last key has arrived when a zoom key after it has been handled.
    bool handled = false;
    frame.Bind(wxEVT_CHAR_HOOK, [&](wxKeyEvent& event) {
        handled = handled || event.GetKeyCode() == WXK_F12;
        event.Skip();
    });
    keys.Char(WXK_F12);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (!handled && std::chrono::steady_clock::now() < deadline)
        wxYield();
    const std::string printed = capture.text();
    ASSERT_TRUE(handled);
    EXPECT_EQ(printed.find("Invalid rectangle"), std::string::npos) << printed;
}

} // namespace vek2
