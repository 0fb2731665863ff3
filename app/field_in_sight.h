#pragma once
// Where the field on the canvas is in sight: the corner a paste and the cell
// cursor start from.
#include <wx/gdicmn.h>

namespace vek2 {

class Vek2Canvas;
class Vek2View;

// The first field cell the canvas shows whole (or the nearest one), under
// its scroll position.
wxPoint firstFieldCellInSight(const Vek2View& view, const Vek2Canvas& canvas);

} // namespace vek2
