// Positions of an ordered line ruled out by the cells and by the order of
// the blocks.
#include "sol_line.h"

namespace vek2 {

bool SolLine::prunePositions() {
    if (blockCount == 0)
        return false;
    bool removed = false;
    const bool lengthsChanged = filterAll(removed);

    // The first block starts at or before the first filled cell, the last
    // one covers the last filled cell.
    const int firstFilled = cellIndex().firstFilled();
    const int lastFilled = cellIndex().lastFilled();
    if (firstFilled >= 0) {
        SolBlock& first = blocks.front();
        removed = first.removeAbove(firstFilled) || removed;
    }
    if (lastFilled >= 0) {
        SolBlock& last = blocks.back();
        int h = -1;
        if (last.fixedLength()) {
            h = lastFilled - last.minLength;
        } else {
            h = cellIndex().prevEmpty(lastFilled - 1);
        }
        removed = last.removeBelow(h + 1) || removed;
    }

    // Neighbouring blocks keep their order: limits travel forward over the
    // whole line and backward one block per call.
    for (unsigned i = 1; i < blockCount; ++i) {
        SolBlock& prev = blocks[i - 1];
        SolBlock& cur = blocks[i];
        const int g = gap(i);
        removed = cur.removeBelow(prev.positions.first() + prev.minLength + g) || removed;
        removed = prev.removeAbove(cur.positions.last() - prev.minLength - g) || removed;
    }

    if (removed || lengthsChanged)
        noteChange();
    return removed;
}

} // namespace vek2
