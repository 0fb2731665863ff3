/*
 * Tests the dialog that lets the user replace the colours of an imported picture by others from
 * the palette. The fixture owns the cells and a list of nine entries, and the dialog works on that
 * very list: colour values go in, palette numbers come out, and -1 marks a colour the picture does
 * not use. The tests send tool events and then read the result from the list and from the preview
 * bitmap. Since the list changes its meaning on the way, it has to be built anew before another
 * dialog is made from it.
 */
#include "gui_test.h"
#include "palette.h"
#include "test_pictures.h"
#include "vek2_import_colors_dlg.h"

#include <wx/button.h>
#include <wx/toolbar.h>

#include <memory>

namespace vek2 {

namespace {

// The colour list the document offers for the colours a picture uses.
std::vector<std::int32_t> offeredColours(const std::vector<std::uint8_t>& cells) {
    // Unused entries are -1 and not 0, because 0 is a real value: it stands for the background in
    // entry 0 and is also the colour value of black in entry 1.
    std::vector<std::int32_t> list(9, -1);
    list[0] = 0;
    for (std::uint8_t v : cells)
        if (v > 0)
            list[v] = colourRef(paletteColour(v));
    return list;
}

// wxWidgets dialogs are ended with Destroy, which lets pending events finish first; a plain delete
// by unique_ptr would not.
struct DialogCloser {
    void operator()(wxDialog* dialog) const { dialog->Destroy(); }
};
using ColoursDialog = std::unique_ptr<Vek2ImportColorsDlg, DialogCloser>;

} // namespace

class ColourChoiceTest : public GuiTest {
protected:
    // Black and yellow on white, 4 x 2.
    std::vector<std::uint8_t> cells{0, 1, 5, 5, 1, 0, 0, 5};
    // Built from cells, which therefore has to be declared before it.
    std::vector<std::int32_t> colours = offeredColours(cells);

    // The dialog writes its choices into the fixture's list, so the tests can watch colours while
    // the dialog is alive.
    ColoursDialog makeDialog(int width = 4) {
        return ColoursDialog(new Vek2ImportColorsDlg(colours, cells, width));
    }
    static void click(wxDialog& dialog, int toolId) {
        wxCommandEvent event(wxEVT_TOOL, toolId);
        dialog.GetEventHandler()->ProcessEvent(event);
    }
    static wxImage previewOf(const Vek2ImportColorsDlg& dialog) {
        return dialog.previewBitmap().ConvertToImage();
    }
};

TEST_F(ColourChoiceTest, OneRowOfNineToolsPerUsedColour) {
    // Yellow is red 255 plus green 255 * 256, which makes 65535.
    ASSERT_EQ(colours, (std::vector<std::int32_t>{0, 0, -1, -1, -1, 65535, -1, -1, -1}));
    ColoursDialog dialog = makeDialog();
    EXPECT_EQ(dialog->GetTitle(), L"Выбор цветов");
    EXPECT_FALSE(dialog->HasFlag(wxCLOSE_BOX));
    EXPECT_FALSE(dialog->HasFlag(wxSYSTEM_MENU));
    EXPECT_EQ(dynamic_cast<wxButton*>(dialog->FindWindow(wxID_OK))->GetLabel(), L"ОК");
    EXPECT_EQ(dynamic_cast<wxButton*>(dialog->FindWindow(wxID_CANCEL))->GetLabel(), L"Отмена");

    for (int i = 0; i < 9; ++i) {
        wxToolBar* bar = dialog->rowBar(i);
        if (i != 1 && i != 5) {
            EXPECT_EQ(bar, nullptr) << i;
            continue;
        }
        ASSERT_NE(bar, nullptr) << i;
        EXPECT_EQ(bar->GetToolsCount(), 9u);
        for (int j = 0; j < 9; ++j) {
            const int id = Vek2ImportColorsDlg::toolId(i, j);
            ASSERT_NE(bar->FindById(id), nullptr) << id;
            EXPECT_TRUE(bar->FindById(id)->GetKind() == wxITEM_RADIO);
            // At first tool j is pressed in row i only where both are equal: each colour starts as
            // itself.
            EXPECT_EQ(bar->GetToolState(id), i == j) << id;
        }
    }
    // Ids count from 1000 with nine to a row: 1000 + 9 * 1 + 0 and 1000 + 9 * 5 + 5.
    EXPECT_EQ(Vek2ImportColorsDlg::toolId(1, 0), 1009);
    EXPECT_EQ(Vek2ImportColorsDlg::toolId(5, 5), 1050);
    // Unchanged, every used colour maps to itself.
    EXPECT_EQ(colours, (std::vector<std::int32_t>{0, 1, -1, -1, -1, 5, -1, -1, -1}));
}

TEST_F(ColourChoiceTest, PickedColourChangesTheMappingAndThePreview) {
    ColoursDialog dialog = makeDialog();
    wxImage preview = previewOf(*dialog);
    ASSERT_EQ(preview.GetSize(), wxSize(16, 8));
    EXPECT_EQ(pixel(preview, 0, 0), paletteColour(0));
    EXPECT_EQ(pixel(preview, 4, 0), paletteColour(1));
    // At four pixels per cell (11, 3) is the last pixel of cell (2, 0) and (15, 7) that of cell
    // (3, 1), both yellow.
    EXPECT_EQ(pixel(preview, 11, 3), paletteColour(5));
    EXPECT_EQ(pixel(preview, 15, 7), paletteColour(5));

    click(*dialog, 1048); // yellow row, fourth tool: the dark red
    EXPECT_EQ(colours, (std::vector<std::int32_t>{0, 1, -1, -1, -1, 3, -1, -1, -1}));
    preview = previewOf(*dialog);
    EXPECT_EQ(pixel(preview, 11, 3), (Rgb{142, 0, 0}));
    EXPECT_EQ(pixel(preview, 15, 7), (Rgb{142, 0, 0}));
    EXPECT_EQ(pixel(preview, 4, 0), paletteColour(1));
    EXPECT_EQ(pixel(preview, 0, 0), paletteColour(0));

    click(*dialog, 1009); // black becomes white
    EXPECT_EQ(colours[1], 0);
    EXPECT_EQ(pixel(previewOf(*dialog), 4, 0), paletteColour(0));
    EXPECT_EQ(colours[0], 0);
}

// Cancel does not restore the list, so a caller has to go by the result of chooseColours and not
// by the entries.
TEST_F(ColourChoiceTest, ConfirmedOrCancelledTheListHoldsTheLastChoice) {
    for (const int result : {wxID_OK, wxID_CANCEL}) {
        // The round before left palette numbers in the list, where the dialog expects colour
        // values.
        colours = offeredColours(cells);
        dialogs.answers.push_back([&](wxDialog* shown) {
            // 1046 is 1000 + 9 * 5 + 1: yellow becomes colour 1.
            click(*shown, 1046);
            return result;
        });
        EXPECT_EQ(chooseColours(colours, cells, 4), result == wxID_OK);
        EXPECT_EQ(colours[5], 1);
        EXPECT_EQ(dialogs.shown.back().caption, "Выбор цветов");
    }
}

TEST_F(ColourChoiceTest, PreviewHasFourPixelsPerCell) {
    cells.assign(30 * 20, 0);
    colours = offeredColours(cells);
    ColoursDialog dialog = makeDialog(30);
    for (int i = 1; i < 9; ++i)
        EXPECT_EQ(dialog->rowBar(i), nullptr); // only background: no rows
    const wxImage preview = previewOf(*dialog);
    EXPECT_EQ(preview.GetSize(), wxSize(120, 80));
    EXPECT_EQ(pixel(preview, 119, 79), paletteColour(0));
    EXPECT_NE(dialog->FindWindow(wxID_OK), nullptr);
}

TEST_F(ColourChoiceTest, LargePicturesAreShownSmallerToFitTheScreen) {
    cells.assign(1000 * 400, 3);
    colours = offeredColours(cells);
    ColoursDialog dialog = makeDialog(1000);
    const wxImage preview = previewOf(*dialog);
    // Four pixels per cell would make 4000 x 1600. The preview is scaled down to 800 x 320 instead
    // and keeps the proportion of 5 to 2.
    EXPECT_EQ(preview.GetSize(), wxSize(800, 320));
    EXPECT_EQ(pixel(preview, 799, 319), paletteColour(3));
}

TEST_F(ColourChoiceTest, SwatchIsASquareOfTheColour) {
    const wxImage swatch = Vek2ImportColorsDlg::makeSwatch(65535).ConvertToImage();
    ASSERT_EQ(swatch.GetSize(), wxSize(20, 20));
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x)
            ASSERT_EQ(pixel(swatch, x, y), (Rgb{255, 255, 0})) << x << "," << y;
    // 12536832 is 191 * 65536 + 76 * 256 + 0: blue sits in the high byte and red in the low one.
    EXPECT_EQ(pixel(Vek2ImportColorsDlg::makeSwatch(12536832).ConvertToImage(), 7, 7),
              (Rgb{0, 76, 191}));
}

} // namespace vek2
