#pragma once
// Suggested changes of the picture shown over the field before they are
// made: each changed cell in its new colour, framed so that the author finds
// it on any colour and at any zoom.
#include "field_geometry.h"
#include "repair_search.h"

#include <vector>

class wxDC;

namespace vek2 {

// Draws over a field the painter has drawn with this geometry. Changes
// outside the field are left out.
void drawChangePreview(wxDC& dc, const FieldGeometry& geometry,
                       const std::vector<CellChange>& changes);

// Thickness in pixels of each of the frame's two rings, outside the cell.
int changeFrameWidth(int cellSize);

} // namespace vek2
