// Editing with the mouse: single cells and rectangles, flood fill, and the
// area tool that selects a rectangle and moves it.
#include "cell_area.h"
#include "crossword.h"
#include "key_state.h"
#include "vek2_doc.h"
#include "vek2_view.h"

#include <wx/app.h>
#include <wx/event.h>

namespace vek2 {

namespace {

// Asked at the moment of the fill; the application owns the state in use.
bool ctrlHeld() {
    const auto* source = dynamic_cast<const KeyStateSource*>(wxTheApp);
    return source && source->keyState().isDown(Key::Ctrl);
}

bool areaSelected(const wxRect& selection) {
    return selection.width >= 2 || selection.height >= 2;
}

} // namespace

void Vek2View::mouseEvent(const wxMouseEvent& event, int scrollX, int scrollY) {
    if (cellSize <= 0)
        return;
    Crossword& cw = crossword();
    cw.updateLines();
    // A field without cells (a refused file shown at a fixed zoom) has no
    // cell to map the mouse to.
    if (cw.sizex <= 0 || cw.sizey <= 0)
        return;
    const bool inside = cellUnderMouse(event.GetPosition(), scrollX, scrollY);
    if (event.LeftDown() || event.RightDown())
        press(inside, event.RightDown());
    else if (event.LeftUp() || event.RightUp())
        release(event.ShiftDown());
}

bool Vek2View::cellUnderMouse(wxPoint position, int scrollX, int scrollY) {
    const Crossword& cw = crossword();
    const int dx = cw.showDigits ? cw.rowDigits : 0;
    const int dy = cw.showDigits ? cw.columnDigits : 0;
    const wxPoint cell((position.x + scrollX) / cellSize - dx,
                       (position.y + scrollY) / cellSize - dy);
    dragCell = clampedIntoField(cell, cw.sizex, cw.sizey);
    return dragCell == cell;
}

void Vek2View::press(bool inside, bool rightButton) {
    if (!inside)
        return;
    if (selectMode) {
        // Inside the selection the press grabs it; elsewhere a new one begins.
        if (!selection.Contains(dragCell))
            selection = wxRect(dragCell.x, dragCell.y, 1, 1);
    } else {
        drawColour = rightButton ? 0 : currentColour;
    }
    dragStart = dragCell;
}

void Vek2View::release(bool shiftDown) {
    if (dragStart.x == -1)
        return;
    const Crossword& cw = crossword();
    // An undo while the button was held may have made the field smaller.
    dragStart = clampedIntoField(dragStart, cw.sizex, cw.sizey);
    if (selectMode && areaSelected(selection)) {
        moveSelection(dragCell.x - dragStart.x, dragCell.y - dragStart.y);
    } else if (selectMode) {
        selection = spannedRect(dragStart, dragCell);
        if (!areaSelected(selection))
            selectMode = false;
    } else if (shiftDown || fillMode) {
        fillFromDragCell();
        fillMode = false;
    } else {
        drawRectangle();
    }
    dragStart.x = -1;
}

void Vek2View::drawRectangle() {
    Crossword& cw = crossword();
    cw.snapshot(true);
    document()->Modify(true);
    const wxRect area = spannedRect(dragStart, dragCell);
    for (int x = area.GetLeft(); x <= area.GetRight(); ++x)
        for (int y = area.GetTop(); y <= area.GetBottom(); ++y)
            cw.setCell(x, y, drawColour);
}

void Vek2View::fillFromDragCell() {
    Crossword& cw = crossword();
    // Recorded also when the start cell has the fill colour already.
    cw.snapshot(true);
    document()->Modify(true);
    cw.fill(dragCell.x, dragCell.y, drawColour, ctrlHeld());
}

void Vek2View::moveSelection(int dx, int dy) {
    Crossword& cw = crossword();
    cw.updateLines();
    const int width = cw.sizex;
    const int height = cw.sizey;
    const wxRect s = selection;
    // A selection made before the field shrank may reach past it.
    if (width <= 0 || height <= 0 || s.x < 0 || s.y < 0 || s.width < 0 || s.height < 0 ||
        s.x + s.width > width || s.y + s.height > height)
        return;
    if (-dx > s.x)
        dx = -s.x;
    if (-dy > s.y)
        dy = -s.y;
    if (s.x + s.width + dx > width)
        dx = width - s.width - s.x;
    if (s.y + s.height + dy > height)
        dy = height - s.height - s.y;
    document()->moveArea(s.x, s.y, s.width, s.height, dx, dy);
    selection.Offset(dx, dy);
}

} // namespace vek2
