#include "step_overlay.h"

#include <wx/bitmap.h>
#include <wx/dc.h>
#include <wx/image.h>

#include <algorithm>

namespace vek2 {

namespace {

// Red and white stripes the other way round from the ambiguity hatch; the
// rest of the cell shows through.
wxBitmap stepTile(int cell) {
    const wxColour mask(255, 0, 255);
    wxImage tile(cell, cell);
    const int period = std::max(3, cell / 3);
    const int width = std::max(1, cell / 12);
    for (int j = 0; j < cell; ++j)
        for (int i = 0; i < cell; ++i) {
            const int d = (i - j + cell * period) % period;
            const wxColour c = d < width ? wxColour(210, 20, 20) : d < 2 * width ? *wxWHITE : mask;
            tile.SetRGB(i, j, c.Red(), c.Green(), c.Blue());
        }
    tile.SetMaskColour(mask.Red(), mask.Green(), mask.Blue());
    return wxBitmap(tile);
}

} // namespace

void drawStepCells(wxDC& dc, const FieldGeometry& geometry, const std::vector<std::size_t>& cells) {
    if (geometry.cell <= 0 || geometry.width <= 0 || cells.empty())
        return;
    const std::size_t width = static_cast<std::size_t>(geometry.width);
    const std::size_t count = width * static_cast<std::size_t>(std::max(geometry.height, 0));
    // Cells of a pixel or two get a plain red square.
    const wxBitmap tile = geometry.cell >= 3 ? stepTile(geometry.cell) : wxBitmap();
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.SetBrush(wxBrush(wxColour(210, 20, 20)));
    for (std::size_t cell : cells) {
        if (cell >= count)
            continue;
        const wxRect r =
            geometry.cells(static_cast<int>(cell % width), static_cast<int>(cell / width), 1, 1);
        if (tile.IsOk())
            dc.DrawBitmap(tile, r.x, r.y, true);
        else
            dc.DrawRectangle(r);
    }
}

} // namespace vek2
