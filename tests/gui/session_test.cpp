// Closing the main frame and starting again: the save question, the settings
// and the recent files that survive a restart, and keys typed for real.
#include "command_ids.h"
#include "crossword_files.h"
#include "gui_test.h"
#include "new_field_dlg.h"
#include "picture.h"
#include "settings.h"
#include "temp_dir.h"
#include "vek2_canvas.h"
#include "vek2_doc.h"
#include "vek2_frm.h"
#include "vek2_view.h"

#include <wx/config.h>
#include <wx/filehistory.h>
#include <wx/menu.h>
#include <wx/textctrl.h>

namespace vek2 {

namespace {

std::string text(const wxString& s) {
    return std::string(s.utf8_str());
}

} // namespace

class SessionTest : public GuiTest {
protected:
    // Forgets everything kept in memory, as a new run of the program would.
    static void forgetSettingsInMemory() {
        wxFileHistory* history = docManager().GetFileHistory();
        while (history->GetCount() > 0)
            history->RemoveFileFromHistory(0);
        delete wxConfigBase::Set(nullptr);
    }
    static void closeFrame() {
        Vek2Frm* closing = &frame();
        closing->Close();
        ASSERT_TRUE(waitUntil([closing] { return app().frame() != closing; }));
    }
};

TEST_F(SessionTest, EscapeOnAModifiedDocumentAsksAndCancelKeepsEverything) {
    openPicture({"10", "01"});
    command(idOf(CommandId::Mirror));
    Vek2Frm* before = &frame();
    dialogs.answer(wxID_CANCEL);
    pressKey(WXK_ESCAPE);
    ASSERT_EQ(dialogs.shown.size(), 1u); // the save question
    EXPECT_EQ(app().frame(), before);
    ASSERT_NE(document(), nullptr);
    EXPECT_EQ(rowsOf(document()->crossword()), (std::vector<std::string>{"01", "10"}));
    EXPECT_TRUE(document()->IsModified());
}

TEST_F(SessionTest, ZoomToolsOptionsAndVekRecentFilesSurviveARestart) {
    TempDir dir;
    Crossword sample = picture({"10", "01"});
    const std::string kept = dir.file("kept.vek");
    files::save(kept, sample);
    open(kept);
    docManager().AddFileToHistory(wxString::FromUTF8(dir.file("capitals.VEK")));
    docManager().AddFileToHistory(wxString::FromUTF8(dir.file("picture.png")));
    setZoom(24);
    command(idOf(CommandId::ZoomIn)); // 25, remembered
    chooseTool(EditTool::line);
    chooseColour(4);
    showDigits(true);
    wxMenuBar* bar = frame().GetMenuBar();
    bar->Check(idOf(CommandId::SolveWithTrials), true);
    command(idOf(CommandId::SolveWithTrials));
    EXPECT_TRUE(settings().solveWithTrials());
    EXPECT_FALSE(settings().solveWithEdgeTests());

    pressKey(WXK_ESCAPE); // an unmodified document closes without a question
    ASSERT_EQ(app().frame(), nullptr);
    EXPECT_TRUE(dialogs.shown.empty());
    forgetSettingsInMemory();

    Vek2Frm& restarted = recreateFrame();
    EXPECT_EQ(restarted.userscale(), 25);
    EXPECT_TRUE(restarted.solveWithTrials());
    EXPECT_FALSE(restarted.solveWithEdgeTests());
    EXPECT_TRUE(restarted.GetMenuBar()->IsChecked(idOf(CommandId::SolveWithTrials)));
    // The window's tool, colour and clue numbers are as they were left.
    EXPECT_EQ(tools().tool, EditTool::line);
    EXPECT_EQ(tools().colour, 4);
    EXPECT_TRUE(tools().showDigits);
    wxFileHistory* history = docManager().GetFileHistory();
    ASSERT_GE(history->GetCount(), 1u);
    EXPECT_EQ(text(history->GetHistoryFile(0)), kept);
    for (std::size_t i = 0; i < history->GetCount(); ++i)
        EXPECT_EQ(text(history->GetHistoryFile(i).AfterLast('.')), "vek") << i;
    // The list is in the new frame's file menu and opens the file.
    command(wxID_FILE1);
    ASSERT_NE(document(), nullptr);
    EXPECT_EQ(title(), "kept.vek -- Vek2 23.04");
    // A field newly shown fits the window, whatever zoom the last one had.
    EXPECT_EQ(tools().scale, 0);

    // Back to the defaults for the tests that follow.
    command(idOf(CommandId::ZoomFit));
    chooseTool(EditTool::pen);
    chooseColour(1);
    showDigits(false);
    restarted.GetMenuBar()->Check(idOf(CommandId::SolveWithTrials), false);
    command(idOf(CommandId::SolveWithTrials));
    closeFrame();
    forgetSettingsInMemory();
    recreateFrame();
    EXPECT_EQ(settings().userscale(), 0);
    EXPECT_FALSE(settings().solveWithTrials());
}

TEST_F(SessionTest, TheLastNewFieldSizeSurvivesARestart) {
    settings().setNewFieldSize({33, 14});
    closeFrame();
    forgetSettingsInMemory();
    recreateFrame();
    EXPECT_EQ(settings().newFieldSize().width, 33);
    EXPECT_EQ(settings().newFieldSize().height, 14);
    std::string offered;
    dialogs.answers.push_back([&offered](wxDialog* dialog) {
        for (int id : {NewFieldDlg::kWidthId, NewFieldDlg::kHeightId})
            offered += text(static_cast<wxTextCtrl*>(dialog->FindWindow(id))->GetValue()) + " ";
        return static_cast<int>(wxID_CANCEL);
    });
    command(idOf(CommandId::NewField));
    EXPECT_EQ(offered, "33 14 ");

    // A stored size no dialog made means the first one.
    for (const auto& [width, height] : {std::pair<long, long>{0, 5}, {70000, 5}, {5, -1}}) {
        closeFrame();
        wxConfigBase::Get()->Write("newwidth", width);
        wxConfigBase::Get()->Write("newheight", height);
        recreateFrame();
        EXPECT_EQ(settings().newFieldSize().width, 20) << width << " x " << height;
        EXPECT_EQ(settings().newFieldSize().height, 20) << width << " x " << height;
    }
}

TEST_F(SessionTest, ADamagedStoredZoomMeansFit) {
    for (long stored : {-7L, 1000000L}) {
        closeFrame();
        wxConfigBase::Get()->Write("userscale", stored);
        recreateFrame();
        EXPECT_EQ(settings().userscale(), 0) << stored;
    }
}

} // namespace vek2
