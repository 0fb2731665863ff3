#pragma once
// The colour choice dialog: for every colour a picture uses, a row of nine
// radio tools chooses the palette colour it becomes, and the preview shows the
// picture in the colours chosen so far.
#include <wx/bitmap.h>
#include <wx/dialog.h>

#include <array>
#include <cstdint>
#include <vector>

class wxStaticBitmap;
class wxToolBar;

namespace vek2 {

class Vek2ImportColorsDlg : public wxDialog {
public:
    static constexpr int kFirstToolId = 1000; // tool for colour i -> j: 1000 + 9 i + j

    // colourList: entry i is -1 for an unused colour, otherwise its colourRef;
    // on return every used entry holds the palette index chosen for it and
    // entry 0 is 0. cellValues: the picture, row by row, width cells a row.
    // Both stay owned by the caller and must outlive the dialog.
    Vek2ImportColorsDlg(std::vector<std::int32_t>& colourList,
                        const std::vector<std::uint8_t>& cellValues, int width);

    static int toolId(int sourceColour, int paletteColour) {
        return kFirstToolId + 9 * sourceColour + paletteColour;
    }
    // A 20 x 20 square of the colour (colourRef form).
    static wxBitmap makeSwatch(std::int32_t colour);
    // The picture at four pixels per cell (fewer for pictures too large for
    // the screen): black, or in the colours chosen so far.
    wxBitmap makePreview(bool withColours) const;

    // The tool bar of the row of colour i; null when colour i has no row.
    wxToolBar* rowBar(int colour) const;
    wxBitmap previewBitmap() const;

private:
    void pickColour(wxCommandEvent& event);
    wxSize previewSize() const;

    std::vector<std::int32_t>& colourList_;
    const std::vector<std::uint8_t>& cellValues_;
    int width_;
    int height_;
    wxStaticBitmap* preview_ = nullptr;
    std::array<wxToolBar*, 9> rowBars_{};
};

// Shows the dialog modally for the document's colour replacement; true when
// the author confirmed the mapping left in colourList.
bool chooseColours(std::vector<std::int32_t>& colourList,
                   const std::vector<std::uint8_t>& cellValues, int width);

} // namespace vek2
