#pragma once
// The clue numbers prerendered as small bitmaps with an alpha channel.
// Shaping text is by far the most expensive part of a repaint, and a field
// shows only a few distinct numbers, each in white or in black.
#include <wx/bitmap.h>
#include <wx/font.h>
#include <wx/graphics.h>

#include <map>
#include <utility>

class wxDC;

namespace vek2 {

class DigitTiles {
public:
    // Forgets every tile when the font changes.
    void setFont(const wxFont& font);
    // Sets the clue font for cells of `cell` pixels: two thirds of the cell
    // as at first, but small enough that a number of `digits` digits leaves
    // a gap to its neighbours (numbers side by side must not read as one).
    // false when no font is legible at that size.
    bool fitTo(wxDC& dc, int cell, int digits);
    const wxFont& font() const { return font_; }

    // Draws a clue number (-1: the asterisk of a hidden number) with its
    // top-left corner at (x, y) in logical units.
    void draw(wxDC& dc, int number, bool whiteText, int x, int y);
    // Width and height of the number's text in pixels.
    int width(wxDC& dc, int number);
    int height(wxDC& dc, int number);

    static wxString textOf(int number);

private:
    struct Tile {
        wxBitmap bitmap;
        wxGraphicsBitmap graphics;
        const wxGraphicsRenderer* renderer = nullptr;
    };
    Tile& tile(wxDC& dc, int number, bool whiteText);

    wxFont font_;
    std::map<std::pair<int, int>, int> fittedPoints_; // by cell and digits
    std::map<int, int> widths_;
    std::map<std::pair<int, bool>, Tile> tiles_;
};

} // namespace vek2
