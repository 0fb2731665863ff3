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

#include <wx/uiaction.h>

namespace vek2 {

class RealKeysTest : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        openPicture({"1100", "0110", "0011", "1001"});
        frame().Raise();
        frame().canvas()->SetFocus();
        ASSERT_TRUE(waitUntil([] { return wxWindow::FindFocus() == frame().canvas(); }));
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

    const int scale = view()->scale();
    keys.Char('+');
    EXPECT_TRUE(waitUntil([&] { return view()->scale() != scale; }))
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
    const int scale = view()->scale();
    keys.Char('+');
    ASSERT_TRUE(waitUntil([&] { return view()->scale() != scale; }));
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
        const int scale = view()->scale();
        keys.Char('+');
        ASSERT_TRUE(waitUntil([&] { return view()->scale() != scale; }));
    }
    EXPECT_TRUE(frame().IsShown());
    EXPECT_TRUE(document()->IsModified());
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
