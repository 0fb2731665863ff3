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
        while (first.positions.last() > firstFilled) {
            first.removeLastPos();
            removed = true;
        }
    }
    if (lastFilled >= 0) {
        SolBlock& last = blocks.back();
        int h = -1;
        if (last.fixedLength()) {
            h = lastFilled - last.minLength;
        } else {
            h = cellIndex().prevEmpty(lastFilled - 1);
        }
        while (last.positions.first() <= h) {
            last.removeFirstPos();
            removed = true;
        }
    }

    // Neighbouring blocks keep their order: limits travel forward over the
    // whole line and backward one block per call.
    for (unsigned i = 1; i < blockCount; ++i) {
        SolBlock& prev = blocks[i - 1];
        SolBlock& cur = blocks[i];
        const int g = gap(i);
        while (cur.positions.first() < prev.positions.first() + prev.minLength + g) {
            cur.removeFirstPos();
            removed = true;
        }
        while (prev.positions.last() > cur.positions.last() - prev.minLength - g) {
            prev.removeLastPos();
            removed = true;
        }
    }

    if (removed || lengthsChanged)
        noteChange();
    return removed;
}

} // namespace vek2
