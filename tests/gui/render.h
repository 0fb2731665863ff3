#pragma once
// Renders the current view into a memory bitmap, as the canvas does on
// screen, so that tests can read the pixels back.
#include "crossword.h"
#include "scale.h"
#include "vek2_view.h"

#include <wx/dcmemory.h>
#include <wx/image.h>

#include <ostream>

namespace vek2 {

inline wxImage render(Vek2View& view, int cellSize) {
    Crossword& cw = view.crossword();
    cw.updateLines();
    const wxSize cells = drawingCells(cw);
    wxBitmap bitmap(cells.x * cellSize + 4, cells.y * cellSize + 4, 24);
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxRED_BRUSH); // the drawing must clear it
        dc.Clear();
        view.cellSize = cellSize;
        view.OnDraw(&dc);
    }
    return bitmap.ConvertToImage();
}

inline void PrintTo(const wxColour& colour, std::ostream* os) {
    *os << "(" << colour.Red() << ", " << colour.Green() << ", " << colour.Blue() << ")";
}

inline wxColour pixel(const wxImage& image, int x, int y) {
    return wxColour(image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
}

} // namespace vek2
