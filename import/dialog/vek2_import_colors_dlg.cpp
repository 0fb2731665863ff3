/*
 * Turns the caller's list of used colours into palette indices, in place. The constructor builds a
 * row of tools for each used colour, replaces the entry by its nearest palette index and presses
 * that tool; a click then overwrites the entry and redraws the preview from the list. List and
 * cells are held by reference, so the entries stay changed after a cancel too, and only the result
 * of chooseColours tells the two endings apart.
 */
#include "vek2_import_colors_dlg.h"

#include "palette.h"

#include <wx/button.h>
#include <wx/dcmemory.h>
#include <wx/image.h>
#include <wx/sizer.h>
#include <wx/statbmp.h>
#include <wx/toolbar.h>

#include <algorithm>

namespace vek2 {

namespace {

constexpr int kGap = 4;
constexpr int kRowGap = 8;
constexpr int kSwatchSide = 20;
constexpr int kPixelsPerCell = 4;
// Larger pictures are shown smaller so that the dialog still fits a screen.
constexpr int kPreviewMaxWidth = 800;
constexpr int kPreviewMaxHeight = 600;

// A cell value beyond the list is looked up as -1, the mark of an unused entry, so the list is not
// read past its end.
Rgb mappedColour(const std::vector<std::int32_t>& colourList, std::uint8_t value) {
    return paletteColour(value < colourList.size() ? colourList[value] : -1);
}

} // namespace

// Only whole rows count: 23 cells at width 5 give a height of 4, and the last 3 are not drawn. A
// width of zero or less gives a 0 x 0 picture and skips the division.
Vek2ImportColorsDlg::Vek2ImportColorsDlg(std::vector<std::int32_t>& colourList,
                                         const std::vector<std::uint8_t>& cellValues, int width)
    : wxDialog(nullptr, wxID_ANY, _(L"Выбор цветов"), wxDefaultPosition, wxDefaultSize, wxCAPTION,
               "dialog"),
      colourList_(colourList), cellValues_(cellValues), width_(std::max(width, 0)),
      height_(width > 0 ? static_cast<int>(cellValues.size() / static_cast<std::size_t>(width))
                        : 0) {
    if (!colourList_.empty())
        colourList_[0] = 0;

    auto* column = new wxBoxSizer(wxVERTICAL);
    column->AddSpacer(kGap);
    // Black for now, because the entries still hold colours and not palette indices. It already
    // has the final size, which the layout below is fitted to.
    preview_ = new wxStaticBitmap(this, wxID_ANY, makePreview(false));
    column->Add(preview_, 0, wxALIGN_CENTER_HORIZONTAL);
    column->AddSpacer(kGap);

    const int colours = static_cast<int>(colourList_.size());
    for (int i = 1; i < colours; ++i) {
        std::int32_t& entry = colourList_[static_cast<std::size_t>(i)];
        if (entry == -1)
            continue;
        auto* row = new wxBoxSizer(wxHORIZONTAL);
        row->Add(new wxStaticBitmap(this, wxID_ANY, makeSwatch(entry)), 0, wxEXPAND);
        row->AddSpacer(kGap);
        auto* bar = new wxToolBar(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                                  wxTB_HORIZONTAL | wxTB_FLAT | wxTB_NODIVIDER, "toolbar");
        bar->SetToolBitmapSize(wxSize(kSwatchSide, kSwatchSide));
        row->Add(bar, 1, wxEXPAND);
        // A colour beyond the array still gets its row and its tools, but rowBar returns null for
        // it.
        if (i < static_cast<int>(rowBars_.size()))
            rowBars_[static_cast<std::size_t>(i)] = bar;
        for (int j = 0; j < kPaletteColours; ++j)
            bar->AddRadioTool(toolId(i, j), "", makeSwatch(colourRef(paletteColour(j))),
                              wxNullBitmap, "", "");
        // From here on the entry is an index. The swatch at the start of the row needed the
        // original colour, so this must not move above it.
        entry = nearestPaletteIndex(static_cast<std::uint32_t>(entry));
        bar->ToggleTool(toolId(i, entry), true);
        bar->Realize();
        column->Add(row, 1, wxALIGN_CENTER_HORIZONTAL);
        column->AddSpacer(kRowGap);
    }

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(new wxButton(this, wxID_OK, _(L"ОК")), 1);
    buttons->AddSpacer(kGap);
    buttons->Add(new wxButton(this, wxID_CANCEL, _(L"Отмена")), 1);
    column->Add(buttons, 1, wxEXPAND);
    column->AddSpacer(kGap);

    auto* outer = new wxBoxSizer(wxHORIZONTAL);
    outer->AddSpacer(kGap);
    outer->Add(column, 0);
    outer->AddSpacer(kGap);
    SetSizerAndFit(outer);
    CentreOnScreen();

    preview_->SetBitmap(makePreview(true));
    // With nine entries the range is 1001 to 1081, while the tools run from 1009 to 1080 at most;
    // pickColour ignores the ids outside the rows.
    Bind(wxEVT_TOOL, &Vek2ImportColorsDlg::pickColour, this, toolId(0, 1), toolId(colours, 0));
}

wxBitmap Vek2ImportColorsDlg::makeSwatch(std::int32_t colour) {
    const Rgb rgb = fromColourRef(static_cast<std::uint32_t>(colour));
    wxBitmap swatch(kSwatchSide, kSwatchSide, wxBITMAP_SCREEN_DEPTH);
    wxMemoryDC dc(swatch);
    dc.SetBackground(wxBrush(wxColour(rgb.r, rgb.g, rgb.b), wxBRUSHSTYLE_SOLID));
    dc.Clear();
    // The DC has to let go of the bitmap before it is used elsewhere, as a bitmap can be selected
    // into one DC only.
    dc.SelectObject(wxNullBitmap);
    return swatch;
}

wxSize Vek2ImportColorsDlg::previewSize() const {
    const int width = std::max(width_, 1), height = std::max(height_, 1);
    if (width * kPixelsPerCell <= kPreviewMaxWidth && height * kPixelsPerCell <= kPreviewMaxHeight)
        return wxSize(width * kPixelsPerCell, height * kPixelsPerCell);
    // One factor for both sides keeps the proportions: 400 x 100 cells would need 1600 x 400
    // pixels, so the factor is min(2, 6) = 2 and the preview 800 x 200. A very thin picture could
    // shrink to 0, hence the minimum of 1.
    const double fit = std::min(static_cast<double>(kPreviewMaxWidth) / width,
                                static_cast<double>(kPreviewMaxHeight) / height);
    return wxSize(std::max(1, static_cast<int>(width * fit)),
                  std::max(1, static_cast<int>(height * fit)));
}

wxBitmap Vek2ImportColorsDlg::makePreview(bool withColours) const {
    const wxSize size = previewSize();
    wxImage image(size); // black
    if (withColours && width_ > 0 && height_ > 0) {
        unsigned char* out = image.GetData();
        // Nearest cell for every pixel, the same as enlarging a one pixel
        // per cell picture by nearest neighbour.
        for (int py = 0; py < size.y; ++py) {
            // The division comes before the last factor and truncates to a whole row number, which
            // width_ then turns into the index of that row's first cell. Multiplying by width_
            // first would land in the middle of rows.
            const std::size_t row =
                static_cast<std::size_t>(static_cast<std::int64_t>(py) * height_ / size.y * width_);
            for (int px = 0; px < size.x; ++px, out += 3) {
                const std::size_t cell =
                    row + static_cast<std::size_t>(static_cast<std::int64_t>(px) * width_ / size.x);
                const Rgb c = mappedColour(colourList_, cellValues_[cell]);
                out[0] = c.r;
                out[1] = c.g;
                out[2] = c.b;
            }
        }
    }
    return wxBitmap(image);
}

wxToolBar* Vek2ImportColorsDlg::rowBar(int colour) const {
    if (colour < 0 || colour >= static_cast<int>(rowBars_.size()))
        return nullptr;
    return rowBars_[static_cast<std::size_t>(colour)];
}

wxBitmap Vek2ImportColorsDlg::previewBitmap() const {
    return preview_->GetBitmap();
}

// Undoes toolId: id 1023 leaves 23, and 23 / 9 = 2 with remainder 5, so colour 2 becomes palette
// colour 5.
void Vek2ImportColorsDlg::pickColour(wxCommandEvent& event) {
    const int picked = event.GetId() - kFirstToolId;
    const std::size_t colour = static_cast<std::size_t>(picked / 9);
    if (colour == 0 || colour >= colourList_.size())
        return; // the background always stays itself
    colourList_[colour] = picked % 9;
    preview_->SetBitmap(makePreview(true));
}

bool chooseColours(std::vector<std::int32_t>& colourList,
                   const std::vector<std::uint8_t>& cellValues, int width) {
    Vek2ImportColorsDlg dialog(colourList, cellValues, width);
    return dialog.ShowModal() == wxID_OK;
}

} // namespace vek2
