// Positions of an ordered line ruled out by the cells and by the order of
// the blocks.
#include "sol_line.h"

namespace vek2 {

bool SolLine::prunePositions() {
    if (blockCount_ == 0)
        return false;
    bool removed = false;
    const bool lengthsChanged = filterAll(removed);

    // The first block starts at or before the first filled cell, the last
    // one covers the last filled cell.
    const int firstFilled = cellIndex().firstFilled();
    const int lastFilled = cellIndex().lastFilled();
    if (firstFilled >= 0) {
        SolBlock& first = blocks_.front();
        removed = first.removeAbove(firstFilled) || removed;
    }
    if (lastFilled >= 0) {
        SolBlock& last = blocks_.back();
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
    if (blocks_.countsCover())
        removed = keepOrderOfMoved() || removed;
    else
        for (unsigned i = 1; i < blockCount_; ++i)
            removed = keepOrder(i) || removed;

    if (removed || lengthsChanged)
        noteChange();
    return removed;
}

bool SolLine::keepOrder(unsigned i) {
    SolBlock& prev = blocks_[i - 1];
    SolBlock& cur = blocks_[i];
    const int g = gap(i);
    bool removed = cur.removeBelow(prev.positions.first() + prev.minLength + g);
    removed = prev.removeAbove(cur.positions.last() - prev.minLength - g) || removed;
    return removed;
}

bool SolLine::keepOrderOfMoved() {
    // A pair of neighbours that kept its order keeps it until one of the two
    // moves: only the pairs of the blocks moved since the last call can lose
    // anything, and, as the limits travel forward, the pair after a block
    // that loses its first starts here. The blocks that lose their last
    // starts here are taken at the next call, as in the walk over all pairs.
    const std::vector<unsigned>& moved = blocks_.moved(CoverCounts::kPruning);
    bool removed = false, lastsMoved = false;
    if (moved.size() * 4 >= blockCount_) {
        // Most pairs to look at: the walk over all of them costs less.
        blocks_.clearMoved(CoverCounts::kPruning);
        for (unsigned i = 1; i < blockCount_; ++i) {
            const int lastWas = blocks_[i - 1].positions.last();
            if (keepOrder(i)) {
                removed = true;
                lastsMoved = lastsMoved || blocks_[i - 1].positions.last() != lastWas;
            }
        }
        blocks_.setOrdered(!lastsMoved);
        return removed;
    }
    Scratch& work = scratch();
    const std::size_t words = blockCount_ / 64 + 1;
    if (work.pairs.size() < words)
        work.pairs.resize(words, 0);
    std::uint64_t* pending = work.pairs.data();
    for (unsigned b : moved)
        for (unsigned i : {b, b + 1})
            if (i >= 1 && i < blockCount_)
                pending[i / 64] |= std::uint64_t{1} << (i % 64);
    blocks_.clearMoved(CoverCounts::kPruning);
    for (std::size_t w = 0; w < words; ++w) {
        while (pending[w]) {
            const unsigned i =
                static_cast<unsigned>(w * 64) + static_cast<unsigned>(__builtin_ctzll(pending[w]));
            pending[w] &= pending[w] - 1;
            if (i == 0 || i >= blockCount_)
                continue; // left by a call that ended in a contradiction
            const int firstWas = blocks_[i].positions.first();
            const int lastWas = blocks_[i - 1].positions.last();
            if (!keepOrder(i))
                continue;
            removed = true;
            if (blocks_[i].positions.first() != firstWas && i + 1 < blockCount_)
                pending[(i + 1) / 64] |= std::uint64_t{1} << ((i + 1) % 64);
            // A last start that went leaves the pair before out of order.
            lastsMoved = lastsMoved || blocks_[i - 1].positions.last() != lastWas;
        }
    }
    blocks_.setOrdered(!lastsMoved);
    return removed;
}

} // namespace vek2
