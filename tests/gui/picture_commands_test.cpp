// The frame's picture import and colour replacement commands.
#include "command_ids.h"
#include "gui_test.h"
#include "import_dialog.h"
#include "picture.h"
#include "settings.h"
#include "temp_dir.h"
#include "vek2_doc.h"
#include "vek2_frm.h"
#include "vek2_view.h"

#include <wx/config.h>
#include <wx/image.h>
#include <wx/imagpng.h>
#include <wx/slider.h>
#include <wx/textctrl.h>

namespace vek2 {

namespace {

// Black, grey and white bands, left to right.
std::string saveBands(const TempDir& dir) {
    // SaveFile needs a registered PNG handler. The check keeps a second call from adding another,
    // and wxImage owns the one that is added.
    if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG))
        wxImage::AddHandler(new wxPNGHandler);
    wxImage image(90, 60);
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 90; ++x) {
            // Each band is 30 columns wide: x 29 is still 0, 30 to 59 are 128, and from 60 on it
            // is 255.
            const unsigned char v = x < 30 ? 0 : x < 60 ? 128 : 255;
            image.SetRGB(x, y, v, v, v);
        }
    const std::string path = dir.file("bands.png");
    image.SaveFile(wxString::FromUTF8(path), wxBITMAP_TYPE_PNG);
    return path;
}

} // namespace

class PictureCommandsTest : public GuiTest {
protected:
    // Shows the import dialog for real, loads the picture, lets `tune` set
    // what it wants, clicks the three-tone candidate and then "ОК".
    void answerImport(
        const std::string& path, std::function<void(Scan2VK&)> tune = [](Scan2VK&) {}) {
        // Path and tune are captured by value because the dialog comes up after this method has
        // returned.
        dialogs.answers.push_back([path, tune](wxDialog* shown) {
            // Queued with CallAfter, so it runs in the dialog's own event loop once this answer
            // has returned.
            shown->CallAfter([shown, path, tune] {
                auto* dialog = static_cast<Scan2VK*>(shown);
                if (!dialog->loadPicture(wxString::FromUTF8(path))) {
                    // Without a picture there is nothing to click, and the modal loop would wait
                    // on if it were not ended here.
                    dialog->EndModal(wxID_CANCEL);
                    return;
                }
                tune(*dialog);
                // The order of the ids matters: the candidate has to be chosen before OK ends the
                // dialog.
                for (int id : {int(Scan2VK::idThreeTone), int(wxID_OK)}) {
                    wxCommandEvent click(wxEVT_BUTTON, id);
                    click.SetEventObject(dialog->FindWindow(id));
                    dialog->GetEventHandler()->ProcessEvent(click);
                }
            });
            return wxID_NONE;
        });
    }
};

TEST_F(PictureCommandsTest, ImportMakesANewUnmodifiedCrosswordNamedAfterThePicture) {
    TempDir dir;
    const std::string path = saveBands(dir);
    answerImport(path);
    command(idOf(CommandId::ImportPicture));
    ASSERT_GE(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].caption, "Импортировать картинку");
    ASSERT_NE(document(), nullptr);
    EXPECT_EQ(title(), "bands.vek -- Vek2 23.04");
    const Crossword& cw = document()->crossword();
    // The dialog's first width, the height in the picture's proportions.
    ASSERT_EQ(cw.sizex(), 55);
    // 60 * 55 / 90 is 36.7, rounded to 37.
    ASSERT_EQ(cw.sizey(), 37);
    // A cell covers about 1.64 pixels, so cells 5, 27 and 50 begin near x 8, 44 and 81: one in
    // each band.
    EXPECT_EQ(cw.cell(5, 10), 1);
    EXPECT_EQ(cw.cell(27, 10), 2);
    EXPECT_EQ(cw.cell(50, 10), 0);
    EXPECT_FALSE(document()->IsModified());
    // The .vek name in the title is a proposal; the crossword has not been written to a file yet.
    EXPECT_FALSE(document()->GetDocumentSaved());
    EXPECT_TRUE(cw.history().undoCount() == 0u);
}

TEST_F(PictureCommandsTest, ImportKeepsAModifiedDocumentWhenItsSaveQuestionIsCancelled) {
    TempDir dir;
    const std::string path = saveBands(dir);
    Vek2Doc* kept = openPicture({"10", "01"});
    // The edit makes the document modified, which is what brings up the save question.
    command(idOf(CommandId::Mirror));
    // The answers are queued in the order the dialogs come: the import first, the save question
    // after the picture has been chosen.
    answerImport(path);
    dialogs.answer(wxID_CANCEL); // the save question
    command(idOf(CommandId::ImportPicture));
    EXPECT_EQ(document(), kept);
    EXPECT_EQ(rowsOf(kept->crossword()), (std::vector<std::string>{"01", "10"}));
    // The one step is the Mirror above; the refused import added none.
    EXPECT_EQ(kept->crossword().history().undoCount(), 1u);

    dialogs.answer(wxID_CANCEL); // the import dialog closed without a choice
    command(idOf(CommandId::ImportPicture));
    EXPECT_EQ(document(), kept);
}

// What the author set in the dialog is what it shows the next time, and
// after a restart.
TEST_F(PictureCommandsTest, TheImportsSettingsAreKeptForTheNextImportAndRun) {
    TempDir dir;
    const std::string path = saveBands(dir);
    answerImport(path, [](Scan2VK& dialog) {
        // SetValue on a text control sends a change event, as typing does, so the dialog can work
        // out the height: 60 * 30 / 90 = 20.
        static_cast<wxTextCtrl*>(dialog.FindWindow(Scan2VK::idWidth))->SetValue("30");
        auto* light = static_cast<wxSlider*>(dialog.FindWindow(Scan2VK::idLight));
        // A slider's SetValue sends no event, so the dialog has to be told of the move by hand.
        light->SetValue(190);
        wxCommandEvent moved(wxEVT_SLIDER, Scan2VK::idLight);
        moved.SetEventObject(light);
        dialog.GetEventHandler()->ProcessEvent(moved);
    });
    command(idOf(CommandId::ImportPicture));
    ASSERT_NE(document(), nullptr);
    EXPECT_EQ(document()->crossword().sizex(), 30);
    EXPECT_EQ(document()->crossword().sizey(), 20);

    // Opens the import, reads the setup it starts with and cancels, so the open document is not
    // replaced and it can be called again after the restart.
    const auto offered = [this] {
        ImportSetup seen;
        dialogs.answers.push_back([&seen](wxDialog* shown) {
            seen = static_cast<Scan2VK*>(shown)->setup();
            return static_cast<int>(wxID_CANCEL);
        });
        command(idOf(CommandId::ImportPicture));
        return seen;
    };
    // Starts from the defaults: whatever the dialog was not told to change must come back as it
    // was.
    ImportSetup expected;
    expected.width = 30;
    expected.height = 20;
    expected.sliders[2] = 190;
    expected.variant = ImportVariant::threeTone;
    // Compares field by field; a setting added to ImportSetup has to be added here to be checked.
    const auto same = [](const ImportSetup& a, const ImportSetup& b) {
        return a.width == b.width && a.height == b.height &&
               a.keepProportions == b.keepProportions && a.sliders == b.sliders &&
               a.variant == b.variant;
    };
    EXPECT_TRUE(same(offered(), expected));

    docManager().CloseDocuments(true);
    Vek2Frm* closing = &frame();
    closing->Close();
    // A closed frame is destroyed later, from the event loop. The old pointer is compared but no
    // longer followed.
    ASSERT_TRUE(waitUntil([closing] { return app().frame() != closing; }));
    // Set returns the config object in use until now. Deleting it before the new frame is made
    // keeps the checks below from being met out of its memory.
    delete wxConfigBase::Set(nullptr);
    recreateFrame();
    EXPECT_TRUE(same(settings().importSetup(), expected));
    EXPECT_TRUE(same(offered(), expected));
}

TEST_F(PictureCommandsTest, ReplaceColoursMapsColoursAsOneEdit) {
    openPicture({"0155", "1005"});
    dialogs.answers.push_back([](wxDialog* shown) {
        wxCommandEvent pick(wxEVT_TOOL, 1048); // yellow becomes the dark red
        shown->GetEventHandler()->ProcessEvent(pick);
        return wxID_OK;
    });
    command(idOf(CommandId::ReplaceColours));
    ASSERT_EQ(dialogs.shown.size(), 1u);
    // The three cells of colour 5 become 3, while 0 and 1 stay.
    EXPECT_EQ(rowsOf(document()->crossword()), (std::vector<std::string>{"0133", "1003"}));
    EXPECT_TRUE(document()->IsModified());
    // Three cells changed, yet a single Undo has to bring them all back.
    EXPECT_EQ(document()->crossword().history().undoCount(), 1u);
    command(idOf(CommandId::Undo));
    EXPECT_EQ(rowsOf(document()->crossword()), (std::vector<std::string>{"0155", "1005"}));
}

} // namespace vek2
