#pragma once
// Suggested changes of the picture shown over the field before they are
// made: each changed cell in its new colour, framed so that the author finds
// it on any colour and at any zoom.
#include "repair_search.h"

#include <vector>

class wxDC;

namespace vek2 {

class Crossword;

// Draws over a field the painter has drawn at cellSize pixels per cell; the
// clue lines must be up to date. Changes outside the field are left out.
void drawChangePreview(wxDC& dc, const Crossword& crossword, const std::vector<CellChange>& changes,
                       int cellSize);

// Thickness in pixels of each of the frame's two rings, outside the cell.
int changeFrameWidth(int cellSize);

} // namespace vek2
