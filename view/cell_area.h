#pragma once
// Rectangles of cells as the editing tools span them.
#include <wx/gdicmn.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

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

// The cells a straight line from a to b crosses, both ends included, each
// step to a cell that touches the last one (no gaps: the pen's stroke of a
// fast pointer is whole).
inline std::vector<wxPoint> cellsOnLine(wxPoint a, wxPoint b) {
    std::vector<wxPoint> cells;
    const int dx = std::abs(b.x - a.x), dy = -std::abs(b.y - a.y);
    const int sx = a.x < b.x ? 1 : -1, sy = a.y < b.y ? 1 : -1;
    int error = dx + dy;
    for (wxPoint p = a;;) {
        cells.push_back(p);
        if (p == b)
            break;
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            p.x += sx;
        }
        if (twice <= dx) {
            error += dx;
            p.y += sy;
        }
    }
    return cells;
}

} // namespace vek2
