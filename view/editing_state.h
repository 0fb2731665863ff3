#pragma once
// What one view is editing: the pending press of a mouse button with the
// cells its stroke has crossed, the selected area with the pasted cells
// that float in it, and the keyboard's cell cursor. The tool and the colour
// are the window's (WindowTools).
#include "field_edit.h"
#include "floating_block.h"

#include <wx/gdicmn.h>

#include <cstdint>
#include <optional>
#include <vector>

namespace vek2 {

struct EditingState {
    wxPoint dragStart{-1, -1};     // cell of the pending press; x = -1: none
    wxPoint dragCell{-1, -1};      // cell under the mouse at the last event
    std::uint8_t drawColour = 0;   // what the pending press applies
    std::vector<CellPaint> stroke; // the pen's cells so far, each once
    wxRect selection{0, 0, 0, 0};  // selected area in cells
    // The cells last pasted, lying in the selection until they settle.
    std::optional<FloatingBlock> floating;
    wxPoint cursor{0, 0};      // the keyboard's cell, shown with the pen
    bool cursorShown = false;  // an arrow or Space has called it up
    bool cursorPlaced = false; // the pen has been put down: the cursor starts there

    bool dragging() const { return dragStart.x != -1; }
    // A selection of a single cell is only the start of one, unless it holds
    // a pasted cell.
    bool areaSelected() const {
        return selection.width >= 2 || selection.height >= 2 || floating.has_value();
    }
};

} // namespace vek2
