// The book dialog as the author uses it: file names in the list with the
// path under the pointer, the order changed with "Выше" and "Ниже", and the
// open crossword offered.
#include "book_export_dlg.h"
#include "command_ids.h"
#include "crossword_files.h"
#include "gui_test.h"
#include "picture.h"
#include "temp_dir.h"
#include "vek2_doc.h"
#include "vek2_frm.h"

#include <wx/button.h>
#include <wx/listbox.h>
#include <wx/uiaction.h>

#include <filesystem>

namespace vek2 {

namespace {

std::string text(const wxString& s) {
    return std::string(s.utf8_str());
}

// Clicks the window with the real mouse, in its middle.
void clickWithTheMouse(wxWindow& window) {
    const wxRect area = window.GetScreenRect();
    wxUIActionSimulator mouse;
    mouse.MouseMove(area.GetLeft() + area.GetWidth() / 2, area.GetTop() + area.GetHeight() / 2);
    mouse.MouseClick();
}

} // namespace

class BookDialogTest : public GuiTest {
protected:
    // Shows the dialog for real and runs the steps in it once it is up.
    int showWith(BookExportDlg& dialog, std::function<void(BookExportDlg&)> steps) {
        dialogs.answers.push_back([&dialog, steps](wxDialog*) {
            dialog.CallAfter([&dialog, steps] {
                if (!waitUntil([&] { return dialog.IsShownOnScreen(); })) {
                    ADD_FAILURE() << "the book dialog never showed";
                } else {
                    processEvents();
                    steps(dialog);
                }
                if (dialog.IsModal())
                    dialog.EndModal(wxID_CANCEL);
            });
            return static_cast<int>(wxID_NONE);
        });
        return dialog.ShowModal();
    }
    // Answers the book command's dialog by adding the open crossword, and
    // keeps what it would make.
    void answerByAddingTheOpenCrossword(BookChoice& seen) {
        dialogs.answers.push_back([&seen](wxDialog* dialog) {
            auto* book = dynamic_cast<BookExportDlg*>(dialog);
            if (!book) {
                ADD_FAILURE() << "expected the book dialog";
                return static_cast<int>(wxID_CANCEL);
            }
            EXPECT_TRUE(book->addOpenButton()->IsEnabled());
            wxCommandEvent click(wxEVT_BUTTON, book->addOpenButton()->GetId());
            click.SetEventObject(book->addOpenButton());
            book->addOpenButton()->GetEventHandler()->ProcessEvent(click);
            seen = book->choice();
            return static_cast<int>(wxID_CANCEL);
        });
    }
    std::string saved(const std::string& name) {
        const std::string path = dir.file(name);
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        Crossword cw = picture({"10", "01"});
        files::save(path, cw);
        return path;
    }

    TempDir dir;
};

TEST_F(BookDialogTest, TheListNamesFilesAndThePointerShowsTheirPaths) {
    const std::vector<std::string> files = {saved("a/сова.vek"), saved("b/сова.vek"),
                                            saved("кот.vek")};
    BookChoice initial;
    initial.files = files;
    BookExportDlg dialog(&frame(), dir.file(""), initial);
    ASSERT_EQ(dialog.fileList()->GetCount(), 3u);
    // Two files of one name are told apart by their folders.
    EXPECT_EQ(text(dialog.fileList()->GetString(0)), "сова.vek — a");
    EXPECT_EQ(text(dialog.fileList()->GetString(1)), "сова.vek — b");
    EXPECT_EQ(text(dialog.fileList()->GetString(2)), "кот.vek");
    EXPECT_EQ(dialog.choice().files, files);

    std::vector<std::string> tips;
    showWith(dialog, [&](BookExportDlg& shown) {
        wxListBox& list = *shown.fileList();
        wxUIActionSimulator mouse;
        for (int wanted : {0, 2}) {
            // The middle of the line, found down the list.
            int first = -1, last = -1;
            for (int y = 0; y < list.GetClientSize().y; ++y)
                if (list.HitTest(wxPoint(20, y)) == wanted) {
                    first = first < 0 ? y : first;
                    last = y;
                }
            if (first < 0) {
                ADD_FAILURE() << "line " << wanted << " is not in sight";
                continue;
            }
            const wxPoint at = list.ClientToScreen(wxPoint(20, (first + last) / 2));
            const wxString before = list.GetToolTipText();
            mouse.MouseMove(at.x, at.y);
            waitUntil([&] { return list.GetToolTipText() != before; }, std::chrono::seconds(2));
            tips.push_back(text(list.GetToolTipText()));
        }
    });
    EXPECT_EQ(tips, (std::vector<std::string>{files[0], files[2]}));
}

// Clicked for real: the chosen entries move together, and a button that
// cannot move them is off.
TEST_F(BookDialogTest, UpAndDownPutTheEntriesInOrder) {
    BookChoice initial;
    initial.files = {"1.vek", "2.vek", "3.vek", "4.vek"};
    BookExportDlg dialog(&frame(), dir.file(""), initial);
    std::vector<std::vector<std::string>> orders;
    showWith(dialog, [&](BookExportDlg& shown) {
        wxListBox& list = *shown.fileList();
        const auto clickAndKeep = [&](wxButton& button) {
            const std::vector<std::string> before = shown.choice().files;
            clickWithTheMouse(button);
            waitUntil([&] { return shown.choice().files != before; }, std::chrono::seconds(2));
            orders.push_back(shown.choice().files);
        };
        list.SetSelection(wxNOT_FOUND);
        list.SetSelection(3);
        wxCommandEvent chose(wxEVT_LISTBOX, list.GetId());
        chose.SetEventObject(&list);
        list.GetEventHandler()->ProcessEvent(chose);
        EXPECT_FALSE(shown.downButton()->IsEnabled());
        clickAndKeep(*shown.upButton());
        clickAndKeep(*shown.upButton());
        clickAndKeep(*shown.upButton());
        EXPECT_FALSE(shown.upButton()->IsEnabled()); // at the top
        // Two chosen together go down together.
        list.SetSelection(1);
        list.GetEventHandler()->ProcessEvent(chose);
        clickAndKeep(*shown.downButton());
    });
    EXPECT_EQ(orders, (std::vector<std::vector<std::string>>{
                          {"1.vek", "2.vek", "4.vek", "3.vek"},
                          {"1.vek", "4.vek", "2.vek", "3.vek"},
                          {"4.vek", "1.vek", "2.vek", "3.vek"},
                          {"2.vek", "4.vek", "1.vek", "3.vek"},
                      }));
}

TEST_F(BookDialogTest, TheOpenCrosswordIsOfferedAsItsFileHoldsIt) {
    // Nothing open: nothing to offer.
    {
        BookExportDlg dialog(&frame(), dir.file(""), BookChoice{});
        EXPECT_FALSE(dialog.addOpenButton()->IsEnabled());
    }
    const std::string path = saved("сова.vek");
    ASSERT_NE(open(path), nullptr);
    BookChoice seen;
    answerByAddingTheOpenCrossword(seen);
    command(idOf(CommandId::BookExport));
    EXPECT_EQ(seen.files, std::vector<std::string>{path});
    EXPECT_EQ(dialogs.shown.size(), 1u); // saved and unchanged: no question

    // Changed: without saving the book gets the file as it is...
    command(idOf(CommandId::Mirror));
    answerByAddingTheOpenCrossword(seen);
    dialogs.answer(wxID_NO);
    command(idOf(CommandId::BookExport));
    EXPECT_EQ(seen.files, std::vector<std::string>{path});
    EXPECT_NE(dialogs.shown.back().message.find("сова.vek"), std::string::npos)
        << dialogs.shown.back().message;
    EXPECT_TRUE(document()->IsModified());
    // ...or saved first, with the change; cancelled, it gets nothing.
    answerByAddingTheOpenCrossword(seen);
    dialogs.answer(wxID_CANCEL);
    command(idOf(CommandId::BookExport));
    EXPECT_TRUE(seen.files.empty());
    answerByAddingTheOpenCrossword(seen);
    dialogs.answer(wxID_YES);
    command(idOf(CommandId::BookExport));
    EXPECT_EQ(seen.files, std::vector<std::string>{path});
    EXPECT_FALSE(document()->IsModified());
    EXPECT_EQ(rowsOf(files::open(path).crossword), (std::vector<std::string>{"01", "10"}));

    // Never saved: only once it is.
    openPicture({"11", "01"});
    answerByAddingTheOpenCrossword(seen);
    dialogs.answer(wxID_NO);
    command(idOf(CommandId::BookExport));
    EXPECT_TRUE(seen.files.empty());
}

} // namespace vek2
