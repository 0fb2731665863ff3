/*
 * Renders each clue number once per text colour and draws it from that cache afterwards. fitTo
 * picks a font size for a cell size and digit count and hands it to setFont, which drops cached
 * widths and tiles if the font differs. width, height and draw then work with that font, filling
 * the caches on first use, so a font has to be set before them.
 */
#include "digit_tiles.h"

#include <wx/dc.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

namespace vek2 {

void DigitTiles::setFont(const wxFont& font) {
    if (font == font_)
        return;
    font_ = font;
    widths_.clear();
    tiles_.clear();
}

namespace {

wxFont clueFont(int points) {
    return wxFont(wxFontInfo(points).Family(wxFONTFAMILY_SWISS).Bold().FaceName("Arial"));
}

} // namespace

// The search runs once per pair of cell size and digit count, and a failure is remembered too, as
// 0 points. For cell 30 and 2 digits, room is 30 - 5 = 25 pixels and the search goes down from 20
// points until "00" fits.
bool DigitTiles::fitTo(wxDC& dc, int cell, int digits) {
    const std::pair<int, int> key{cell, digits};
    auto found = fittedPoints_.find(key);
    if (found == fittedPoints_.end()) {
        // Digits of the font are all as wide, so zeros stand for any number.
        const wxString widest(wxUniChar('0'), static_cast<std::size_t>(std::max(1, digits)));
        const int room = cell - std::max(2, cell / 6);
        int points = 2 * cell / 3;
        for (; points > 0; --points) {
            dc.SetFont(clueFont(points));
            if (dc.GetTextExtent(widest).x <= room)
                break;
        }
        found = fittedPoints_.emplace(key, points).first;
    }
    // On failure the previous font and its tiles stay in place.
    if (found->second <= 0)
        return false;
    setFont(clueFont(found->second));
    return true;
}

wxString DigitTiles::textOf(int number) {
    return number == -1 ? wxString("*") : wxString::Format("%d", number);
}

int DigitTiles::width(wxDC& dc, int number) {
    const auto found = widths_.find(number);
    if (found != widths_.end())
        return found->second;
    dc.SetFont(font_);
    const int w = dc.GetTextExtent(textOf(number)).x;
    widths_.emplace(number, w);
    return w;
}

// Measured on the black tile, which is rendered here if it doesn't exist yet.
int DigitTiles::height(wxDC& dc, int number) {
    return tile(dc, number, false).bitmap.GetHeight();
}

DigitTiles::Tile& DigitTiles::tile(wxDC& dc, int number, bool whiteText) {
    // A missing key inserts an empty tile, whose invalid bitmap triggers the rendering below.
    Tile& t = tiles_[{number, whiteText}];
    if (!t.bitmap.IsOk()) {
        const wxString text = textOf(number);
        // White text on black gives the coverage of every pixel; it becomes
        // the alpha of the text colour.
        dc.SetFont(font_);
        const wxSize size = dc.GetTextExtent(text);
        wxBitmap coverage(std::max(1, size.x), std::max(1, size.y), 24);
        {
            // The inner scope destroys the memory DC, releasing the bitmap before it is converted.
            wxMemoryDC mdc(coverage);
            mdc.SetBackground(*wxBLACK_BRUSH);
            mdc.Clear();
            mdc.SetFont(font_);
            mdc.SetTextForeground(*wxWHITE);
            mdc.DrawText(text, 0, 0);
        }
        wxImage image = coverage.ConvertToImage();
        image.InitAlpha();
        const unsigned char level = whiteText ? 255 : 0;
        const int pixels = image.GetWidth() * image.GetHeight();
        unsigned char* rgb = image.GetData();
        unsigned char* alpha = image.GetAlpha();
        for (int i = 0; i < pixels; ++i) {
            // Coverage must be read before the next line overwrites it.
            alpha[i] = rgb[3 * i];
            rgb[3 * i] = rgb[3 * i + 1] = rgb[3 * i + 2] = level;
        }
        t.bitmap = wxBitmap(image, 32);
    }
    return t;
}

void DigitTiles::draw(wxDC& dc, int number, bool whiteText, int x, int y) {
    Tile& t = tile(dc, number, whiteText);
    if (wxGraphicsContext* gc = dc.GetGraphicsContext()) {
        // Made once per renderer: converting the bitmap at every blit would
        // cost as much as drawing the text.
        if (t.renderer != gc->GetRenderer()) {
            t.graphics = gc->CreateBitmap(t.bitmap);
            t.renderer = gc->GetRenderer();
        }
        gc->DrawBitmap(t.graphics, x, y, t.bitmap.GetWidth(), t.bitmap.GetHeight());
    } else {
        dc.DrawBitmap(t.bitmap, x, y, true);
    }
}

} // namespace vek2
