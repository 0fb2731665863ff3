#pragma once
// The keyboard's cell cursor, for precise work with the pen: the arrows
// call it up and move it, Space paints its cell, Shift+Space and Backspace
// clear it; the field scrolls to keep it in sight.
#include "window_parts.h"

namespace vek2 {

class Vek2View;

class CursorCommands {
public:
    explicit CursorCommands(const WindowParts& parts);

    // Moves the cursor by whole cells; the first press calls it up instead,
    // where the pen was last put down or else at the first cell in sight.
    // Nothing unless the pen is the tool.
    void move(int dx, int dy);
    // Paints (or with clear, empties) the cursor's cell as one edit; while
    // the cursor is not shown, only calls it up.
    void paint(bool clear);

private:
    bool penOnField() const;
    // Shows the cursor, which was not shown.
    void callUp(Vek2View& view);
    void keepInSight();

    WindowParts parts_;
};

} // namespace vek2
