/*
 * Computes the cell size that fits a window and steps a user scale, where 0 means fit.
 */
#include "scale.h"

#include "crossword.h"
#include "field_geometry.h"

#include <algorithm>

namespace vek2 {

wxSize drawingCells(const Crossword& crossword) {
    return FieldGeometry::of(crossword, 0).drawingCells();
}

int fitCellSize(int clientWidth, int clientHeight, const Crossword& crossword) {
    if (crossword.sizex() == 0 || crossword.sizey() == 0)
        return 0;
    const wxSize cells = drawingCells(crossword);
    // The tighter direction wins: 800 x 600 over 50 x 30 cells gives min(20, 16) = 16.
    return std::max(0, std::min(clientHeight / cells.y, clientWidth / cells.x));
}

int applyZoom(ZoomStep step, int& userscale, int cellSizeOnScreen) {
    int s = userscale;
    // Leaving fit starts from the size on screen: 16 zoomed in becomes 17.
    if (s == 0) {
        s = cellSizeOnScreen;
        userscale = s;
    }
    switch (step) {
    case ZoomStep::In:
        userscale = ++s;
        break;
    case ZoomStep::Out:
        // Stepping out from 1 gives 0, which is fit again.
        if (s != 0)
            userscale = --s;
        break;
    case ZoomStep::Fit:
        userscale = s = 0;
        break;
    }
    return s;
}

} // namespace vek2
