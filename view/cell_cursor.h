#pragma once
// The keyboard's cell cursor drawn over the field: a frame in two colours,
// seen on every colour of the palette.
#include "field_geometry.h"

class wxDC;

namespace vek2 {

void drawCellCursor(wxDC& dc, const FieldGeometry& geometry, wxPoint cell);

} // namespace vek2
