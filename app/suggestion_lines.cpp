/*
 * Shows repair suggestions as list rows of text and colour swatches. One walk, forEachPiece, cuts
 * a suggestion into pieces in reading order, and the plain text, the measured width and the
 * drawing all go through it, so they agree on words and order. The rows are drawn on demand from
 * the suggestions the control holds, whose number is given to the list once, in the constructor.
 */
#include "suggestion_lines.h"

#include "formatted.h"
#include "palette.h"
#include "palette_names.h"
#include "translate.h"

#include <wx/dc.h>
#include <wx/settings.h>

namespace vek2 {

namespace {

constexpr int kMargin = 6;
constexpr int kSwatchGap = 4;

// The number goes in twice: once to choose the plural form, once to be printed.
wxString countText(std::size_t cells) {
    return wxString::FromUTF8(
        formatted(trn("%zu клетка: ", "%zu клетки: ", "%zu клеток: ", cells), cells));
}

// Cells count from 0 in the data and from 1 on screen: x = 2, y = 3 reads "(3, 4) → ".
wxString cellText(const CellChange& change) {
    return wxString::Format(L"(%d, %d) → ", change.x + 1, change.y + 1);
}

wxString colourName(const CellChange& change) {
    return wxString::FromUTF8(paletteDisplayName(change.colour));
}

// Each piece of a line in turn: its text and, before a colour's name, the
// swatch of that colour.
template <class Piece> void forEachPiece(const RepairSuggestion& suggestion, Piece piece) {
    // -1 means no swatch. 0 is a palette colour too, so callers must test for colour >= 0.
    piece(countText(suggestion.changes.size()), -1);
    for (std::size_t i = 0; i < suggestion.changes.size(); ++i) {
        const CellChange& change = suggestion.changes[i];
        piece((i ? L", " : L"") + cellText(change), -1);
        piece(colourName(change), change.colour);
    }
}

} // namespace

wxString suggestionLineText(const RepairSuggestion& suggestion) {
    wxString text;
    forEachPiece(suggestion, [&](const wxString& words, int) { text += words; });
    return text;
}

SuggestionLines::SuggestionLines(wxWindow* parent, std::vector<RepairSuggestion> suggestions)
    : wxVListBox(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_THEME),
      suggestions_(std::move(suggestions)) {
    SetItemCount(suggestions_.size());
}

wxString SuggestionLines::lineText(std::size_t line) const {
    return line < suggestions_.size() ? suggestionLineText(suggestions_[line]) : wxString();
}

int SuggestionLines::swatchSide() const {
    return GetCharHeight() * 3 / 4;
}

// Must add up the same steps as drawLine moves x by, or the end of a line is cut off. With a
// character height of 16, a swatch takes 12 + 4 = 16 pixels.
int SuggestionLines::lineWidth(std::size_t line) const {
    int width = 2 * kMargin;
    if (line >= suggestions_.size())
        return width;
    forEachPiece(suggestions_[line], [&](const wxString& words, int colour) {
        if (colour >= 0)
            width += swatchSide() + kSwatchGap;
        width += GetTextExtent(words).x;
    });
    return width;
}

void SuggestionLines::drawLine(wxDC& dc, const wxRect& rect, std::size_t line) const {
    if (line >= suggestions_.size())
        return;
    // The font is set before anything is measured, since the text height and every step of x
    // depend on it.
    dc.SetFont(GetFont());
    dc.SetTextForeground(IsSelected(line) ? wxSystemSettings::GetColour(wxSYS_COLOUR_HIGHLIGHTTEXT)
                                          : GetForegroundColour());
    const int textHeight = dc.GetCharHeight();
    // Centres the text in the row: a row 28 high with text 16 high starts it 6 below the row's
    // top.
    const int top = rect.y + (rect.height - textHeight) / 2;
    const int side = swatchSide();
    int x = rect.x + kMargin;
    forEachPiece(suggestions_[line], [&](const wxString& words, int colour) {
        if (colour >= 0) {
            const Rgb rgb = paletteColour(colour);
            // A grey edge keeps the white swatch in sight on a white list.
            dc.SetPen(wxPen(wxColour(128, 128, 128)));
            dc.SetBrush(wxBrush(wxColour(rgb.r, rgb.g, rgb.b)));
            dc.DrawRectangle(x, top + (textHeight - side) / 2, side, side);
            x += side + kSwatchGap;
        }
        dc.DrawText(words, x, top);
        x += dc.GetTextExtent(words).x;
    });
}

void SuggestionLines::OnDrawItem(wxDC& dc, const wxRect& rect, size_t line) const {
    drawLine(dc, rect, line);
}

int SuggestionLines::lineHeight() const {
    return GetCharHeight() + 2 * kMargin;
}

wxCoord SuggestionLines::OnMeasureItem(size_t) const {
    return lineHeight();
}

} // namespace vek2
