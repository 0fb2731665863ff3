#include "change_preview.h"

#include "palette.h"

#include <wx/dc.h>

#include <algorithm>

namespace vek2 {

int changeFrameWidth(int cellSize) {
    return std::max(2, cellSize / 8);
}

void drawChangePreview(wxDC& dc, const FieldGeometry& geometry,
                       const std::vector<CellChange>& changes) {
    if (geometry.cell <= 0)
        return;
    const int ring = changeFrameWidth(geometry.cell);
    const auto cellRect = [&](const CellChange& c, int grow) {
        return geometry.cells(c.x, c.y, 1, 1).Inflate(grow);
    };
    const auto inField = [&](const CellChange& c) {
        return c.x >= 0 && c.y >= 0 && c.x < geometry.width && c.y < geometry.height;
    };
    // A black ring round a white one: one of them stands out on every
    // colour. Each layer is drawn for all cells before the next, so that
    // neighbouring changed cells share one outline.
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(*wxBLACK_BRUSH);
    for (const CellChange& c : changes)
        if (inField(c))
            dc.DrawRectangle(cellRect(c, 2 * ring));
    dc.SetBrush(*wxWHITE_BRUSH);
    for (const CellChange& c : changes)
        if (inField(c))
            dc.DrawRectangle(cellRect(c, ring));
    for (const CellChange& c : changes) {
        if (!inField(c))
            continue;
        const Rgb rgb = paletteColour(c.colour);
        dc.SetBrush(wxBrush(wxColour(rgb.r, rgb.g, rgb.b)));
        dc.DrawRectangle(cellRect(c, 0));
    }
}

} // namespace vek2
