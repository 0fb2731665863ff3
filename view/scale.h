#pragma once
// Cell size rules of the canvas: fitting the drawing into the window and the
// three zoom commands.
#include <wx/gdicmn.h>

namespace vek2 {

class Crossword;

// Cells the drawing spans: the field plus, while the digits are shown, the
// row-clue columns on the left and the column-clue rows above.
wxSize drawingCells(const Crossword& crossword);

// Largest cell size at which the whole drawing fits the client area; 0 for a
// field without rows or columns.
int fitCellSize(int clientWidth, int clientHeight, const Crossword& crossword);

enum class ZoomStep { In, Out, Fit };

// Applies a zoom command to the remembered zoom setting (0 = fit), starting
// from the cell size on screen when the setting is "fit". Returns the view's
// new scale; 0 asks the caller to fit the drawing once.
int applyZoom(ZoomStep step, int& userscale, int cellSizeOnScreen);

} // namespace vek2
