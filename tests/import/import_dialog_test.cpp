/*
 * Drives the picture import dialog through its controls, from loading a file to the crossword made
 * of it. A test saves a banded picture into a temporary directory and loads it; the dialog scales
 * it to the typed size and derives a two-tone, a three-tone and a colour candidate, which the
 * tests compare pixel by pixel. Size fields, sliders and candidate buttons are worked either by
 * events handled at once or by simulated mouse and keys, which need the dialog on screen and the
 * event loop running. Later tests cover the proportions lock, the settings kept between imports,
 * the background search for a publishable picture and the keyboard in a modal dialog.
 */
#include "consistency_error.h"
#include "gui_test.h"
#include "import_dialog.h"
#include "job_window.h"
#include "picture_conversion.h"
#include "picture_document.h"
#include "publishable_search.h"
#include "puzzle.h"
#include "slider_icon.h"
#include "solve_grid.h"
#include "temp_dir.h"
#include "test_pictures.h"
#include "vek2_doc.h"
#include "vek2_frm.h"

#include <wx/bmpbuttn.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/filedlg.h>
#include <wx/slider.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

namespace vek2 {

namespace {

// Brightness of the three source bands, placed around the default slider values: 60 is below 85
// (dark) and 128 (threshold), 128 sits exactly on the threshold, and 200 is above 170 (light).
// Moving a band across one of these bounds changes the expected pixels below.
constexpr Rgb kDark{60, 60, 60}, kMid{128, 128, 128}, kLight{200, 200, 200};
// Tones expected in the candidates. kGrey has the same value as kMid, but it stands for an output
// tone while kMid is a source brightness.
constexpr Rgb kWhite{255, 255, 255}, kBlack{0, 0, 0}, kGrey{128, 128, 128};

// 330 x 110 in three bands; at 55 cells a side, columns 0..17 lie in the
// dark band, 19..35 in the middle one and 37..54 in the light one.
wxImage threeBands() {
    // Each band is 110 pixels wide. At 55 cells a cell covers 6 pixels, so columns 18 (pixels
    // 108..113) and 36 (216..221) straddle the borders at 110 and 220; tests should sample away
    // from them.
    return bands(330, 110, {kDark, kMid, kLight});
}

} // namespace

// Fixture that gives each test a fresh dialog with both sides typed freely. The dialog is a child
// of the frame and is removed with Destroy(), never with delete. A test that needs other initial
// settings destroys this one and assigns a new dialog to the same pointer, so that TearDown still
// has exactly one live dialog to destroy.
class Scan2VKTest : public GuiTest {
protected:
    void SetUp() override {
        // The base set-up comes first because the dialog needs the frame as its parent and takes
        // its job runner from it.
        GuiTest::SetUp();
        // wxImage reads and writes a format through its registered handler, so this has to precede
        // both savePicture() and load().
        registerImageHandlers();
        // Most tests type both sides; those of the proportions make a dialog
        // of their own.
        ImportSetup unlocked;
        unlocked.keepProportions = false;
        dialog = new Scan2VK(&frame(), wxID_ANY, L"Импортировать картинку", unlocked);
        // The publishable search runs through this runner. Dialogs that tests create for
        // themselves are not given one, so tests that start the search use the fixture's dialog.
        dialog->setRunner(&frame().jobs().runner());
    }
    void TearDown() override {
        // The dialog goes before the base class tears down, while its parent frame is still there.
        dialog->Destroy();
        GuiTest::TearDown();
    }

    std::string savePicture(const wxImage& image, const std::string& name,
                            wxBitmapType type = wxBITMAP_TYPE_PNG) {
        const std::string path = dir.file(name);
        // GIF stores indexed colours, so the image gets a palette before it is saved as one; the
        // other formats take it as it is.
        const wxImage saved = type == wxBITMAP_TYPE_GIF ? withPalette(image) : image;
        // This is EXPECT and not ASSERT because a fatal assertion returns without a value, which
        // does not compile in a function returning a string. A failed save therefore still returns
        // the path, and the load after it fails too.
        EXPECT_TRUE(saved.SaveFile(wxString::FromUTF8(path), type)) << name;
        return path;
    }
    bool load(const std::string& path) { return dialog->loadPicture(wxString::FromUTF8(path)); }
    // Gives null both when no window has the id and when the window is of another class, so a
    // non-null result also confirms the kind of control.
    template <class T> T* control(int id) { return dynamic_cast<T*>(dialog->FindWindow(id)); }
    // SetValue() on a text control sends a text event, unlike ChangeValue(), so the dialog reacts
    // as it does to typing. The whole text changes in one step, without the intermediate values
    // that real keys produce.
    void typeSize(int id, const char* text) { control<wxTextCtrl>(id)->SetValue(text); }
    // wxSlider::SetValue() sends no event, so the slider event is built here and handed to the
    // dialog. ProcessEvent() runs the handler before it returns, which lets callers look at the
    // candidates straight away.
    void moveSlider(int id, int value) {
        control<wxSlider>(id)->SetValue(value);
        wxCommandEvent moved(wxEVT_SLIDER, id);
        moved.SetInt(value);
        moved.SetEventObject(control<wxSlider>(id));
        dialog->GetEventHandler()->ProcessEvent(moved);
    }
    wxSize shownSize(int id) {
        // The preview is a static bitmap and the candidates are bitmap buttons, so the bitmap is
        // fetched in two ways.
        if (id == Scan2VK::idPreview)
            return control<wxStaticBitmap>(id)->GetBitmap().GetSize();
        return control<wxBitmapButton>(id)->GetBitmapLabel().GetSize();
    }

    TempDir dir;
    Scan2VK* dialog = nullptr;
};

TEST_F(Scan2VKTest, StartsWithoutAPictureAndWithTheDefaultSettings) {
    // The fixture's dialog has the proportions unlocked; the real defaults show only in one built
    // without a setup. Destroy() may delete the window later, so the pointer must not be used
    // again before it is reassigned.
    dialog->Destroy();
    dialog = new Scan2VK(&frame(), wxID_ANY, L"Импортировать картинку");
    EXPECT_EQ(dialog->GetTitle(), L"Импортировать картинку");
    ASSERT_NE(control<wxCheckBox>(Scan2VK::idKeepProportions), nullptr);
    EXPECT_TRUE(control<wxCheckBox>(Scan2VK::idKeepProportions)->GetValue());
    EXPECT_EQ(dialog->markedVariant(), Scan2VK::idTwoTone);
    // Nothing to import yet.
    ASSERT_NE(control<wxButton>(wxID_OK), nullptr);
    EXPECT_FALSE(control<wxButton>(wxID_OK)->IsEnabled());
    EXPECT_EQ(control<wxButton>(wxID_CANCEL)->GetLabel(), L"Отмена");
    // The mark and the choice are separate: a candidate is framed from the start, but nothing
    // counts as chosen until the dialog is accepted, and asking for the chosen image before that
    // throws.
    EXPECT_EQ(dialog->chosenVariant(), 3);
    EXPECT_TRUE(dialog->fileName().empty());
    EXPECT_THROW(dialog->chosenImage(), ConsistencyError);
    ASSERT_NE(control<wxButton>(Scan2VK::idLoad), nullptr);
    EXPECT_EQ(control<wxButton>(Scan2VK::idLoad)->GetLabel(), L"Загрузить файл");
    EXPECT_EQ(control<wxTextCtrl>(Scan2VK::idWidth)->GetValue(), "55");
    EXPECT_TRUE(control<wxTextCtrl>(Scan2VK::idWidth)->HasFlag(wxTE_RIGHT));
    EXPECT_EQ(control<wxTextCtrl>(Scan2VK::idHeight)->GetValue(), "55");
    // The ids from idPreview to idColour are consecutive, which the loops here and below rely on.
    // Without a picture each place holds a 1 x 1 bitmap.
    for (int id = Scan2VK::idPreview; id <= Scan2VK::idColour; ++id)
        EXPECT_EQ(shownSize(id), wxSize(1, 1)) << id;
    // In the order of the ids: threshold, dark and light bounds, then the red, green and blue
    // shifts. The dark and light bounds cut 0..255 into thirds (85 and 170), and 128 leaves a
    // colour unshifted.
    const int defaults[] = {128, 85, 170, 128, 128, 128};
    for (int i = 0; i < 6; ++i) {
        auto* slider = control<wxSlider>(Scan2VK::idThreshold + i);
        ASSERT_NE(slider, nullptr) << i;
        EXPECT_EQ(slider->GetValue(), defaults[i]);
        EXPECT_EQ(slider->GetMin(), 0);
        EXPECT_EQ(slider->GetMax(), 255);
        EXPECT_TRUE(slider->HasFlag(wxSL_VERTICAL));
    }
    ASSERT_EQ(dialog->GetIcons().GetIconCount(), 1u);
    EXPECT_EQ(dialog->GetIcons().GetIconByIndex(0).GetSize(), wxSize(16, 16));
    EXPECT_TRUE(dialog->sizeMessage().empty());
}

TEST_F(Scan2VKTest, IconShowsThreeSliderTracksInGrey) {
    // Grey columns per row as inclusive ranges.
    using Ranges = std::vector<std::pair<int, int>>;
    // Three vertical tracks lie in columns 3..4, 7..8 and 11..12, each broken by a hollow knob
    // four columns wide and three rows high. In row 3, for example, the middle knob is just
    // columns 6 and 9, with 7 and 8 transparent inside it.
    const Ranges rows[16] = {
        {},
        {{7, 8}},
        {{3, 4}, {6, 9}, {11, 12}},
        {{3, 4}, {6, 6}, {9, 9}, {11, 12}},
        {{3, 4}, {6, 9}, {11, 12}},
        {{3, 4}, {7, 8}, {11, 12}},
        {{3, 4}, {7, 8}, {11, 12}},
        {{3, 4}, {7, 8}, {10, 13}},
        {{3, 4}, {7, 8}, {10, 10}, {13, 13}},
        {{3, 4}, {7, 8}, {10, 13}},
        {{2, 5}, {7, 8}, {11, 12}},
        {{2, 2}, {5, 5}, {7, 8}, {11, 12}},
        {{2, 5}, {7, 8}, {11, 12}},
        {{3, 4}, {7, 8}, {11, 12}},
        {},
        {},
    };
    const wxImage icon = sliderIconImage();
    ASSERT_EQ(icon.GetSize(), wxSize(16, 16));
    ASSERT_TRUE(icon.HasAlpha());
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            // A pixel is opaque exactly when one of its row's ranges holds it. The colour is
            // compared for opaque pixels only, since whatever lies under zero alpha is not seen.
            bool grey = false;
            for (const auto& [from, to] : rows[y])
                grey = grey || (x >= from && x <= to);
            EXPECT_EQ(icon.GetAlpha(x, y), grey ? 255 : 0) << x << "," << y;
            if (grey) {
                EXPECT_EQ(pixel(icon, x, y), (Rgb{0x66, 0x66, 0x66})) << x << "," << y;
            }
        }
}

TEST_F(Scan2VKTest, LoadedPictureGivesThreeCandidatesOfTheTypedSize) {
    ASSERT_TRUE(load(savePicture(threeBands(), "photo.png")));
    // The picture's extension gives way to .vek in the same directory; this name is later handed
    // to the new crossword document.
    EXPECT_EQ(dialog->fileName(), wxString::FromUTF8(dir.file("photo.vek")));
    EXPECT_EQ(dialog->sourceImage().GetSize(), wxSize(330, 110));
    EXPECT_EQ(dialog->fieldImage().GetSize(), wxSize(55, 55));
    struct Expected {
        int column;
        Rgb twoTone, threeTone, colour;
    };
    // With the default sliders 60 is black in both tone candidates. 128 is not below the threshold
    // of 128, so it turns white in two tones, but it lies between 85 and 170 and stays grey in
    // three. 200 is white in both, while in colour it still falls to palette entry 2, like 128.
    for (const Expected& e : {Expected{5, kBlack, kBlack, paletteColour(1)},
                              Expected{27, kWhite, kGrey, paletteColour(2)},
                              Expected{50, kWhite, kWhite, paletteColour(2)}}) {
        EXPECT_EQ(pixel(dialog->twoToneImage(), e.column, 20), e.twoTone) << e.column;
        EXPECT_EQ(pixel(dialog->threeToneImage(), e.column, 20), e.threeTone) << e.column;
        EXPECT_EQ(pixel(dialog->colourImage(), e.column, 20), e.colour) << e.column;
    }
    // 55 cells a side are shown at 4 pixels per cell.
    for (int id = Scan2VK::idPreview; id <= Scan2VK::idColour; ++id)
        EXPECT_EQ(shownSize(id), wxSize(220, 220)) << id;

    typeSize(Scan2VK::idWidth, "30");
    EXPECT_EQ(dialog->fieldImage().GetSize(), wxSize(30, 55));
    for (const wxImage* image :
         {&dialog->twoToneImage(), &dialog->threeToneImage(), &dialog->colourImage()})
        EXPECT_EQ(image->GetSize(), wxSize(30, 55));
    // The longer side sets the zoom for both: 220 / 55 = 4 pixels per cell, so 30 columns take 120
    // pixels and 55 rows take 220.
    for (int id = Scan2VK::idPreview; id <= Scan2VK::idColour; ++id)
        EXPECT_EQ(shownSize(id), wxSize(120, 220)) << id;

    // Only the two-tone candidate follows the threshold.
    const wxImage threeTone = dialog->threeToneImage(), colour = dialog->colourImage();
    // The dark band's 60 is no longer below the threshold, so it turns white. Column 2 is safely
    // inside that band, which covers columns 0..9 at 30 cells.
    moveSlider(Scan2VK::idThreshold, 50);
    EXPECT_EQ(pixel(dialog->twoToneImage(), 2, 20), kWhite);
    EXPECT_TRUE(samePixels(dialog->threeToneImage(), threeTone));
    EXPECT_TRUE(samePixels(dialog->colourImage(), colour));
    // At 30 cells the middle band covers columns 10..19.
    moveSlider(Scan2VK::idDark, 129);
    // The middle band's 128 is now below the dark bound of 129 and turns black.
    EXPECT_EQ(pixel(dialog->threeToneImage(), 15, 20), kBlack);
    // The dark bound goes back first, so that the light one is tried alone and the two do not
    // cross. With the light bound at 127, the middle band's 128 lies above it and turns white.
    moveSlider(Scan2VK::idDark, 85);
    moveSlider(Scan2VK::idLight, 127);
    EXPECT_EQ(pixel(dialog->threeToneImage(), 15, 20), kWhite);
    moveSlider(Scan2VK::idRedShift, 210); // (60, 60, 60) -> (142, 60, 60): the dark red
    EXPECT_EQ(pixel(dialog->colourImage(), 2, 20), paletteColour(3));
}

TEST_F(Scan2VKTest, SizesThatCannotBeShownAreRefusedInTheDialog) {
    ASSERT_TRUE(load(savePicture(threeBands(), "photo.png")));
    typeSize(Scan2VK::idHeight, "40");
    const wxImage before = dialog->twoToneImage();
    ASSERT_EQ(before.GetSize(), wxSize(55, 40));

    // 221 is one past the limit. 65586 is 65536 + 50 and would pass for 50 if it were cut to 16
    // bits; the last number does not fit in 64 bits. Each must be refused by its full value,
    // leaving the candidates at 55 x 40.
    for (const char* width : {"221", "65586", "99999999999999999999"}) {
        typeSize(Scan2VK::idWidth, width);
        EXPECT_NE(dialog->sizeMessage().Find("220"), wxNOT_FOUND) << width;
        EXPECT_TRUE(samePixels(dialog->twoToneImage(), before)) << width;
    }
    EXPECT_TRUE(dialogs.shown.empty()); // no box for a keystroke

    typeSize(Scan2VK::idWidth, "220");
    EXPECT_TRUE(dialog->sizeMessage().empty());
    EXPECT_EQ(dialog->twoToneImage().GetSize(), wxSize(220, 40));
    EXPECT_EQ(shownSize(Scan2VK::idTwoTone), wxSize(220, 40)); // one pixel per cell

    // A side still being typed leaves everything as it was.
    for (const char* width : {"", "1", "10", "-30", "abc"}) {
        // None of these draws a message: too small a number, such as 10, counts as unfinished
        // typing just like an empty field or letters. The candidates stay at the last accepted 220
        // x 40.
        typeSize(Scan2VK::idWidth, width);
        EXPECT_TRUE(dialog->sizeMessage().empty()) << width;
        EXPECT_EQ(dialog->twoToneImage().GetSize(), wxSize(220, 40)) << width;
    }
    // A height without a number repeats the width.
    typeSize(Scan2VK::idWidth, "25");
    // The two fields differ here: an empty width left everything alone above, while an empty
    // height makes a square, 25 x 25.
    typeSize(Scan2VK::idHeight, "");
    EXPECT_EQ(dialog->twoToneImage().GetSize(), wxSize(25, 25));
}

// Typing "300" passes through "30": the candidates of 30 must not be chosen
// once the text says 300.
TEST_F(Scan2VKTest, CandidatesOfAnEarlierSizeCannotBeChosenWhileTheSizeIsRefused) {
    ASSERT_TRUE(load(savePicture(threeBands(), "photo.png")));
    // The event goes to the dialog itself and not through the button. A disabled button would
    // swallow a real click, so this shows that the handler refuses the choice on its own as well.
    const auto click = [&](int id) {
        wxCommandEvent event(wxEVT_BUTTON, id);
        event.SetEventObject(control<wxBitmapButton>(id));
        dialog->GetEventHandler()->ProcessEvent(event);
    };
    // "30" is accepted on the way and makes candidates; "300" is then refused and those images
    // remain, no longer matching the text.
    for (const char* typed : {"3", "30", "300"})
        typeSize(Scan2VK::idWidth, typed);
    EXPECT_FALSE(dialog->sizeMessage().empty());
    for (int id : {Scan2VK::idTwoTone, Scan2VK::idThreeTone, Scan2VK::idColour}) {
        EXPECT_FALSE(control<wxBitmapButton>(id)->IsEnabled()) << id;
        click(id);
    }
    EXPECT_EQ(dialog->chosenVariant(), Scan2VK::kNotChosen);
    // Refusing the size does not move the mark; the candidate that was framed stays framed and can
    // be chosen again once the size is good.
    EXPECT_EQ(dialog->markedVariant(), Scan2VK::idTwoTone);
    EXPECT_FALSE(control<wxButton>(wxID_OK)->IsEnabled());

    // A side still being typed does not describe the candidates either.
    typeSize(Scan2VK::idWidth, "");
    EXPECT_FALSE(control<wxBitmapButton>(Scan2VK::idColour)->IsEnabled());

    typeSize(Scan2VK::idWidth, "30");
    EXPECT_TRUE(control<wxBitmapButton>(Scan2VK::idColour)->IsEnabled());
    EXPECT_TRUE(control<wxButton>(wxID_OK)->IsEnabled());
    EXPECT_EQ(dialog->GetEscapeId(), wxID_CANCEL); // Escape leaves without a candidate
}

TEST_F(Scan2VKTest, PictureThatCannotBeReadLeavesTheDialogAsItWas) {
    ASSERT_TRUE(load(savePicture(threeBands(), "photo.png")));
    const wxImage twoTone = dialog->twoToneImage();
    const wxString fileName = dialog->fileName();

    // The four ways to fail: not a picture, an empty file, a cut one and a missing one. The 60
    // bytes kept of the PNG cover its signature and size header (33 bytes), so the size can still
    // be read and the damage lies after it.
    const std::string broken[] = {
        dir.write("broken.png", "not a picture at all"),
        dir.write("empty.jpg", ""),
        dir.write("cut.png", TempDir::read(dir.file("photo.png")).substr(0, 60)),
        dir.file("missing.png"),
    };
    for (const std::string& path : broken) {
        // Emptied for each path, since exactly one message box is expected per failure.
        dialogs.shown.clear();
        EXPECT_FALSE(load(path)) << path;
        ASSERT_EQ(dialogs.shown.size(), 1u) << path;
        EXPECT_NE(dialogs.lastMessage().find(std::filesystem::path(path).filename().string()),
                  std::string::npos)
            << dialogs.lastMessage();
        EXPECT_EQ(dialog->fileName(), fileName);
        EXPECT_EQ(dialog->sourceImage().GetSize(), wxSize(330, 110));
        EXPECT_TRUE(samePixels(dialog->twoToneImage(), twoTone));
    }
}

// Decoded at three bytes a pixel, 20000 x 20000 would take 1.2 GB, so the refusal has to come from
// the size in the header. The string is built with its length of 33 because it holds zero bytes,
// which would otherwise end it early.
TEST_F(Scan2VKTest, PictureTooLargeForMemoryIsRefusedBeforeDecoding) {
    ASSERT_TRUE(load(savePicture(threeBands(), "photo.png")));
    // A PNG header declaring 20000 x 20000 pixels.
    const std::string huge = std::string("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\x4e\x20\0\0\x4e\x20"
                                         "\x08\x02\0\0\0\0\0\0\0",
                                         33);
    EXPECT_FALSE(load(dir.write("bomb.png", huge)));
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_NE(dialogs.lastMessage().find("bomb.png"), std::string::npos);
    EXPECT_NE(dialogs.lastMessage().find("20000 x 20000"), std::string::npos)
        << dialogs.lastMessage();
    EXPECT_EQ(dialog->fileName(), wxString::FromUTF8(dir.file("photo.vek")));
}

TEST_F(Scan2VKTest, ReadsTheCommonPictureFormats) {
    const std::pair<const char*, wxBitmapType> formats[] = {
        {"photo.png", wxBITMAP_TYPE_PNG},  {"photo.jpg", wxBITMAP_TYPE_JPEG},
        {"photo.bmp", wxBITMAP_TYPE_BMP},  {"photo.gif", wxBITMAP_TYPE_GIF},
        {"photo.tif", wxBITMAP_TYPE_TIFF},
    };
    for (const auto& [name, type] : formats) {
        ASSERT_TRUE(load(savePicture(threeBands(), name, type))) << name;
        EXPECT_EQ(dialog->fileName(), wxString::FromUTF8(dir.file("photo.vek")));
        EXPECT_EQ(dialog->sourceImage().GetSize(), wxSize(330, 110)) << name;
        // The samples sit well inside the outer bands, and 60 and 200 are far from the bounds 85
        // and 170, so the small colour changes of a lossy format such as JPEG do not alter the
        // tones.
        EXPECT_EQ(pixel(dialog->threeToneImage(), 5, 5), kBlack) << name;
        EXPECT_EQ(pixel(dialog->threeToneImage(), 50, 5), kWhite) << name;
    }
}

TEST_F(Scan2VKTest, CandidatesKeepThePicturesTransparency) {
    wxImage picture = threeBands();
    // Without a mask, InitAlpha() starts with opaque pixels, so the loop has to write the
    // transparent half only.
    picture.InitAlpha();
    for (int y = 0; y < 55; ++y)
        for (int x = 0; x < 330; ++x)
            picture.SetAlpha(x, y, 0); // the top half transparent
    ASSERT_TRUE(load(savePicture(picture, "see-through.png")));
    // At 55 rows a cell is two pixels high, so the transparent pixel rows 0..54 fill cell rows
    // 0..26 and half of row 27. Rows 5 and 50 are clear of that border on either side.
    for (const wxImage* image :
         {&dialog->twoToneImage(), &dialog->threeToneImage(), &dialog->colourImage()}) {
        ASSERT_TRUE(image->HasAlpha());
        EXPECT_EQ(image->GetAlpha(10, 5), 0);
        EXPECT_EQ(image->GetAlpha(10, 50), 255);
        // What is transparent is the white paper it lies on, whatever colour
        // the file stores under it (black here), and becomes background.
        EXPECT_EQ(pixel(*image, 10, 5), kWhite);
        EXPECT_EQ(pixel(*image, 10, 50), kBlack);
    }
}

TEST_F(Scan2VKTest, MaskedTransparencyBecomesPerPixel) {
    // A GIF whose left half is transparent: the toolkit loads it as a mask colour.
    wxImage indexed = withPalette(bands(40, 20, {{255, 0, 255}, {255, 255, 255}}));
    // The mask colour is read back from the image after it got its palette, so it is sure to match
    // the pixels of the left half.
    indexed.SetMaskColour(indexed.GetRed(0, 0), indexed.GetGreen(0, 0), indexed.GetBlue(0, 0));
    const std::string path = dir.file("masked.gif");
    ASSERT_TRUE(indexed.SaveFile(wxString::FromUTF8(path), wxBITMAP_TYPE_GIF));
    // Checks the premise: if wxWidgets did not load the file with a mask, the rest would prove
    // nothing about turning a mask into alpha.
    ASSERT_TRUE(wxImage(wxString::FromUTF8(path)).HasMask());

    ASSERT_TRUE(load(path));
    typeSize(Scan2VK::idWidth, "20");
    typeSize(Scan2VK::idHeight, "20");
    // Cells are two pixels wide at this size, so columns 0..9 come from the transparent half and
    // 10..19 from the opaque one.
    for (const wxImage* image : {&dialog->fieldImage(), &dialog->twoToneImage(),
                                 &dialog->threeToneImage(), &dialog->colourImage()}) {
        EXPECT_FALSE(image->HasMask());
        ASSERT_TRUE(image->HasAlpha());
        EXPECT_EQ(image->GetAlpha(2, 10), 0);
        EXPECT_EQ(image->GetAlpha(17, 10), 255);
    }
    EXPECT_EQ(pixel(dialog->twoToneImage(), 17, 10), kWhite);
}

// The id alone reaches the handler here, and with no picture loaded it must neither record a
// choice nor try to end a dialog that is not modal.
TEST_F(Scan2VKTest, CandidateButtonsDoNothingBeforeAPictureIsLoaded) {
    wxCommandEvent click(wxEVT_BUTTON, Scan2VK::idThreeTone);
    dialog->GetEventHandler()->ProcessEvent(click);
    EXPECT_EQ(dialog->chosenVariant(), 3);
    EXPECT_FALSE(dialog->IsModal());
}

TEST_F(Scan2VKTest, CancelledFileDialogChangesNothing) {
    ASSERT_TRUE(load(savePicture(threeBands(), "photo.png")));
    wxString message, wildcard;
    long style = 0;
    // A queued answer is called with the dialog about to be shown, and its return value stands as
    // that dialog's result without a window appearing. It runs inside the ProcessEvent() call
    // below, so the captured texts are ready when that returns.
    dialogs.answers.push_back([&](wxDialog* shown) {
        if (auto* files = dynamic_cast<wxFileDialog*>(shown)) {
            message = files->GetMessage();
            wildcard = files->GetWildcard();
            style = files->GetWindowStyle();
        }
        return wxID_CANCEL;
    });
    wxCommandEvent click(wxEVT_BUTTON, Scan2VK::idLoad);
    dialog->GetEventHandler()->ProcessEvent(click);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(message, L"Открыть рисунок");
    EXPECT_EQ(wildcard, L"Все файлы (*.*)|*.*");
    EXPECT_TRUE(style & wxFD_OPEN);
    EXPECT_TRUE(style & wxFD_FILE_MUST_EXIST);
    EXPECT_EQ(dialog->fileName(), wxString::FromUTF8(dir.file("photo.vek")));
}

// The author types a size and drags a slider with the real mouse and keys.
TEST_F(Scan2VKTest, TypingAndSlidingUpdateTheCandidatesLive) {
    ASSERT_TRUE(load(savePicture(threeBands(), "photo.png")));
    dialog->Show();
    ASSERT_TRUE(waitUntil([&] { return dialog->IsShownOnScreen(); }));
    wxUIActionSimulator sim;

    auto* width = control<wxTextCtrl>(Scan2VK::idWidth);
    width->SetFocus();
    // With the old text selected, the typed digits replace it instead of joining the 55 already
    // there.
    width->SelectAll();
    // Simulated keys go to whatever window has the focus, so typing before the focus has arrived
    // would send them elsewhere.
    ASSERT_TRUE(waitUntil([&] { return width->HasFocus(); }));
    sim.Text("30");
    EXPECT_TRUE(waitUntil([&] { return dialog->twoToneImage().GetWidth() == 30; }))
        << width->GetValue();

    auto* threshold = control<wxSlider>(Scan2VK::idThreshold);
    const wxRect track = threshold->GetScreenRect();
    // The thumb starts near the middle at 128; a click an eighth of the way down the track is well
    // clear of it and moves it.
    sim.MouseMove(track.GetLeft() + track.GetWidth() / 2, track.GetTop() + track.GetHeight() / 8);
    sim.MouseClick();
    ASSERT_TRUE(waitUntil([&] { return threshold->GetValue() != 128; }));
    processEvents();
    // How far a click moves a slider depends on the platform, so the test reads the value it
    // reached and converts the source with it. The other settings keep their defaults, which is
    // enough because the two-tone candidate follows the threshold alone.
    ConversionSettings expected;
    expected.threshold = threshold->GetValue();
    const wxImage& source = dialog->sourceImage();
    const ConvertedPicture converted =
        convertPicture({source.GetData(), source.GetWidth(), source.GetHeight()}, 30, 55, expected);
    const wxImage& twoTone = dialog->twoToneImage();
    EXPECT_TRUE(std::equal(converted.twoTone.begin(), converted.twoTone.end(), twoTone.GetData()))
        << "threshold " << expected.threshold;
    dialog->Hide();
}

// As the frame's import command uses it, with the real mouse: a click on a
// candidate chooses it and frames it, the dialog stays; "ОК" imports it.
TEST_F(Scan2VKTest, AClickChoosesACandidateAndOKImportsIt) {
    const std::string path = savePicture(threeBands(), "photo.png");
    bool stayedAfterTheClick = false;
    wxColour framed, unframed;
    // ShowModal() blocks, so the steps are queued beforehand: the answer posts them with
    // CallAfter(), and they run in the dialog's own modal loop once it is up.
    dialogs.answers.push_back([&](wxDialog* shown) {
        shown->CallAfter([&] {
            ASSERT_TRUE(load(path));
            // The condition is tested before each click, so nothing is clicked again once it
            // holds, and the position is taken anew on every attempt because the window may have
            // moved. After five tries of up to two seconds each the last state is returned.
            const auto clickOn = [&](wxWindow& target, const std::function<bool()>& done) {
                // The window may still be settling after the load re-centred
                // it; click again until the click lands.
                for (int attempt = 0; attempt < 5 && !done(); ++attempt) {
                    processEvents();
                    const wxRect area = target.GetScreenRect();
                    wxUIActionSimulator sim;
                    sim.MouseMove(area.GetLeft() + area.GetWidth() / 2,
                                  area.GetTop() + area.GetHeight() / 2);
                    sim.MouseClick();
                    waitUntil(done, std::chrono::seconds(2));
                }
                return done();
            };
            auto* button = control<wxBitmapButton>(Scan2VK::idThreeTone);
            // ADD_FAILURE() does not leave the function, and a dialog left open would keep
            // ShowModal() from returning. Each failed step therefore ends the dialog itself.
            if (!waitUntil([&] { return button->IsShownOnScreen(); }) || !clickOn(*button, [&] {
                    return dialog->markedVariant() == Scan2VK::idThreeTone;
                })) {
                ADD_FAILURE() << "the click on the candidate never arrived";
                dialog->EndModal(wxID_CANCEL);
                return;
            }
            // These values are noted while the dialog is open and compared after it has closed.
            // The frame around a candidate is the background of the button's parent window.
            stayedAfterTheClick = dialog->IsModal();
            framed = button->GetParent()->GetBackgroundColour();
            unframed =
                control<wxBitmapButton>(Scan2VK::idColour)->GetParent()->GetBackgroundColour();
            if (!clickOn(*control<wxButton>(wxID_OK), [&] { return !dialog->IsModal(); })) {
                ADD_FAILURE() << "the click on OK never arrived";
                dialog->EndModal(wxID_CANCEL);
            }
        });
        return wxID_NONE; // show it for real
    });
    ASSERT_EQ(dialog->ShowModal(), wxID_OK);
    EXPECT_TRUE(stayedAfterTheClick); // no import on the first click
    EXPECT_NE(framed, unframed);
    EXPECT_EQ(dialog->chosenVariant(), 5);
    EXPECT_TRUE(samePixels(dialog->chosenImage(), dialog->threeToneImage()));
    EXPECT_EQ(dialog->fileName(), wxString::FromUTF8(dir.file("photo.vek")));

    // The new crossword: black, grey and white bands become colours 1, 2, 0.
    Vek2Doc* doc = createPictureDocument(docManager(), dialog->fileName(), dialog->chosenImage());
    ASSERT_NE(doc, nullptr);
    const Crossword& field = doc->crossword();
    ASSERT_EQ(field.sizex(), 55);
    ASSERT_EQ(field.sizey(), 55);
    // Rows 0, 9, 18 and so on up to 54 include the first and the last, and the columns are the
    // same band samples as in the candidates.
    for (int y = 0; y < 55; y += 9) {
        EXPECT_EQ(field.cell(5, y), 1);
        EXPECT_EQ(field.cell(27, y), 2);
        EXPECT_EQ(field.cell(50, y), 0);
    }
    EXPECT_EQ(title(), "photo.vek -- Vek2 23.04");
    // The document starts unmodified yet not saved: it already has the name photo.vek, but no such
    // file has been written.
    EXPECT_FALSE(doc->IsModified());
    EXPECT_FALSE(doc->GetDocumentSaved());
}

// Each slider says what it tunes, right above it.
TEST_F(Scan2VKTest, EverySliderHasItsNameAboveIt) {
    const char* names[6] = {"Порог", "Тёмное", "Светлое", "Красный", "Зелёный", "Синий"};
    for (int i = 0; i < 6; ++i) {
        const wxRect slider = control<wxSlider>(Scan2VK::idThreshold + i)->GetRect();
        const wxStaticText* found = nullptr;
        // Labels are found by their text, as they are compared with the slider by position only.
        for (wxWindow* child : dialog->GetChildren())
            if (auto* label = dynamic_cast<wxStaticText*>(child);
                label && std::string(label->GetLabel().utf8_str()) == names[i])
                found = label;
        ASSERT_NE(found, nullptr) << names[i];
        const wxRect label = found->GetRect();
        // The label must end at or above the slider's top, with a gap of less than three label
        // heights, and the two must overlap horizontally. A 15 pixel label, for instance, has to
        // end within 45 pixels of the slider.
        EXPECT_LE(label.GetBottom(), slider.GetTop()) << names[i];
        EXPECT_GT(label.GetBottom(), slider.GetTop() - 3 * label.height) << names[i];
        EXPECT_LT(label.GetLeft(), slider.GetRight()) << names[i];
        EXPECT_GT(label.GetRight(), slider.GetLeft()) << names[i];
    }
}

// The other side follows the picture's proportions while the box is
// checked; typed and clicked for real.
TEST_F(Scan2VKTest, TheOtherSideFollowsThePicturesProportions) {
    dialog->Destroy();
    dialog = new Scan2VK(&frame(), wxID_ANY, L"Импортировать картинку");
    ASSERT_TRUE(load(savePicture(threeBands(), "photo.png"))); // 330 x 110
    // The height is worked out from the width: 55 * 110 / 330 = 18.3, rounded to 18, and it is
    // written back into its field as well.
    EXPECT_EQ(dialog->twoToneImage().GetSize(), wxSize(55, 18));
    EXPECT_EQ(control<wxTextCtrl>(Scan2VK::idHeight)->GetValue(), "18");

    dialog->Show();
    ASSERT_TRUE(waitUntil([&] { return dialog->IsShownOnScreen(); }));
    wxUIActionSimulator sim;
    // Types as the author does, so the dialog also sees the first digit alone before the number is
    // complete. The events are drained at the end to let the other field catch up before it is
    // read.
    const auto typeInto = [&](int id, const char* typed) {
        auto* field = control<wxTextCtrl>(id);
        field->SetFocus();
        field->SelectAll();
        EXPECT_TRUE(waitUntil([&] { return field->HasFocus(); }));
        sim.Text(typed);
        EXPECT_TRUE(waitUntil([&] { return field->GetValue() == typed; })) << field->GetValue();
        processEvents();
    };
    typeInto(Scan2VK::idWidth, "60");
    EXPECT_EQ(control<wxTextCtrl>(Scan2VK::idHeight)->GetValue(), "20");
    EXPECT_EQ(dialog->twoToneImage().GetSize(), wxSize(60, 20));
    // The side typed last leads: a height of 40 makes the width 40 * 3 = 120.
    typeInto(Scan2VK::idHeight, "40");
    EXPECT_EQ(control<wxTextCtrl>(Scan2VK::idWidth)->GetValue(), "120");
    EXPECT_EQ(dialog->twoToneImage().GetSize(), wxSize(120, 40));

    // Unlocked, each side is the author's.
    auto* lock = control<wxCheckBox>(Scan2VK::idKeepProportions);
    const wxRect box = lock->GetScreenRect();
    // Aims near the left end of the control, where the check mark is, at half its height.
    sim.MouseMove(box.GetLeft() + 8, box.GetTop() + box.GetHeight() / 2);
    sim.MouseClick();
    ASSERT_TRUE(waitUntil([&] { return !lock->GetValue(); }));
    typeInto(Scan2VK::idWidth, "50");
    EXPECT_EQ(control<wxTextCtrl>(Scan2VK::idHeight)->GetValue(), "40");
    EXPECT_EQ(dialog->twoToneImage().GetSize(), wxSize(50, 40));
    // Locked again, the height follows the width as it stands.
    sim.MouseClick();
    ASSERT_TRUE(waitUntil([&] { return lock->GetValue(); }));
    processEvents();
    // 50 * 110 / 330 = 16.7 gives 17, so the side is rounded to the nearest cell and not cut. The
    // 40 typed earlier is lost, because the width leads when the lock returns.
    EXPECT_EQ(control<wxTextCtrl>(Scan2VK::idHeight)->GetValue(), "17");
    EXPECT_EQ(dialog->twoToneImage().GetSize(), wxSize(50, 17));
    dialog->Hide();
}

TEST_F(Scan2VKTest, APictureLoadsAtTheWidthLastUsedWithinWhatTheDialogShows) {
    ImportSetup last;
    last.width = 80;
    last.height = 80;
    dialog->Destroy();
    dialog = new Scan2VK(&frame(), wxID_ANY, L"Импортировать картинку", last);
    ASSERT_TRUE(load(savePicture(bands(90, 60, {kDark, kLight}), "wide.png")));
    // The remembered height of 80 gives way to the picture's proportions: 80 * 60 / 90 = 53.3, so
    // 53.
    EXPECT_EQ(dialog->twoToneImage().GetSize(), wxSize(80, 53));
    // A tall picture at 80 cells wide would be 800 high: it gets the
    // longest side shown.
    ASSERT_TRUE(load(savePicture(bands(10, 100, {kDark, kLight}), "tall.png")));
    // The height is cut to 220 and the width follows from it, 220 * 10 / 100 = 22. A size fitted
    // while loading is not a refusal, so no message appears.
    EXPECT_EQ(dialog->twoToneImage().GetSize(), wxSize(22, 220));
    EXPECT_TRUE(dialog->sizeMessage().empty());
}

TEST_F(Scan2VKTest, TheSettingsAsTheyStandAreKeptForTheNextImport) {
    ImportSetup last;
    last.width = 40;
    last.height = 30;
    // Six different values, so that two sliders mixed up on the way in or out would show.
    last.sliders = {10, 20, 30, 40, 50, 60};
    last.variant = ImportVariant::colour;
    dialog->Destroy();
    dialog = new Scan2VK(&frame(), wxID_ANY, L"Импортировать картинку", last);
    // With no picture loaded there are no proportions to keep, so both remembered sides appear as
    // they were given.
    EXPECT_EQ(control<wxTextCtrl>(Scan2VK::idWidth)->GetValue(), "40");
    EXPECT_EQ(control<wxTextCtrl>(Scan2VK::idHeight)->GetValue(), "30");
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(control<wxSlider>(Scan2VK::idThreshold + i)->GetValue(), 10 * (i + 1));
    EXPECT_EQ(dialog->markedVariant(), Scan2VK::idColour);

    ASSERT_TRUE(load(savePicture(threeBands(), "photo.png")));
    moveSlider(Scan2VK::idLight, 200);
    wxCommandEvent click(wxEVT_BUTTON, Scan2VK::idThreeTone);
    dialog->GetEventHandler()->ProcessEvent(click);
    typeSize(Scan2VK::idWidth, "300"); // refused: the last accepted size is kept
    const ImportSetup kept = dialog->setup();
    EXPECT_EQ(kept.width, 40);
    // The size comes from the last accepted candidates and not from the text "300", while the
    // sliders and the variant are those of the moment: 200 is in the third place and the mark has
    // moved to three-tone.
    EXPECT_EQ(kept.height, 13); // 330 x 110 at 40 cells wide
    EXPECT_TRUE(kept.keepProportions);
    EXPECT_EQ(kept.sliders, (std::array<int, 6>{10, 20, 200, 40, 50, 60}));
    EXPECT_EQ(kept.variant, ImportVariant::threeTone);
}

TEST_F(Scan2VKTest, TheCandidatesAreMadePublishableWithTheirCounts) {
    ASSERT_TRUE(load(std::string(VEK2_TEST_IMAGES) + "joystick.png"));
    typeSize(Scan2VK::idWidth, "20");
    typeSize(Scan2VK::idHeight, "20");
    EXPECT_TRUE(dialog->publishableNote().empty());
    // Copies taken before the search, to tell afterwards which candidates it changed.
    const wxImage plain[3] = {dialog->twoToneImage(), dialog->threeToneImage(),
                              dialog->colourImage()};
    auto* button = control<wxButton>(Scan2VK::idPublishable);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->GetLabel(), L"Сделать публикуемым");
    wxCommandEvent click(wxEVT_BUTTON, Scan2VK::idPublishable);
    click.SetEventObject(button);
    // The click handler returns while the search is still running, so the button must already
    // offer to stop it.
    button->GetEventHandler()->ProcessEvent(click);
    // The search runs off the window's thread, which stays free meanwhile.
    EXPECT_TRUE(dialog->publishableSearching());
    EXPECT_EQ(button->GetLabel(), L"Остановить поиск");
    ASSERT_TRUE(
        waitUntil([&] { return !dialog->publishableSearching(); }, std::chrono::seconds(60)));
    EXPECT_EQ(button->GetLabel(), L"Сделать публикуемым");

    const std::string note(dialog->publishableNote().utf8_str());
    const char* names[3] = {"Двухцветный: ", "Трёхцветный: ", "Цветной: "};
    const wxImage* made[3] = {&dialog->twoToneImage(), &dialog->threeToneImage(),
                              &dialog->colourImage()};
    std::size_t at = 0;
    for (int i = 0; i < 3; ++i) {
        // Each search starts after the previous name, so the three lines must come in the order of
        // the candidates.
        const std::size_t line = note.find(names[i], at);
        ASSERT_NE(line, std::string::npos) << note;
        at = line + 1;
        const std::string rest = note.substr(line + std::string(names[i]).size());
        ASSERT_TRUE(rest.rfind("Измен", 0) == 0 || rest.rfind("уже публикуемый", 0) == 0) << rest;
        // What the candidate shows now is solved by line logic alone.
        std::vector<std::uint8_t> cells;
        // The candidate is an image, so each pixel is turned back into a palette index to get the
        // cells from which the puzzle's clues are made.
        for (int y = 0; y < 20; ++y)
            for (int x = 0; x < 20; ++x)
                cells.push_back(nearestPaletteIndex(static_cast<std::uint32_t>(colourRef(
                    Rgb{made[i]->GetRed(x, y), made[i]->GetGreen(x, y), made[i]->GetBlue(x, y)}))));
        const Puzzle p = puzzleOfPicture(20, 20, cells);
        SolveGrid grid(p.columns, p.rows, p.picture);
        grid.solve(nullptr, false, false);
        EXPECT_EQ(std::count_if(grid.cells().begin(), grid.cells().end(), isUnknown), 0) << i;
        // The note must agree with the pixels both ways: a candidate reported as already
        // publishable is unchanged, and one reported as changed does differ from its copy.
        EXPECT_EQ(rest.rfind("уже", 0) == 0, samePixels(*made[i], plain[i])) << i;
    }
    // Any change of the settings shows the plain candidates again.
    moveSlider(Scan2VK::idThreshold, 127);
    // The slider ends where it began, so the plain images can be compared exactly. Passing through
    // 127 is already enough to discard the search's result.
    moveSlider(Scan2VK::idThreshold, 128);
    EXPECT_TRUE(dialog->publishableNote().empty());
    EXPECT_TRUE(samePixels(dialog->twoToneImage(), plain[0]));
}

// The search's button stops it while it runs: what was found stands; a
// change of the settings drops a search, and its answer never comes.
TEST_F(Scan2VKTest, ThePublishableSearchStopsOrIsDroppedByAChange) {
    ASSERT_TRUE(load(std::string(VEK2_TEST_IMAGES) + "joystick.png"));
    typeSize(Scan2VK::idWidth, "40");
    typeSize(Scan2VK::idHeight, "40");
    auto* button = control<wxButton>(Scan2VK::idPublishable);
    const auto click = [&] {
        wxCommandEvent event(wxEVT_BUTTON, Scan2VK::idPublishable);
        event.SetEventObject(button);
        button->GetEventHandler()->ProcessEvent(event);
    };
    click();
    ASSERT_TRUE(dialog->publishableSearching());
    click(); // Остановить поиск
    // A stop is a request: the search ends on its own thread a little later, so the test waits for
    // it. Its note still appears, covering what was found up to then.
    ASSERT_TRUE(
        waitUntil([&] { return !dialog->publishableSearching(); }, std::chrono::seconds(10)));
    EXPECT_NE(dialog->publishableNote().Find(L"Двухцветный: "), wxNOT_FOUND);

    const wxImage plain = dialog->twoToneImage();
    moveSlider(Scan2VK::idThreshold, 127);
    click();
    ASSERT_TRUE(dialog->publishableSearching());
    // Unlike a stop, a change of the settings ends the search at once from the dialog's point of
    // view, so there is no waiting before the check.
    moveSlider(Scan2VK::idThreshold, 128);
    EXPECT_FALSE(dialog->publishableSearching());
    EXPECT_TRUE(dialog->publishableNote().empty());
    // Gives an answer still on its way the chance to arrive; it must not fill in a note for
    // settings that no longer hold.
    processEvents();
    EXPECT_TRUE(dialog->publishableNote().empty());
}

// The dialog has no OK or cancel button: Escape leaves it without a
// candidate, and Enter chooses the candidate that has or last had the focus
// (the two-tone one at first), wherever the focus is. Typed for real, in the
// dialog shown modally as the frame shows it.
class ImportDialogKeys : public Scan2VKTest {
protected:
    // Shows the dialog, puts the focus on the control `focusId` (none for
    // wxID_NONE), presses `key` and returns how the dialog ended.
    int pressIn(int focusId, int key) {
        // Queued before ShowModal() blocks, and run within its loop. Each step that fails ends the
        // dialog with wxID_ABORT, which is neither result the tests expect, so the caller's
        // comparison fails too and the test cannot hang.
        dialogs.answers.push_back([this, focusId, key](wxDialog* shown) {
            shown->CallAfter([this, focusId, key] {
                if (!waitUntil([&] { return dialog->IsShownOnScreen(); })) {
                    ADD_FAILURE() << "the dialog never showed";
                    dialog->EndModal(wxID_ABORT);
                    return;
                }
                if (focusId != wxID_NONE) {
                    wxWindow* target = dialog->FindWindow(focusId);
                    target->SetFocus();
                    if (!waitUntil([&] { return target->HasFocus(); })) {
                        ADD_FAILURE() << "control " << focusId << " never got the focus";
                        dialog->EndModal(wxID_ABORT);
                        return;
                    }
                }
                wxUIActionSimulator().Char(key);
                if (!waitUntil([&] { return !dialog->IsModal(); })) {
                    ADD_FAILURE() << "key " << key << " in control " << focusId
                                  << " left the dialog open";
                    dialog->EndModal(wxID_ABORT);
                }
            });
            return wxID_NONE; // shown for real
        });
        // The same dialog can be shown again after it has closed, which lets the tests try several
        // controls on one loaded picture.
        return dialog->ShowModal();
    }
};

TEST_F(ImportDialogKeys, EscapeCancelsWhateverHasTheFocus) {
    ASSERT_TRUE(load(savePicture(threeBands(), "photo.png")));
    // The focus goes through buttons, text fields and sliders, since each kind of control may
    // treat the key in its own way before the dialog sees it. The choice is checked each time, as
    // the dialog is reused.
    for (int focus :
         {int(Scan2VK::idLoad), int(Scan2VK::idWidth), int(Scan2VK::idHeight),
          int(Scan2VK::idThreeTone), int(Scan2VK::idThreshold), int(Scan2VK::idBlueShift)}) {
        EXPECT_EQ(pressIn(focus, WXK_ESCAPE), wxID_CANCEL) << focus;
        EXPECT_EQ(dialog->chosenVariant(), Scan2VK::kNotChosen) << focus;
    }
}

// Enter imports the candidate chosen, wherever the focus is: the two-tone
// one at first, the one clicked afterwards.
TEST_F(ImportDialogKeys, EnterImportsTheChosenCandidateWhateverHasTheFocus) {
    ASSERT_TRUE(load(savePicture(threeBands(), "photo.png")));
    // Nothing has been clicked yet, so Enter takes the two-tone candidate that is marked from the
    // start.
    EXPECT_EQ(pressIn(Scan2VK::idWidth, WXK_RETURN), wxID_OK);
    EXPECT_EQ(dialog->chosenVariant(), Scan2VK::idTwoTone);
    wxCommandEvent click(wxEVT_BUTTON, Scan2VK::idColour);
    dialog->GetEventHandler()->ProcessEvent(click);
    // Enter would normally press a focused button. On the load button it must not open the file
    // chooser, and on the three-tone button it must not choose that one: the colour candidate
    // clicked before is imported.
    for (int focus : {int(Scan2VK::idLoad), int(Scan2VK::idHeight), int(Scan2VK::idThreeTone),
                      int(Scan2VK::idThreshold), int(Scan2VK::idKeepProportions)}) {
        EXPECT_EQ(pressIn(focus, WXK_RETURN), wxID_OK) << focus;
        EXPECT_EQ(dialog->chosenVariant(), Scan2VK::idColour) << focus;
    }
    EXPECT_TRUE(samePixels(dialog->chosenImage(), dialog->colourImage()));
}

// Before a picture is loaded, or while the typed size is refused, there is
// nothing to choose: Enter leaves the dialog open and Escape still cancels.
TEST_F(ImportDialogKeys, EnterChoosesNothingWhileNoCandidateCanBeChosen) {
    // Both keys are sent in a row, and the result tells which one closed the dialog: had Enter
    // been accepted, ShowModal() would return wxID_OK and not wxID_CANCEL.
    const auto enterThenEscape = [&] {
        dialogs.answers.push_back([this](wxDialog* shown) {
            shown->CallAfter([this] {
                auto* width = control<wxTextCtrl>(Scan2VK::idWidth);
                width->SetFocus();
                if (!waitUntil([&] { return width->HasFocus(); })) {
                    ADD_FAILURE() << "the width field never got the focus";
                    dialog->EndModal(wxID_ABORT);
                    return;
                }
                wxUIActionSimulator keys;
                keys.Char(WXK_RETURN);
                keys.Char(WXK_ESCAPE);
                if (!waitUntil([&] { return !dialog->IsModal(); }))
                    dialog->EndModal(wxID_ABORT);
            });
            return wxID_NONE;
        });
        return dialog->ShowModal();
    };
    EXPECT_EQ(enterThenEscape(), wxID_CANCEL);
    EXPECT_EQ(dialog->chosenVariant(), Scan2VK::kNotChosen);

    ASSERT_TRUE(load(savePicture(threeBands(), "photo.png")));
    // Zero is taken as a size still being typed, so the candidates made at load stay but cannot be
    // chosen.
    typeSize(Scan2VK::idWidth, "0");
    ASSERT_FALSE(control<wxBitmapButton>(Scan2VK::idTwoTone)->IsEnabled());
    EXPECT_EQ(enterThenEscape(), wxID_CANCEL);
    EXPECT_EQ(dialog->chosenVariant(), Scan2VK::kNotChosen);
}

// A click of the real mouse on "Загрузить файл" opens the file chooser, whose
// filter speaks the interface language.
TEST_F(ImportDialogKeys, TheFileChoosersFilterIsInTheInterfaceLanguage) {
    wxString wildcard;
    // Two answers are queued, used in the order the dialogs open: this one lets the import dialog
    // appear for real, and the next one answers the file chooser that the click opens from within
    // it. Both must be in place before ShowModal().
    dialogs.answers.push_back([&](wxDialog* shown) {
        shown->CallAfter([&] {
            auto* load = control<wxButton>(Scan2VK::idLoad);
            if (!waitUntil([&] { return load->IsShownOnScreen(); })) {
                ADD_FAILURE() << "the dialog never showed";
                dialog->EndModal(wxID_ABORT);
                return;
            }
            processEvents();
            wxUIActionSimulator mouse;
            const wxRect area = load->GetScreenRect();
            mouse.MouseMove(area.GetLeft() + area.GetWidth() / 2,
                            area.GetTop() + area.GetHeight() / 2);
            mouse.MouseClick();
            // The second answer fills in the wildcard, which serves as the sign that the chooser
            // was reached. The import dialog is then ended in either case, so that ShowModal()
            // returns.
            if (!waitUntil([&] { return !wildcard.empty(); }))
                ADD_FAILURE() << "the click never opened the file chooser";
            dialog->EndModal(wxID_CANCEL);
        });
        return wxID_NONE;
    });
    dialogs.answers.push_back([&](wxDialog* shown) {
        if (auto* files = dynamic_cast<wxFileDialog*>(shown))
            wildcard = files->GetWildcard();
        return wxID_CANCEL;
    });
    EXPECT_EQ(dialog->ShowModal(), wxID_CANCEL);
    EXPECT_EQ(wildcard, L"Все файлы (*.*)|*.*");
}

} // namespace vek2
