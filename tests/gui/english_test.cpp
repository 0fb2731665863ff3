// The editor started in an English locale: its own texts, the toolkit's and
// GTK's speak English, the texts of the logic libraries included.
#include "command_ids.h"
#include "copy_content.h"
#include "gui_test.h"
#include "help_commands.h"
#include "keys_dlg.h"
#include "message_box.h"
#include "own_copy.h"
#include "picture.h"
#include "recovery_commands.h"
#include "recovery_folder.h"
#include "temp_dir.h"
#include "vek2_doc.h"
#include "vek2_frm.h"

#include <wx/aui/auibar.h>
#include <wx/button.h>
#include <wx/config.h>
#include <wx/menu.h>
#include <wx/stockitem.h>
#include <wx/utils.h>

#include <libintl.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

namespace vek2 {

namespace {

// The UTF-8 bytes are copied into the std::string before the temporary buffer of utf8_str() goes
// away. Comparing bytes keeps signs such as “ and → exact against the literals, whatever the
// conversion of the current locale would make of them.
std::string text(const wxString& s) {
    return std::string(s.utf8_str());
}

} // namespace

// Adds nothing to GuiTest and sets no language: the tests below pass when the process itself was
// started in an English locale. The name of its own groups them, so that they can be picked out by
// a test filter.
class EnglishTest : public GuiTest {};

TEST_F(EnglishTest, MenusToolsAndTheStatusBarSpeakEnglish) {
    wxMenuBar* bar = frame().GetMenuBar();
    // Asserted, not just expected: the loop below asks the bar for menus 0 to 5.
    ASSERT_EQ(bar->GetMenuCount(), 6u);
    const std::vector<std::string> menus = {"File", "Edit", "Zoom", "View", "Tools", "Help"};
    for (std::size_t i = 0; i < menus.size(); ++i)
        EXPECT_EQ(text(bar->GetMenuLabelText(i)), menus[i]);
    // The accelerators survive the translation.
    wxMenuItem* open = bar->FindItem(idOf(CommandId::OpenFile));
    // GetItemLabel returns the raw label, with the shortcut after the tab, so this pins the name
    // and the written shortcut together. GetAccel below then shows that the toolkit can still
    // parse that shortcut.
    EXPECT_EQ(text(open->GetItemLabel()), "Open\tCtrl-O");
    // GetAccel allocates a new entry that the caller has to delete, hence the unique_ptr.
    std::unique_ptr<wxAcceleratorEntry> accel(open->GetAccel());
    ASSERT_NE(accel, nullptr);
    EXPECT_EQ(accel->GetFlags(), wxACCEL_CTRL);
    EXPECT_EQ(accel->GetKeyCode(), 'O');
    EXPECT_EQ(text(bar->FindItem(wxID_ABOUT)->GetItemLabel()), "About\tF1");
    EXPECT_TRUE(bar->IsChecked(idOf(CommandId::LanguageEnglish)));
    EXPECT_EQ(text(toolBar().FindTool(idOf(CommandId::Solve))->GetLabel()), "Solve");

    openPicture({"110", "011"});
    // Column 2 has no background cell.
    repaint();
    EXPECT_EQ(text(frameStatusText(0)), "Size: 3 x 2");
    // rfind(prefix, 0) tries position 0 alone, so a result of 0 means "starts with". The number
    // after the prefix is left open.
    EXPECT_EQ(text(frameStatusText(1)).rfind("Numbers: ", 0), 0u) << text(frameStatusText(1));
    // Below 0 the initial difficulty reads as 0.
    EXPECT_EQ(text(frameStatusText(3)),
              "Initial difficulty: " +
                  std::to_string(std::max(0, document()->crossword().initialDifficulty())));
    const int verdict = Vek2Frm::kLiveVerdictField;
    // The verdict is polled for, not read once, so the test does not depend on its being there as
    // soon as the picture is open.
    EXPECT_TRUE(waitUntil([&] {
        return text(frameStatusText(verdict)) == "Solid column! (column 2)";
    })) << text(frameStatusText(verdict));
    // A diagonal leaves the clue 1 for both rows and both columns. "10/01" and "01/10" both fit,
    // and they differ in all 2 x 2 cells, which gives the 4 in the text.
    openPicture({"10", "01"});
    EXPECT_TRUE(waitUntil([&] { return text(frameStatusText(verdict)) == "Ambiguous: 4 cells"; }))
        << text(frameStatusText(verdict));
}

// Buttons of the program's boxes, the toolkit's stock labels and GTK's own.
TEST_F(EnglishTest, MessageBoxesAndTheToolkitsTextsSpeakEnglish) {
    std::vector<std::string> labels;
    // The answer is called with the dialog and returns wxID_NONE, which lets the modal loop run;
    // the work posted by CallAfter then happens inside that loop. The dialog pointer is captured
    // by value because the parameter is gone by then, while labels belongs to the test body, which
    // waits in showMessage.
    dialogs.answers.push_back([&](wxDialog* dialog) {
        dialog->CallAfter([&, dialog] {
            // GetChildren lists direct children, and the cast skips those that are not buttons.
            for (wxWindow* child : dialog->GetChildren())
                if (auto* button = dynamic_cast<wxButton*>(child))
                    labels.push_back(text(button->GetLabelText()));
            dialog->EndModal(wxID_NO);
        });
        return wxID_NONE;
    });
    // The box is ended with the id wxID_NO, but showMessage answers with the style flag wxNO.
    EXPECT_EQ(showMessage("Yes?", "Question", wxYES_NO | wxCANCEL, &frame()), wxNO);
    // Sorted, so that the order of the buttons in the box does not matter.
    std::sort(labels.begin(), labels.end());
    EXPECT_EQ(labels, (std::vector<std::string>{"Cancel", "No", "Yes"}));
    EXPECT_EQ(text(wxGetStockLabel(wxID_CANCEL, wxSTOCK_NOFLAGS)), "Cancel");
    // dgettext returns the key itself when it finds no translation, so the unchanged "_Cancel",
    // underscore included, means that GTK's text stays English.
    EXPECT_EQ(std::string(dgettext("gtk30", "_Cancel")), "_Cancel");
}

// A refusal worded by the editor and one worded by a file reader.
TEST_F(EnglishTest, MessagesOfTheEditorAndOfTheReadersSpeakEnglish) {
    TempDir dir;
    const std::string notes = dir.write("notes.txt", "whatever");
    app().openFromArguments(wxArrayString(1, wxString::FromUTF8(notes)));
    // Asserted because the next line indexes the first box.
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].caption, "Opening a file");
    EXPECT_EQ(dialogs.lastMessage(), "The file “" + notes +
                                         "” was not opened: Vek2 opens .vek, webpbn .xml, .non "
                                         "and .cwd crosswords and imports pictures.");

    // The second row clue is "x", not a number. The check stops after "line ", so neither the line
    // number nor the reader's reason is pinned.
    const std::string broken = dir.write("broken.non", "width 2\nheight 2\nrows\n1\nx\n");
    // Cleared so that the count of 1 below means this refusal alone and not the one before it.
    dialogs.shown.clear();
    app().openFromArguments(wxArrayString(1, wxString::FromUTF8(broken)));
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.lastMessage().rfind("File “" + broken + "”, line ", 0), 0u)
        << dialogs.lastMessage();
    EXPECT_EQ(document(), nullptr);

    // The tag is never closed, so the text fails as XML before its content can matter.
    const std::string badVek = dir.write("bad.vek", "<puzzle sizex=\"2\"");
    dialogs.shown.clear();
    app().openFromArguments(wxArrayString(1, wxString::FromUTF8(badVek)));
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(
        dialogs.lastMessage().rfind(
            "The file “" + badVek + "” is not a crossword file: it is not well-formed XML", 0),
        0u)
        << dialogs.lastMessage();
}

TEST_F(EnglishTest, TheSolvingReportAndTheCheckSpeakEnglish) {
    // Column 1 is 0 in both rows, and the report is about that column.
    openPicture({"01", "01"});
    command(idOf(CommandId::Solve));
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].caption, "Solving the crossword");
    EXPECT_EQ(dialogs.lastMessage(), "Empty column!");
}

TEST_F(EnglishTest, TheUniquenessCheckSpeaksEnglish) {
    EXPECT_EQ(
        text(frame().GetMenuBar()->FindItem(idOf(CommandId::CheckUniqueness))->GetItemLabel()),
        "Check uniqueness\tF6");
    openPicture({"10", "01"});
    // Unlike the live verdict in the status bar, the command reports in a box. The comparison ends
    // before the rest of the second sentence.
    command(idOf(CommandId::CheckUniqueness));
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].caption, "Uniqueness check");
    EXPECT_EQ(
        dialogs.lastMessage().rfind("There are several solutions: 4 of 4 cells are ambiguous.\n"
                                    "They are hatched on the field",
                                    0),
        0u)
        << dialogs.lastMessage();
}

TEST_F(EnglishTest, TheAboutBoxAndTheLanguageChoiceSpeakEnglish) {
    command(wxID_ABOUT);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].caption, "About Vek2");

    // Check sets the mark without sending a menu event, so the command is issued separately on the
    // next line.
    frame().GetMenuBar()->Check(idOf(CommandId::LanguageRussian), true);
    command(idOf(CommandId::LanguageRussian));
    ASSERT_EQ(dialogs.shown.size(), 2u);
    EXPECT_EQ(dialogs.lastMessage(), "The interface language changes the next time Vek2 starts.");
    // The choice of Russian was made for the test alone; its entry is removed from the shared
    // configuration so that it does not outlive the test.
    wxConfigBase::Get()->DeleteEntry("language");
}

// The question about a copy left behind, with its date, in English.
TEST_F(EnglishTest, TheQuestionAboutALeftCopySpeaksEnglish) {
    TempDir dir;
    const std::string folder = dir.file("recovery");
    {
        // The inner block ends this object's life before the folder is searched. The copy it wrote
        // has to stay behind, or there would be nothing to ask about.
        recovery::OwnCopy gone(folder, 999999);
        gone.write(
            recovery::contentOf(picture({"1"}), recovery::CopyRecord{dir.file("apples.vek"),
                                                                     "apples.vek", true, false}));
    }
    recoveryCommands().setFolder(folder);
    // Queued before the offer, since the question is asked inside offerLeftCopies.
    dialogs.answer(wxID_CANCEL);
    recoveryCommands().offerLeftCopies();
    // The folder is set back to the one found from the environment before the first ASSERT,
    // because a failed ASSERT leaves the test at once and would skip the reset.
    recoveryCommands().setFolder(
        recovery::recoveryFolder([](const char* name) { return std::getenv(name); }));
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].caption, "Restoring a crossword");
    const std::string message = dialogs.lastMessage();
    // The prefix ends with the first two digits of the date; what follows depends on when the test
    // runs.
    EXPECT_EQ(message.rfind("Restore the crossword “apples.vek”?\n\nVek2 closed without saving its "
                            "changes; their copy was written on 20",
                            0),
              0u)
        << message;
    EXPECT_NE(message.find(" at "), std::string::npos) << message;
}

} // namespace vek2

namespace vek2 {

// The help menu opens the English manual page and lists the keys in English.
TEST_F(EnglishTest, TheManualAndTheKeysSpeakEnglish) {
    EXPECT_EQ(text(frame().GetMenuBar()->FindItem(idOf(CommandId::Manual))->GetItemLabel()),
              "Manual");
    wxString opened;
    // Stands in for the real browser: it notes the address and reports success, so nothing is
    // launched.
    helpCommands().setBrowser([&opened](const wxString& url) {
        opened = url;
        return true;
    });
    command(idOf(CommandId::Manual));
    // Put back straight after the command, as the recording function refers to the local variable
    // opened and must not be called once the test has ended.
    helpCommands().setBrowser([](const wxString& url) { return wxLaunchDefaultBrowser(url); });
    // The part before /help depends on where the manual lies, so just the tail with the language
    // folder is checked.
    EXPECT_TRUE(text(opened).find("/help/en/vek2/index.html") != std::string::npos) << text(opened);

    std::vector<std::string> actions;
    // No modal loop is needed here: the lines are read from the dialog directly, and the answer
    // returned is the close button's id.
    dialogs.answers.push_back([&actions](wxDialog* dialog) {
        for (const KeyLine& line : static_cast<KeysDlg*>(dialog)->lines())
            actions.push_back(text(line.action));
        return static_cast<int>(wxID_CLOSE);
    });
    command(idOf(CommandId::KeyList));
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].caption, "Keyboard shortcuts");
    EXPECT_NE(std::find(actions.begin(), actions.end(), "File → Save"), actions.end());
    EXPECT_NE(std::find(actions.begin(), actions.end(), "Zoom in"), actions.end());
}

} // namespace vek2
