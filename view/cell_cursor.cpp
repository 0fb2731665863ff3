// The keyboard's cell cursor: the arrows move it inside the field, Space
// paints its cell as the pen would, and the paint handler frames it.
#include "cell_cursor.h"

#include "cell_area.h"
#include "crossword.h"
#include "vek2_doc.h"
#include "vek2_view.h"
#include "view_host.h"

#include <wx/dc.h>

#include <algorithm>

namespace vek2 {

void drawCellCursor(wxDC& dc, const FieldGeometry& geometry, wxPoint cell) {
    if (geometry.cell <= 0 || cell.x < 0 || cell.y < 0 || cell.x >= geometry.width ||
        cell.y >= geometry.height)
        return;
    const wxRect r = geometry.cells(cell.x, cell.y, 1, 1);
    const int width = std::max(1, geometry.cell / 8);
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    // Orange outside, white inside: one of them stands out on any cell.
    dc.SetPen(wxPen(wxColour(255, 110, 0), width));
    dc.DrawRectangle(wxRect(r).Deflate(width / 2));
    if (geometry.cell >= 4 * width + 2) {
        dc.SetPen(wxPen(*wxWHITE, 1));
        dc.DrawRectangle(wxRect(r).Deflate(width));
    }
}

bool Vek2View::hasField() const {
    return crossword().sizex() > 0 && crossword().sizey() > 0;
}

wxPoint Vek2View::cursorCell() const {
    // The field may have shrunk under it.
    const Crossword& cw = crossword();
    return hasField() ? clampedIntoField(editing_.cursor, cw.sizex(), cw.sizey()) : wxPoint(0, 0);
}

void Vek2View::showCursor(wxPoint cell) {
    if (!hasField())
        return;
    editing_.cursor = cell;
    editing_.cursor = cursorCell();
    editing_.cursorShown = true;
    changed();
}

void Vek2View::moveCursor(int dx, int dy) {
    if (!hasField())
        return;
    editing_.cursor = cursorCell() + wxPoint(dx, dy);
    showCursor(editing_.cursor);
}

void Vek2View::paintCursorCell(bool clear) {
    if (!hasField() || host_.workRunning())
        return;
    const wxPoint cell = cursorCell();
    editing_.cursor = cell;
    editing_.cursorShown = true;
    const std::uint8_t colour = clear ? 0 : host_.tools().colour;
    // A cell that has the colour already is no edit.
    if (crossword().cell(cell.x, cell.y) == colour) {
        changed();
        return;
    }
    document()->apply(edits::PaintCells{{CellPaint{cell.x, cell.y, colour}}});
}

} // namespace vek2
