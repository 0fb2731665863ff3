// The selected area as the clipboard sees it: its cells copied, cut or
// deleted, and cells pasted into a new selection, where they float over the
// field until they settle (floating_block.h).
#include "cell_block.h"
#include "crossword.h"
#include "vek2_doc.h"
#include "vek2_view.h"

namespace vek2 {

bool Vek2View::selectionInsideField() const {
    const wxRect s = editing_.selection;
    const Crossword& cw = crossword();
    // A selection made before the field shrank may reach past it.
    return editing_.areaSelected() && s.x >= 0 && s.y >= 0 && s.width > 0 && s.height > 0 &&
           s.x + s.width <= cw.sizex() && s.y + s.height <= cw.sizey();
}

CellBlock Vek2View::selectedCells() const {
    if (!selectionInsideField())
        return CellBlock{};
    if (editing_.floating)
        return editing_.floating->cells;
    const wxRect s = editing_.selection;
    return blockOf(crossword().picture(), s.x, s.y, s.width, s.height);
}

void Vek2View::eraseSelection(edits::PutReason reason) {
    if (!selectionInsideField())
        return;
    // Pasted cells taken away show again what they covered.
    if (editing_.floating) {
        document()->apply(floatingRemoval(*editing_.floating, reason));
        return;
    }
    const wxRect s = editing_.selection;
    document()->apply(edits::PutCells{
        s.x, s.y, s.width, s.height,
        std::vector<std::uint8_t>(static_cast<std::size_t>(s.width) * s.height, 0), reason});
}

void Vek2View::pasteCells(const CellBlock& block, wxPoint at) {
    const Crossword& cw = crossword();
    if (block.empty() || cw.sizex() <= 0 || cw.sizey() <= 0)
        return;
    FloatingBlock floating = floatingPaste(cw.picture(), block, at.x, at.y);
    movingSelection_ = true;
    document()->apply(pasteEdit(floating));
    movingSelection_ = false;
    editing_.selection =
        wxRect(floating.x, floating.y, floating.cells.width, floating.cells.height);
    editing_.floating = std::move(floating);
    changed();
}

void Vek2View::nudgeFloating(int dx, int dy) {
    FloatingBlock moved = *editing_.floating;
    const edits::PutCells edit = floatingMove(crossword().picture(), moved, dx, dy);
    // Background moved over background changes nothing and is no edit.
    const CellBlock before =
        blockOf(crossword().picture(), edit.x, edit.y, edit.width, edit.height);
    editing_.floating = std::move(moved);
    if (before.cells == edit.cells) {
        changed();
        return;
    }
    movingSelection_ = true;
    document()->apply(edit);
    movingSelection_ = false;
}

} // namespace vek2
