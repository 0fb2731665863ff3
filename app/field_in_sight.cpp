/*
 * Turns the canvas's scroll position into a cell of the field.
 */
#include "field_in_sight.h"

#include "cell_area.h"
#include "crossword.h"
#include "vek2_canvas.h"
#include "vek2_view.h"

namespace vek2 {

wxPoint firstFieldCellInSight(const Vek2View& view, const Vek2Canvas& canvas) {
    const FieldGeometry& geometry = view.geometry();
    const Crossword& cw = view.crossword();
    if (geometry.cell <= 0 || cw.sizex() <= 0 || cw.sizey() <= 0)
        return wxPoint(0, 0);
    const wxPoint start = canvas.GetViewStart() * Vek2Canvas::kScrollUnit;
    // With cells of 20, an edge 1 pixel into a cell gives a point 20 pixels from its start, so the
    // next cell is taken.
    const wxPoint cell =
        geometry.fieldCellAt(start + wxPoint(geometry.cell - 1, geometry.cell - 1));
    return clampedIntoField(cell, cw.sizex(), cw.sizey());
}

} // namespace vek2
