// The walk over every complete placement of the blocks of an ordered line
// that agrees with its cells, and the single-line step built on it.
#include "sol_line.h"

#include <algorithm>

namespace vek2 {

struct SolLine::Walk {
    // The buffers come from the line's working storage, so that repeated
    // walks do not allocate.
    Walk(const SolLine& line, const std::vector<SolCell>& lineCells, WalkBuffers& buffers)
        : length(line.length_), cells(lineCells), starts(buffers.starts), marks(buffers.marks),
          explored(buffers.explored), filledBefore(buffers.filledBefore),
          emptyBefore(buffers.emptyBefore), nextFilled(buffers.nextFilled) {
        const std::size_t n = static_cast<std::size_t>(length);
        starts.assign(line.blockCount_, 0);
        marks.assign(static_cast<std::size_t>(line.blockCount_) * n, 0);
        explored.assign(marks.size(), 0);
        filledBefore.resize(n + 1);
        emptyBefore.resize(n + 1);
        nextFilled.resize(n + 1);
        filledBefore[0] = emptyBefore[0] = 0;
        for (std::size_t i = 0; i < n; ++i) {
            const SolCell v = cells[i];
            filledBefore[i + 1] = filledBefore[i] + isFilled(v);
            emptyBefore[i + 1] = emptyBefore[i] + (v == kEmpty);
        }
        nextFilled[n] = length;
        for (std::size_t i = n; i-- > 0;)
            nextFilled[i] = isFilled(cells[i]) ? static_cast<int>(i) : nextFilled[i + 1];
    }

    bool anyFilled(int from, int to) const { // cells from .. to - 1
        from = std::clamp(from, 0, length);
        to = std::clamp(to, 0, length);
        return to > from && filledBefore[static_cast<std::size_t>(to)] >
                                filledBefore[static_cast<std::size_t>(from)];
    }
    bool anyEmpty(int from, int to) const {
        from = std::clamp(from, 0, length);
        to = std::clamp(to, 0, length);
        return to > from && emptyBefore[static_cast<std::size_t>(to)] >
                                emptyBefore[static_cast<std::size_t>(from)];
    }
    int firstFilledFrom(int from) const {
        return from >= length ? length : nextFilled[static_cast<std::size_t>(std::max(from, 0))];
    }
    std::uint8_t& mark(unsigned b, int p) {
        return marks[static_cast<std::size_t>(b) * static_cast<std::size_t>(length) +
                     static_cast<std::size_t>(p)];
    }
    std::uint8_t& wasExplored(unsigned b, int p) {
        return explored[static_cast<std::size_t>(b) * static_cast<std::size_t>(length) +
                        static_cast<std::size_t>(p)];
    }

    int length;
    const std::vector<SolCell>& cells;
    std::vector<int>& starts;
    std::vector<std::uint8_t>& marks;
    // Placements of the blocks after k depend only on where block k starts,
    // so a start explored once without success is not explored again.
    std::vector<std::uint8_t>& explored;
    std::vector<int>&filledBefore, &emptyBefore, &nextFilled;
};

namespace {

// Where a block placed at s ends: a variable-length block takes as many of
// the following unknown and filled cells as its greatest length allows.
int extent(const SolBlock& block, int s, const std::vector<SolCell>& cells, int length) {
    int len = block.minLength;
    if (!block.fixedLength())
        while (len < block.maxLength && s + len < length &&
               cells[static_cast<std::size_t>(s + len)] != kEmpty)
            ++len;
    return s + len;
}

} // namespace

void SolLine::enumeratePlacements(Walk& walk, unsigned k) const {
    if (k == blockCount_) {
        const unsigned last = blockCount_ - 1;
        const int e = extent(blocks_[last], walk.starts[last], walk.cells, length_);
        if (walk.anyFilled(e, length_))
            return; // a filled cell after the last block
        for (unsigned b = 0; b < blockCount_; ++b)
            walk.mark(b, walk.starts[b]) = 1;
        return;
    }
    int lo = 0, g = 0, from = 0;
    if (k > 0) {
        const SolBlock& prev = blocks_[k - 1];
        lo = walk.starts[k - 1] + prev.minLength + gap(k);
        g = extent(prev, walk.starts[k - 1], walk.cells, length_);
        from = g + gap(k);
    }
    // Block k may not start after this filled cell: nothing else could cover
    // it; nor after a filled cell left between it and the block before.
    const int limit = walk.firstFilledFrom(from);
    const int last = std::min({limit, walk.firstFilledFrom(g), length_ - 1});
    const SolBlock& block = blocks_[k];
    bool completes = false;
    block.positions.forEachIn(lo, last, [&](int p) {
        if (walk.anyEmpty(p, p + block.minLength))
            return;
        if (walk.mark(k, p)) {
            completes = true;
            return;
        }
        if (walk.wasExplored(k, p))
            return;
        walk.starts[k] = p;
        enumeratePlacements(walk, k + 1);
        walk.wasExplored(k, p) = 1;
    });
    // Some complete placement continues the current starts of the blocks
    // before k.
    if (completes)
        for (unsigned b = 0; b < k; ++b)
            walk.mark(b, walk.starts[b]) = 1;
}

void SolLine::runWalk(Walk& walk) const {
    if (blockCount_ > 0 && length_ > 0)
        enumeratePlacements(walk, 0);
}

bool SolLine::isSolvable() const {
    return isSolvableWith(cells_, scratch().walk);
}

bool SolLine::isSolvableWith(const std::vector<SolCell>& lineCells, WalkBuffers& buffers) const {
    if (blockCount_ == 0)
        return true;
    if (!hasVarLength_)
        return sweepSolvable(lineCells, buffers);
    Walk walk(*this, lineCells, buffers);
    runWalk(walk);
    for (unsigned b = 0; b < blockCount_; ++b) {
        bool any = false;
        blocks_[b].positions.forEach([&](int p) { any = any || (p < length_ && walk.mark(b, p)); });
        if (!any)
            return false;
    }
    return true;
}

bool SolLine::checkVariants(const StopCheck&) {
    if (blockCount_ == 0)
        return false;
    const CellIndex& ix = cellIndex();
    bool anyUnknown = false, allUnknown = true;
    for (std::size_t w = 0; w < ix.words(); ++w) {
        anyUnknown = anyUnknown || ix.unknown(w) != 0;
        allUnknown = allUnknown && ix.unknown(w) == ix.inLine(w);
    }
    if (!anyUnknown || allUnknown)
        return false;
    if (!hasVarLength_)
        return sweepVariants();
    Walk walk(*this, cells_, scratch().walk);
    runWalk(walk);
    bool removed = false;
    for (unsigned b = 0; b < blockCount_; ++b) {
        if (blocks_[b].removeWhere([&](int p) { return p >= length_ || !walk.mark(b, p); }))
            removed = true;
    }
    if (removed)
        noteChange();
    return removed;
}

} // namespace vek2
