#pragma once
// The lines of the repair list, each a suggestion as the author reads it:
// how many cells, then every cell with a swatch and the name of the colour
// it gets ("(3, 4) → ■ красный"). A list of one choice; arrows and the mouse
// choose, a double click or Enter applies (the toolkit's list events).
#include "repair_search.h"

#include <wx/vlbox.h>

#include <vector>

namespace vek2 {

// The words of a suggestion's line, without the swatches.
wxString suggestionLineText(const RepairSuggestion& suggestion);

class SuggestionLines : public wxVListBox {
public:
    SuggestionLines(wxWindow* parent, std::vector<RepairSuggestion> suggestions);

    wxString lineText(std::size_t line) const;
    // Draws the line as the list does; for tests, into any DC.
    void drawLine(wxDC& dc, const wxRect& rect, std::size_t line) const;
    // The side of a swatch, a square as high as a capital letter.
    int swatchSide() const;
    // The width a line needs, and the height of every line.
    int lineWidth(std::size_t line) const;
    int lineHeight() const;

protected:
    void OnDrawItem(wxDC& dc, const wxRect& rect, size_t line) const override;
    wxCoord OnMeasureItem(size_t line) const override;

private:
    std::vector<RepairSuggestion> suggestions_;
};

} // namespace vek2
