#pragma once
// The cells of one step of the solution (or of a hint) marked over the
// field: a hatch of their own, red and white, so that they stand out from
// the ambiguity hatch and on every colour.
#include "field_geometry.h"

#include <cstddef>
#include <vector>

class wxDC;

namespace vek2 {

// cells: board indices (x + width * y) of the field the geometry lays out;
// others are left out.
void drawStepCells(wxDC& dc, const FieldGeometry& geometry, const std::vector<std::size_t>& cells);

} // namespace vek2
