/*
 * Turns pasted cells that still float over the field into edits. Pasting clips the block and saves
 * the cells it will cover; a move or removal then builds its edit from those saved cells. None of
 * these functions changes the field itself: each edit is only returned, while the block's record
 * is updated at once.
 */
#include "floating_block.h"

#include "picture.h"

#include <algorithm>

namespace vek2 {

FloatingBlock floatingPaste(const Picture& field, const CellBlock& block, int x, int y) {
    FloatingBlock floating;
    // The inner max keeps the upper bound at 0 for an empty field, since std::clamp needs bounds
    // in order.
    floating.x = std::clamp(x, 0, std::max(0, field.width() - 1));
    floating.y = std::clamp(y, 0, std::max(0, field.height() - 1));
    floating.cells = clippedBlock(block, field.width() - floating.x, field.height() - floating.y);
    // Read before the paste edit is applied, while the field still shows its own cells here, and
    // sized by the clipped block so both arrays share one indexing.
    floating.beneath =
        blockOf(field, floating.x, floating.y, floating.cells.width, floating.cells.height).cells;
    return floating;
}

edits::PutCells pasteEdit(const FloatingBlock& floating) {
    return edits::PutCells{floating.x,           floating.y,
                           floating.cells.width, floating.cells.height,
                           floating.cells.cells, edits::PutReason::paste};
}

edits::PutCells floatingMove(const Picture& field, FloatingBlock& floating, int dx, int dy) {
    const int w = floating.cells.width;
    const int h = floating.cells.height;
    const int toX = floating.x + dx;
    const int toY = floating.y + dy;
    // The edit spans both places.
    edits::PutCells edit;
    edit.reason = edits::PutReason::move;
    edit.x = std::min(floating.x, toX);
    edit.y = std::min(floating.y, toY);
    // A block 3 wide at x = 2 moved by 2 gives 4 + 3 - 2 = 5, columns 2 to 6.
    edit.width = std::max(floating.x, toX) + w - edit.x;
    edit.height = std::max(floating.y, toY) + h - edit.y;
    const auto inside = [](int cx, int cy, int left, int top, int width, int height) {
        return cx >= left && cy >= top && cx < left + width && cy < top + height;
    };
    // A separate vector, because where the two places overlap the old cells are still being read
    // while the new ones are gathered.
    std::vector<std::uint8_t> beneath;
    beneath.reserve(floating.beneath.size());
    edit.cells.reserve(static_cast<std::size_t>(edit.width) * edit.height);
    for (int cy = edit.y; cy < edit.y + edit.height; ++cy)
        for (int cx = edit.x; cx < edit.x + edit.width; ++cx) {
            // The field as it is without the block.
            std::uint8_t own = field.cell(cx, cy);
            if (inside(cx, cy, floating.x, floating.y, w, h))
                own = floating.beneath[static_cast<std::size_t>(cx - floating.x) +
                                       static_cast<std::size_t>(w) * (cy - floating.y)];
            // Tested after the old place, so an overlapped cell saves the field's own value from
            // the old beneath, not the block's colour.
            if (inside(cx, cy, toX, toY, w, h)) {
                beneath.push_back(own);
                edit.cells.push_back(floating.cells.at(cx - toX, cy - toY));
            } else {
                edit.cells.push_back(own);
            }
        }
    // Gathered in the order of the edit's rows, which is the block's order
    // within its own rectangle too.
    floating.beneath = std::move(beneath);
    // The block counts as moved from here on, so the returned edit has to reach the field before
    // the next move is built.
    floating.x = toX;
    floating.y = toY;
    return edit;
}

edits::PutCells floatingRemoval(const FloatingBlock& floating, edits::PutReason reason) {
    return edits::PutCells{floating.x,           floating.y,
                           floating.cells.width, floating.cells.height,
                           floating.beneath,     reason};
}

} // namespace vek2
