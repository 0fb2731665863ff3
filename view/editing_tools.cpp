// Editing with the mouse, by the window's tool: the pen's strokes, lines and
// rectangles, flood fill, and the area tool that selects a rectangle and
// moves it. Each press and release is one edit of the document.
#include "cell_area.h"
#include "crossword.h"
#include "key_state.h"
#include "vek2_doc.h"
#include "vek2_view.h"
#include "view_host.h"

#include <wx/event.h>

namespace vek2 {

void Vek2View::mouseEvent(const wxMouseEvent& event, int scrollX, int scrollY) {
    if (geometry_.cell <= 0 || host_.workRunning())
        return;
    // A field without cells (a refused file shown at a fixed zoom) has no
    // cell to map the mouse to.
    if (geometry_.width <= 0 || geometry_.height <= 0)
        return;
    const bool inside = cellUnderMouse(event.GetPosition(), scrollX, scrollY);
    if (event.RightDown() && !inside &&
        toggleClueMark(event.GetPosition(), scrollX, scrollY, event.ControlDown()))
        return;
    if (event.LeftDown() || event.RightDown())
        press(inside, event.RightDown());
    else if (event.LeftUp() || event.RightUp())
        release(event.ShiftDown());
    else if (event.Dragging())
        drag();
    // The preview of the pending edit follows the mouse.
    changed();
}

bool Vek2View::cellUnderMouse(wxPoint position, int scrollX, int scrollY) {
    const wxPoint cell = geometry_.fieldCellAt(wxPoint(position.x + scrollX, position.y + scrollY));
    editing_.dragCell = clampedIntoField(cell, geometry_.width, geometry_.height);
    return editing_.dragCell == cell;
}

void Vek2View::press(bool inside, bool rightButton) {
    if (!inside)
        return;
    editing_.stroke.clear();
    strokeSeen_.clear();
    if (host_.tools().tool == EditTool::area) {
        // Inside the selection the press grabs it; elsewhere a new one begins
        // and pasted cells settle where they are.
        if (!editing_.selection.Contains(editing_.dragCell)) {
            editing_.selection = wxRect(editing_.dragCell.x, editing_.dragCell.y, 1, 1);
            editing_.floating.reset();
        }
    } else {
        editing_.drawColour = rightButton ? 0 : host_.tools().colour;
        // The keyboard goes on from where the pen was put down.
        if (host_.tools().tool == EditTool::pen) {
            editing_.cursor = editing_.dragCell;
            editing_.cursorPlaced = true;
        }
    }
    editing_.dragStart = editing_.dragCell;
    drag();
}

void Vek2View::drag() {
    if (!editing_.dragging())
        return;
    switch (host_.tools().tool) {
    case EditTool::pen:
        extendStroke();
        break;
    case EditTool::line:
        editing_.stroke.clear();
        for (const wxPoint& p : cellsOnLine(editing_.dragStart, editing_.dragCell))
            editing_.stroke.push_back(CellPaint{p.x, p.y, editing_.drawColour});
        break;
    default:
        break;
    }
}

void Vek2View::extendStroke() {
    const wxPoint from = editing_.stroke.empty() ? editing_.dragStart : strokeEnd_;
    // A fast pointer skips cells between two events: the line between them
    // is what the author drew. A cell crossed again is in the stroke once.
    for (const wxPoint& p : cellsOnLine(from, editing_.dragCell)) {
        const std::int64_t key = std::int64_t{p.y} * geometry_.width + p.x;
        if (strokeSeen_.insert(key).second)
            editing_.stroke.push_back(CellPaint{p.x, p.y, editing_.drawColour});
    }
    strokeEnd_ = editing_.dragCell;
}

void Vek2View::release(bool shiftDown) {
    if (!editing_.dragging())
        return;
    const Crossword& cw = crossword();
    // An undo while the button was held may have made the field smaller.
    editing_.dragStart = clampedIntoField(editing_.dragStart, cw.sizex(), cw.sizey());
    const EditTool tool = host_.tools().tool;
    if (tool == EditTool::area && editing_.areaSelected()) {
        moveSelection(editing_.dragCell.x - editing_.dragStart.x,
                      editing_.dragCell.y - editing_.dragStart.y);
    } else if (tool == EditTool::area) {
        editing_.selection = spannedRect(editing_.dragStart, editing_.dragCell);
    } else if (shiftDown || tool == EditTool::fill) {
        fillFromDragCell();
    } else if (tool == EditTool::rectangle) {
        drawRectangle();
    } else {
        drawStroke();
    }
    editing_.dragStart.x = -1;
    editing_.stroke.clear();
    strokeSeen_.clear();
}

void Vek2View::drawRectangle() {
    const wxRect area = spannedRect(editing_.dragStart, editing_.dragCell);
    document()->apply(
        edits::PaintRectangle{area.x, area.y, area.width, area.height, editing_.drawColour});
}

void Vek2View::drawStroke() {
    // The cells of a field that shrank while the button was held are left out.
    const Crossword& cw = crossword();
    edits::PaintCells paint;
    for (const CellPaint& c : editing_.stroke)
        if (c.x < cw.sizex() && c.y < cw.sizey())
            paint.cells.push_back(c);
    document()->apply(paint);
}

void Vek2View::fillFromDragCell() {
    // Ctrl is asked at the moment of the fill. Recorded also when the start
    // cell has the fill colour already.
    const bool keepOutline = host_.keyState().isDown(Key::Ctrl);
    const wxPoint from = editing_.dragCell;
    document()->apply(edits::Fill{from.x, from.y, editing_.drawColour, keepOutline});
}

bool Vek2View::limitMove(int& dx, int& dy) const {
    const Crossword& cw = crossword();
    const int width = cw.sizex();
    const int height = cw.sizey();
    const wxRect s = editing_.selection;
    // A selection made before the field shrank may reach past it; an empty
    // one has nothing to move.
    if (width <= 0 || height <= 0 || s.x < 0 || s.y < 0 || s.width <= 0 || s.height <= 0 ||
        s.x + s.width > width || s.y + s.height > height)
        return false;
    if (-dx > s.x)
        dx = -s.x;
    if (-dy > s.y)
        dy = -s.y;
    if (s.x + s.width + dx > width)
        dx = width - s.width - s.x;
    if (s.y + s.height + dy > height)
        dy = height - s.height - s.y;
    return true;
}

void Vek2View::moveSelection(int dx, int dy) {
    if (!limitMove(dx, dy))
        return;
    const wxRect s = editing_.selection;
    editing_.selection.Offset(dx, dy);
    applyMove(s, dx, dy);
}

void Vek2View::applyMove(const wxRect& area, int dx, int dy) {
    movingSelection_ = true;
    if (editing_.floating)
        document()->apply(floatingMove(crossword().picture(), *editing_.floating, dx, dy));
    else
        document()->apply(edits::MoveArea{area.x, area.y, area.width, area.height, dx, dy});
    movingSelection_ = false;
}

void Vek2View::nudgeSelection(int dx, int dy) {
    if (!limitMove(dx, dy) || (dx == 0 && dy == 0))
        return;
    const wxRect s = editing_.selection;
    editing_.selection.Offset(dx, dy);
    if (editing_.floating) {
        nudgeFloating(dx, dy);
        return;
    }
    if (crossword().picture().moveChangesCells(s.x, s.y, s.width, s.height, dx, dy))
        applyMove(s, dx, dy);
    else
        changed(); // the marquee moves over cells that stay as they are
}

} // namespace vek2
