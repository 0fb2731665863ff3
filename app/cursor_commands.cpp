#include "cursor_commands.h"

#include "field_in_sight.h"
#include "vek2_canvas.h"
#include "vek2_view.h"
#include "window_tools.h"

#include <algorithm>

namespace vek2 {

CursorCommands::CursorCommands(const WindowParts& parts) : parts_(parts) {}

bool CursorCommands::penOnField() const {
    return parts_.tools.tools().tool == EditTool::pen && parts_.current.documentWithField() &&
           parts_.current.currentView();
}

void CursorCommands::callUp(Vek2View& view) {
    // Where the pen was last put down, or else the first cell in sight.
    view.showCursor(view.editing().cursorPlaced ? view.cursorCell()
                                                : firstFieldCellInSight(view, parts_.canvas));
}

void CursorCommands::move(int dx, int dy) {
    if (!penOnField())
        return;
    Vek2View& view = *parts_.current.currentView();
    if (view.cursorShown())
        view.moveCursor(dx, dy);
    else
        callUp(view);
    keepInSight();
}

void CursorCommands::paint(bool clear) {
    if (!penOnField())
        return;
    Vek2View& view = *parts_.current.currentView();
    // A cell the author has not seen framed is not painted: the first press
    // only shows where the cursor is.
    if (view.cursorShown())
        view.paintCursorCell(clear);
    else
        callUp(view);
    keepInSight();
}

void CursorCommands::keepInSight() {
    Vek2View& view = *parts_.current.currentView();
    const FieldGeometry& geometry = view.geometry();
    if (geometry.cell <= 0)
        return;
    const wxPoint cursor = view.cursorCell();
    const wxRect cell = geometry.cells(cursor.x, cursor.y, 1, 1);
    Vek2Canvas& canvas = parts_.canvas;
    constexpr int unit = Vek2Canvas::kScrollUnit;
    const wxPoint start = canvas.GetViewStart();
    const wxSize client = canvas.GetClientSize();
    wxPoint to = start;
    // Scrolled by whole units, just far enough to show the cell whole.
    if (cell.x < start.x * unit)
        to.x = cell.x / unit;
    else if (cell.GetRight() >= start.x * unit + client.x)
        to.x = (cell.GetRight() + 1 - client.x + unit - 1) / unit;
    if (cell.y < start.y * unit)
        to.y = cell.y / unit;
    else if (cell.GetBottom() >= start.y * unit + client.y)
        to.y = (cell.GetBottom() + 1 - client.y + unit - 1) / unit;
    to.x = std::max(0, to.x);
    to.y = std::max(0, to.y);
    if (to != start) {
        canvas.Scroll(to);
        canvas.Refresh(false);
    }
}

} // namespace vek2
