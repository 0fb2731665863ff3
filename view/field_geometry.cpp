/*
 * Takes a snapshot of the crossword's dimensions; with the numbers hidden both clue areas are
 * zero, putting the field's origin at (0, 0).
 */
#include "field_geometry.h"

#include "crossword.h"

namespace vek2 {

FieldGeometry FieldGeometry::of(const Crossword& crossword, int cellSize, bool showDigits) {
    FieldGeometry g;
    g.cell = cellSize;
    g.width = crossword.sizex();
    g.height = crossword.sizey();
    g.clueColumns = showDigits ? crossword.rowDigits() : 0;
    g.clueRows = showDigits ? crossword.columnDigits() : 0;
    return g;
}

} // namespace vek2
