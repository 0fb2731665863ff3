#pragma once
// The editing state of the window, the one place it is kept: the tool and
// the colour the author chose, the zoom and whether the clue numbers are
// shown. The views draw and edit with it, the tool bar shows it, and it
// stays as it is from one document to the next, but the zoom: every field
// newly shown fits the window.
#include <cstdint>

namespace vek2 {

enum class EditTool {
    pen,       // every cell the pointer crosses
    line,      // a straight line of cells from the press to the release
    rectangle, // the rectangle the press and the release span
    fill,      // a flood fill from the released cell
    area,      // selects an area and moves it
};

struct WindowTools {
    EditTool tool = EditTool::pen;
    std::uint8_t colour = 1; // palette colour 1..8 of the left button
    int scale = 0;           // pixels per cell chosen; 0: fit the window, live
    bool showDigits = false; // the clue numbers beside the field
};

// How the window's editing state is changed; every change is shown at once.
class ToolControl {
public:
    virtual ~ToolControl() = default;
    virtual const WindowTools& tools() const = 0;
    virtual void setTool(EditTool tool) = 0;
    virtual void setColour(std::uint8_t colour) = 0;
    virtual void setScale(int scale) = 0;
    virtual void setShowDigits(bool on) = 0;
};

} // namespace vek2
