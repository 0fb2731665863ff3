// "Файл" → "Свойства кроссворда…": the puzzle's title, author, copyright
// and description edited in a dialog as one undoable edit, saved in the file
// and used by export and books.
#include "book_export_dlg.h"
#include "command_ids.h"
#include "crossword_files.h"
#include "gui_test.h"
#include "picture.h"
#include "puzzle_info_dlg.h"
#include "run_command.h"
#include "temp_dir.h"
#include "vek2_doc.h"
#include "vek2_frm.h"

#include <wx/button.h>
#include <wx/filedlg.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

namespace vek2 {

namespace {

// Gives an owned UTF-8 copy, since the buffer from utf8_str lasts only for the expression. The
// result compares directly with the literals here and prints in failure messages.
std::string text(const wxString& s) {
    return std::string(s.utf8_str());
}

} // namespace

// Fixture around one crossword file with known info. The helpers queue answers for dialogs still
// to come, so a test calls them before the command that opens the dialog, in the order the dialogs
// appear.
class PropertiesTest : public GuiTest {
protected:
    // A saved crossword with a title and an author, opened.
    Vek2Doc* openWithInfo() {
        Crossword cw = picture({"0110", "1001", "0110"});
        PuzzleInfo info;
        info.title = "Сова";
        info.author = "А. Автор";
        // The source is not among the fields answerProperties fills in; it is set to see that an
        // edit of the others keeps it.
        info.source = "Журнал";
        cw.setInfo(info);
        files::save(path, cw);
        return open(path);
    }
    // Answers the next properties dialog with these texts, as typed.
    void answerProperties(const PuzzleInfo& typed, int answer = wxID_OK) {
        // The texts are captured by value because the caller's PuzzleInfo may be gone when the
        // dialog opens.
        dialogs.answers.push_back([typed, answer](wxDialog* dialog) {
            auto* properties = dynamic_cast<PuzzleInfoDlg*>(dialog);
            // Another dialog in this place fails the test and is cancelled, so its fields are
            // never touched through a wrong pointer.
            if (!properties) {
                ADD_FAILURE() << "expected the properties dialog";
                return static_cast<int>(wxID_CANCEL);
            }
            // ChangeValue replaces the text without sending a change event. All four fields are
            // overwritten, so one left empty in the given info is cleared in the dialog.
            properties->titleField()->ChangeValue(wxString::FromUTF8(typed.title));
            properties->authorField()->ChangeValue(wxString::FromUTF8(typed.author));
            properties->copyrightField()->ChangeValue(wxString::FromUTF8(typed.copyright));
            properties->descriptionField()->ChangeValue(wxString::FromUTF8(typed.description));
            return answer;
        });
    }
    // Answers the next file dialog with the path.
    void answerFile(const std::string& file, int filter = -1) {
        dialogs.answers.push_back([file, filter](wxDialog* dialog) {
            auto* files = static_cast<wxFileDialog*>(dialog);
            // A negative filter leaves the dialog's own choice of format.
            if (filter >= 0)
                files->SetFilterIndex(filter);
            files->SetPath(wxString::FromUTF8(file));
            // The dialog may take the path with a delay, so OK is given only once it reports that
            // path; if it never does, the dialog is cancelled.
            if (!waitUntil([&] { return files->GetPath() == wxString::FromUTF8(file); }))
                return static_cast<int>(wxID_CANCEL);
            return static_cast<int>(wxID_OK);
        });
    }

    // Must stay above path: members are initialised in the order they are declared, and path is
    // made from dir.
    TempDir dir;
    const std::string path = dir.file("сова.vek");
};

TEST_F(PropertiesTest, TheCommandStandsInTheFileMenuAndNeedsADocument) {
    EXPECT_EQ(menuLabel(idOf(CommandId::PuzzleProperties)), "Свойства кроссворда…");
    EXPECT_FALSE(menuEnabled(idOf(CommandId::PuzzleProperties)));
    // Sent past the disabled menu item, the command still must not open a dialog without a
    // document.
    command(idOf(CommandId::PuzzleProperties));
    EXPECT_TRUE(dialogs.shown.empty());
    openPicture({"10", "01"});
    EXPECT_TRUE(menuEnabled(idOf(CommandId::PuzzleProperties)));
}

// Typed for real: Enter in a line confirms, in the description it starts a
// new line; the dialog shows the info the file has.
TEST_F(PropertiesTest, TypedTextsBecomeOneEditThatUndoes) {
    ASSERT_NE(openWithInfo(), nullptr);
    PuzzleInfo shown;
    // Holding shown by reference works because command returns after the dialog has ended, while
    // shown is still alive.
    dialogs.answers.push_back([&shown](wxDialog* d) {
        // Real key presses need the dialog's event loop running, so the typing is queued to start
        // inside it.
        d->CallAfter([d, &shown] {
            auto* dialog = static_cast<PuzzleInfoDlg*>(d);
            shown.title = text(dialog->titleField()->GetValue());
            shown.author = text(dialog->authorField()->GetValue());
            wxTextCtrl* description = dialog->descriptionField();
            description->SetFocus();
            // Simulated keys go to whichever control has the focus, so nothing is typed before the
            // description has it.
            if (!waitUntil([&] { return description->HasFocus(); })) {
                ADD_FAILURE() << "the description never got the focus";
                // Ends the modal loop, which would otherwise keep the test waiting after the
                // failure.
                dialog->EndModal(wxID_ABORT);
                return;
            }
            wxUIActionSimulator keys;
            keys.Text("night");
            keys.Char(WXK_RETURN);
            keys.Text("bird");
            if (!waitUntil([&] { return description->GetValue() == "night\nbird"; }))
                ADD_FAILURE() << "the description reads " << text(description->GetValue());
            // Enter in the description must not have confirmed the dialog.
            EXPECT_TRUE(dialog->IsModal());
            wxTextCtrl* copyright = dialog->copyrightField();
            copyright->SetFocus();
            if (!waitUntil([&] { return copyright->HasFocus(); }))
                ADD_FAILURE() << "the copyright never got the focus";
            // The outer spaces are typed on purpose, to see them trimmed from the stored text.
            keys.Text("  2027 Owls  ");
            keys.Char(WXK_RETURN);
            // No button is pressed: the dialog leaving its modal state shows that Enter alone
            // confirmed it.
            if (!waitUntil([&] { return !dialog->IsModal(); })) {
                ADD_FAILURE() << "Enter in a line did not confirm";
                dialog->EndModal(wxID_ABORT);
            }
        });
        // Gives no result of its own, so the dialog stays open until the queued typing ends it.
        return static_cast<int>(wxID_NONE);
    });
    command(idOf(CommandId::PuzzleProperties));
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].caption, "Свойства кроссворда");
    EXPECT_EQ(shown.title, "Сова");
    EXPECT_EQ(shown.author, "А. Автор");

    const PuzzleInfo& info = document()->crossword().info();
    EXPECT_EQ(info.title, "Сова");
    EXPECT_EQ(info.author, "А. Автор");
    EXPECT_EQ(info.copyright, "2027 Owls"); // without the spaces around it
    EXPECT_EQ(info.description, "night\nbird");
    EXPECT_EQ(info.source, "Журнал"); // not shown, kept
    EXPECT_TRUE(document()->IsModified());
    EXPECT_EQ(document()->crossword().history().undoCount(), 1u);
    // rfind from position 0 can match only at the start, so this checks the prefix and leaves the
    // name of the edit open.
    EXPECT_EQ(menuLabel(idOf(CommandId::Undo)).rfind("Отменить: ", 0), 0u)
        << menuLabel(idOf(CommandId::Undo));

    command(idOf(CommandId::Undo));
    // The info is read through the document again after each command, not through the reference
    // taken before the undo.
    EXPECT_EQ(document()->crossword().info().copyright, "");
    EXPECT_EQ(document()->crossword().info().description, "");
    command(idOf(CommandId::Redo));
    EXPECT_EQ(document()->crossword().info().copyright, "2027 Owls");
}

TEST_F(PropertiesTest, ACancelledOrUnchangedDialogIsNoEdit) {
    ASSERT_NE(openWithInfo(), nullptr);
    // Differs from the stored info in the title and, being empty there, in the author too;
    // cancelling must drop both.
    PuzzleInfo other;
    other.title = "Филин";
    answerProperties(other, wxID_CANCEL);
    command(idOf(CommandId::PuzzleProperties));
    PuzzleInfo same;
    // After trimming, "Сова " and " А. Автор" equal the stored texts, so OK has nothing to change.
    same.title = "Сова ";
    same.author = " А. Автор";
    answerProperties(same);
    command(idOf(CommandId::PuzzleProperties));
    // Both dialogs did come up, so the missing edit is not due to a command that did nothing.
    EXPECT_EQ(dialogs.shown.size(), 2u);
    EXPECT_EQ(document()->crossword().info().title, "Сова");
    EXPECT_FALSE(document()->IsModified());
    EXPECT_EQ(document()->crossword().history().undoCount(), 0u);
}

// What the author types is what the file, the export and a book say.
TEST_F(PropertiesTest, TheInfoIsSavedAndUsedByExportAndBooks) {
    ASSERT_TRUE(haveCommand("pdftotext")) << "no poppler-utils";
    ASSERT_NE(openWithInfo(), nullptr);
    PuzzleInfo typed;
    typed.title = "Филин";
    typed.author = "Б. Рисовальщик";
    typed.copyright = "2027 Совы";
    typed.description = "Ночная птица";
    answerProperties(typed);
    command(idOf(CommandId::PuzzleProperties));
    // The crossword was opened from a file, so this writes to path, which the reopening and the
    // book below read.
    command(wxID_SAVE);
    EXPECT_FALSE(document()->IsModified());

    // Read back as a new start would.
    docManager().CloseDocuments(true);
    // The document is a new one, so the texts checked next come from the file and not from the
    // edited crossword.
    ASSERT_NE(open(path), nullptr);
    const PuzzleInfo& read = document()->crossword().info();
    EXPECT_EQ(read.title, "Филин");
    EXPECT_EQ(read.author, "Б. Рисовальщик");
    EXPECT_EQ(read.copyright, "2027 Совы");
    EXPECT_EQ(read.description, "Ночная птица");

    // The page's headline and credit line.
    const std::string pdf = dir.file("page.pdf");
    // Two dialogs follow each other: the file dialog, with the format picked by its filter index,
    // and then the page's options.
    answerFile(pdf, 1);
    dialogs.answer(wxID_OK); // the page's options as offered
    command(idOf(CommandId::Export));
    // The "-" sends the text to standard output. If the command gives no result, page is empty and
    // the searches below fail.
    const std::string page = run("pdftotext '" + pdf + "' -").value_or("");
    EXPECT_NE(page.find("Филин"), std::string::npos) << page;
    EXPECT_NE(page.find("Б. Рисовальщик"), std::string::npos) << page;
    EXPECT_NE(page.find("2027 Совы"), std::string::npos) << page;

    // The book's contents.
    const std::string book = dir.file("книга.pdf");
    dialogs.answers.push_back([this](wxDialog* dialog) {
        auto* shown = dynamic_cast<BookExportDlg*>(dialog);
        if (!shown) {
            ADD_FAILURE() << "expected the book dialog";
            return static_cast<int>(wxID_CANCEL);
        }
        // The book gets the crossword as a file path, so its title has to come from what was
        // saved.
        shown->addFiles({path});
        return static_cast<int>(wxID_OK);
    });
    // Queued second because the book dialog is answered before the file dialog.
    answerFile(book);
    command(idOf(CommandId::BookExport));
    // Only the first page is read, so the numbered title has to stand in the contents there.
    const std::string contents = run("pdftotext -l 1 '" + book + "' -").value_or("");
    EXPECT_NE(contents.find("1. Филин"), std::string::npos) << contents;
}

} // namespace vek2
