#pragma once
// Pasted cells that have not settled yet: they lie over the field and
// remember what they cover, so that moving them on (or deleting them) shows
// the field's own cells again rather than a hole. They settle as soon as
// anything else changes the picture or another area is chosen.
#include "cell_block.h"
#include "field_edit.h"

namespace vek2 {

class Picture;

struct FloatingBlock {
    int x = 0; // where the block's top-left cell lies on the field
    int y = 0;
    CellBlock cells;
    std::vector<std::uint8_t> beneath; // the field's cells under them, row by row
};

// The block pasted with its top-left cell at (x, y), inside the field, cut
// to what fits there (empty cells when nothing does), and the paste as one
// edit.
FloatingBlock floatingPaste(const Picture& field, const CellBlock& block, int x, int y);
edits::PutCells pasteEdit(const FloatingBlock& floating);

// The edit that moves the block by (dx, dy), which the caller kept inside
// the field: the cells it leaves show what they covered, the ones it comes
// to are covered. The block then lies at its new place.
edits::PutCells floatingMove(const Picture& field, FloatingBlock& floating, int dx, int dy);

// The edit that takes the block away (a cut or a delete), showing what it
// covered.
edits::PutCells floatingRemoval(const FloatingBlock& floating, edits::PutReason reason);

} // namespace vek2
