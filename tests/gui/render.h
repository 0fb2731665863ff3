#pragma once
// Renders the current view into a memory bitmap, as the canvas does on
// screen, so that tests can read the pixels back.
#include "crossword.h"
#include "field_painter.h"
#include "scale.h"
#include "vek2_app.h"
#include "vek2_frm.h"
#include "vek2_view.h"

#include <wx/dcmemory.h>
#include <wx/image.h>

#include <ostream>

namespace vek2 {

// Draws onto a red bitmap a little larger than the drawing: the drawing must
// clear it.
template <typename Draw> wxImage renderWith(const wxSize cells, int cellSize, Draw draw) {
    wxBitmap bitmap(cells.x * cellSize + 4, cells.y * cellSize + 4, 24);
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxRED_BRUSH);
        dc.Clear();
        draw(dc);
    }
    return bitmap.ConvertToImage();
}

// The view as the canvas draws it, at a zoom of cellSize pixels per cell.
inline wxImage render(Vek2View& view, int cellSize) {
    wxGetApp().frame()->toolControl().setScale(cellSize);
    return renderWith(view.geometry().drawingCells(), cellSize,
                      [&](wxDC& dc) { view.OnDraw(&dc); });
}

// The field with the given editing state and tool, as the view would draw
// it (the clue numbers beside it or not).
inline wxImage render(const Crossword& cw, const EditingState& editing, int cellSize,
                      EditTool tool = EditTool::rectangle, bool showDigits = false) {
    FieldPainter painter;
    const FieldGeometry geometry = FieldGeometry::of(cw, cellSize, showDigits);
    return renderWith(geometry.drawingCells(), cellSize,
                      [&](wxDC& dc) { painter.paint(dc, cw, editing, tool, geometry); });
}

inline void PrintTo(const wxColour& colour, std::ostream* os) {
    *os << "(" << colour.Red() << ", " << colour.Green() << ", " << colour.Blue() << ")";
}

inline wxColour pixel(const wxImage& image, int x, int y) {
    return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
}

} // namespace vek2
