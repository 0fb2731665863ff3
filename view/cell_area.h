#pragma once
// Rectangles of cells as the editing tools span them.
#include <wx/gdicmn.h>

#include <algorithm>
#include <cstdlib>

namespace vek2 {

// The rectangle with the cells a and b as opposite corners, both included.
inline wxRect spannedRect(wxPoint a, wxPoint b) {
    return wxRect(std::min(a.x, b.x), std::min(a.y, b.y), std::abs(a.x - b.x) + 1,
                  std::abs(a.y - b.y) + 1);
}

// The cell nearest to p inside a width x height field (which has cells).
inline wxPoint clampedIntoField(wxPoint p, int width, int height) {
    return wxPoint(std::clamp(p.x, 0, width - 1), std::clamp(p.y, 0, height - 1));
}

} // namespace vek2
