#pragma once
// Where the drawing of a crossword lies on the canvas: the cell size, the
// clue areas left of and above the field, the field's origin and the size
// of the whole drawing. The view makes it when the document or the zoom
// changes; painting, the mouse, the clue marks, the change preview and the
// scrolling all read this one object.
#include <wx/gdicmn.h>

namespace vek2 {

class Crossword;

struct FieldGeometry {
    int cell = 0;        // pixels per cell
    int width = 0;       // field cells across
    int height = 0;      // field cells down
    int clueColumns = 0; // cells left of the field taken by the row clues
    int clueRows = 0;    // cells above the field taken by the column clues

    // The crossword drawn at cellSize pixels per cell, with its clue
    // numbers beside the field or not.
    static FieldGeometry of(const Crossword& crossword, int cellSize, bool showDigits);

    // Cells the drawing spans: the field and the clue areas.
    wxSize drawingCells() const { return wxSize(width + clueColumns, height + clueRows); }
    wxSize virtualSize() const {
        return wxSize(cell * (width + clueColumns), cell * (height + clueRows));
    }
    // The pixel of the field's top-left corner.
    wxPoint fieldOrigin() const { return wxPoint(clueColumns * cell, clueRows * cell); }
    // Device rectangle of field cells (x, y) to (x + w, y + h).
    wxRect cells(int x, int y, int w, int h) const {
        return wxRect((clueColumns + x) * cell, (clueRows + y) * cell, w * cell, h * cell);
    }
    // The drawing cell under a pixel of the drawing, counted from its
    // top-left corner (clue areas included); meaningless without a cell size.
    wxPoint drawingCellAt(wxPoint pixel) const { return wxPoint(pixel.x / cell, pixel.y / cell); }
    // The field cell under the pixel, which may lie outside the field.
    wxPoint fieldCellAt(wxPoint pixel) const {
        return drawingCellAt(pixel) - wxSize(clueColumns, clueRows);
    }
};

} // namespace vek2
