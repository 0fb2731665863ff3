#pragma once
// The state of the editing tools of one view: the colour and tool chosen,
// the pending press of a mouse button and the selected area.
#include <wx/gdicmn.h>

#include <cstdint>

namespace vek2 {

struct EditingState {
    std::uint8_t currentColour = 1; // chosen with the colour tools
    bool selectMode = false;        // area tool on
    bool fillMode = false;          // fill tool on
    wxPoint dragStart{-1, -1};      // cell of the pending press; x = -1: none
    wxPoint dragCell{-1, -1};       // cell under the mouse at the last event
    std::uint8_t drawColour = 0;    // what the pending press applies
    wxRect selection{0, 0, 0, 0};   // selected area in cells

    bool dragging() const { return dragStart.x != -1; }
    // A selection of a single cell is only the start of one.
    bool areaSelected() const { return selection.width >= 2 || selection.height >= 2; }
};

} // namespace vek2
