#pragma once
// What one view is editing: the pending press of a mouse button with the
// cells its stroke has crossed, and the selected area. The tool and the
// colour are the window's (WindowTools).
#include "field_edit.h"

#include <wx/gdicmn.h>

#include <cstdint>
#include <vector>

namespace vek2 {

struct EditingState {
    wxPoint dragStart{-1, -1};     // cell of the pending press; x = -1: none
    wxPoint dragCell{-1, -1};      // cell under the mouse at the last event
    std::uint8_t drawColour = 0;   // what the pending press applies
    std::vector<CellPaint> stroke; // the pen's cells so far, each once
    wxRect selection{0, 0, 0, 0};  // selected area in cells

    bool dragging() const { return dragStart.x != -1; }
    // A selection of a single cell is only the start of one.
    bool areaSelected() const { return selection.width >= 2 || selection.height >= 2; }
};

} // namespace vek2
