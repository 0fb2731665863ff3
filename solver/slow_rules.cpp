// The slow rules of an ordered line, one function per rule: cells no block
// can reach are empty, a filled cell extends towards where its block must
// start and end, and a line whose blocks all have a stretch of their own
// empties the other stretches.
#include "sol_line.h"

#include <algorithm>

namespace vek2 {

namespace {
constexpr int kNowhere = 1 << 30;

// Sets the bits of the cells from .. to - 1.
void markRange(std::vector<std::uint64_t>& bits, int from, int to) {
    setBitRange(bits.data(), std::max(from, 0), to);
}

} // namespace

// The blocks of the colour and their running extremes are as prepareColour
// would leave them: the check runs for every fill the extension rules look
// at, and costs less than a call.
inline bool SolLine::colourPrepared(std::uint8_t colour, bool forward) const {
    const Scratch& work = scratch();
    if (!work.prepared || work.preparedFor != this || work.preparedColour != colour)
        return false;
    if (blocks_.ordered())
        return true;
    return forward ? work.forwardReady && work.forwardAt == positionsVersion()
                   : work.backwardReady && work.backwardAt == positionsVersion();
}

bool SolLine::slowRules(const std::vector<unsigned>* only) {
    Scratch& work = scratch();
    // After a complete run every filled cell next to an unknown one lies
    // where its extension ends: at a start (an end) of a block of its
    // colour. It extends again only when it is newly filled or a block that
    // reached it lost starts.
    // Trials (without the self-checks) always run in full.
    if (checkSolution_)
        takeFilled(work.filled);
    const std::vector<std::uint64_t>* mask = nullptr;
    if (only) {
        const std::size_t words = cellIndex().words();
        work.triggerMask.resize(words);
        for (std::size_t w = 0; w < words; ++w)
            work.triggerMask[w] = work.filled.wordAt(w);
        for (unsigned b : *only) {
            const BlockShape& was = slowAt_.shapes[b];
            markRange(work.triggerMask, std::max<int>(was.first, 0),
                      std::min(was.last + std::max<int>(was.maxLength, 1), length_));
        }
        mask = &work.triggerMask;
    }
    emptyUncoveredCells();
    extendFillsLeft(mask);
    // With a hidden length the right extension cannot be trusted.
    if (hasVarLength_) {
        enoughBlocks();
    } else {
        if (mask)
            for (std::size_t w = 0; w < work.triggerMask.size(); ++w)
                work.triggerMask[w] |= filledSinceTaken().wordAt(w);
        extendFillsRight(mask);
    }
    return !changed_.empty();
}

// A cell that no start of any block reaches is empty.
void SolLine::emptyUncoveredCells() {
    const CellIndex& ix = cellIndex();
    if (!blocks_.countsCover()) {
        std::vector<std::uint64_t>& covered = scratch().covered;
        markCoveredCells(covered);
        forEachCell(
            0, length_, [&](std::size_t w) { return ix.inLine(w) & ~covered[w] & ~ix.empty(w); },
            [&](int i) { put(i, kEmpty, "updateLineSlow 1"); });
        return;
    }
    const CoverCounts& cover = coverCounts();
    forEachCell(
        0, length_, [&](std::size_t w) { return ix.inLine(w) & cover.uncovered(w) & ~ix.empty(w); },
        [&](int i) { put(i, kEmpty, "updateLineSlow 1"); });
}

// The block that covers a filled cell starts at the latest possible start of
// its colour at or before it, or earlier: every cell from there to the filled
// cell has its colour. Cells below a fill are untouched by it, so the places
// to look at are found once.
void SolLine::extendFillsLeft(const std::vector<std::uint64_t>* mask) {
    const CellIndex& ix = cellIndex();
    Scratch& work = scratch();
    work.triggers.clear();
    forEachCell(
        1, length_,
        [&](std::size_t w) {
            const std::uint64_t unknownBefore =
                (ix.unknown(w) << 1) | (w > 0 ? ix.unknown(w - 1) >> 63 : 0);
            return ix.filled(w) & unknownBefore & (mask ? (*mask)[w] : ~std::uint64_t{0});
        },
        [&](int j) { work.triggers.push_back(j); });
    int below = length_; // the scan goes on below this cell
    for (std::size_t t = work.triggers.size(); t-- > 0;) {
        int j = work.triggers[t];
        if (j >= below)
            continue;
        const SolCell v = cells_[static_cast<std::size_t>(j)];
        if (!colourPrepared(static_cast<std::uint8_t>(v), true))
            prepareColour(static_cast<std::uint8_t>(v), true);
        int s = latestStartAtOrBefore(j);
        if (s < 0)
            s = 0;
        while (j > s) {
            --j;
            put(j, v, "updateLineSlow 2");
        }
        below = j;
    }
}

// Likewise to the right, up to the earliest possible end of a block of the
// colour that covers the filled cell.
void SolLine::extendFillsRight(const std::vector<std::uint64_t>* mask) {
    const CellIndex& ix = cellIndex();
    Scratch& work = scratch();
    work.triggers.clear();
    forEachCell(
        0, length_ - 1,
        [&](std::size_t w) {
            const std::uint64_t unknownAfter =
                (ix.unknown(w) >> 1) | (w + 1 < ix.words() ? ix.unknown(w + 1) << 63 : 0);
            return ix.filled(w) & unknownAfter & (mask ? (*mask)[w] : ~std::uint64_t{0});
        },
        [&](int k) { work.triggers.push_back(k); });
    int above = -1; // the scan goes on above this cell
    for (int k : work.triggers) {
        if (k <= above)
            continue;
        const SolCell v = cells_[static_cast<std::size_t>(k)];
        if (!colourPrepared(static_cast<std::uint8_t>(v), false))
            prepareColour(static_cast<std::uint8_t>(v), false);
        const int e = earliestEndAtOrAfter(k);
        while (k < e) {
            ++k;
            put(k, v, "updateLineSlow 3");
        }
        above = k;
    }
}

void SolLine::prepareColour(std::uint8_t colour, bool forward) const {
    Scratch& work = scratch();
    if (!work.prepared || work.preparedFor != this || work.preparedColour != colour) {
        work.prepared = true;
        work.preparedFor = this;
        work.preparedColour = colour;
        work.forwardReady = work.backwardReady = false;
        if (oneColour_ == colour) {
            // Every block: the list of another such line needs only its
            // length mended.
            if (!work.ofColourIsIdentity)
                work.ofColour.clear();
            work.ofColourIsIdentity = true;
            if (work.ofColour.size() > blockCount_)
                work.ofColour.resize(blockCount_);
            for (unsigned b = static_cast<unsigned>(work.ofColour.size()); b < blockCount_; ++b)
                work.ofColour.push_back(b);
        } else {
            work.ofColourIsIdentity = false;
            work.ofColour.clear();
            for (unsigned b = 0; b < blockCount_; ++b)
                if (blocks_[b].colour == colour)
                    work.ofColour.push_back(b);
        }
        const std::size_t n = work.ofColour.size();
        work.runningMaxFirst.resize(n);
        work.runningMaxLast.resize(n);
        work.tailMinLastEnd.resize(n);
        work.tailMinFirstEnd.resize(n);
    }
    const std::size_t n = work.ofColour.size();
    // Blocks in order are their own running extremes.
    if (blocks_.ordered())
        return;
    // Each direction is worked out again only when the positions changed
    // since, and only when a rule needs it.
    if (forward) {
        if (work.forwardReady && work.forwardAt == positionsVersion())
            return;
        work.forwardReady = true;
        work.forwardAt = positionsVersion();
        int maxFirst = -kNowhere, maxLast = -kNowhere;
        for (std::size_t t = 0; t < n; ++t) {
            const SolBlock& block = blocks_[work.ofColour[t]];
            const bool none = block.positions.empty();
            maxFirst = std::max(maxFirst, none ? kNowhere : block.positions.first());
            maxLast = std::max(maxLast, none ? -kNowhere : block.positions.last());
            work.runningMaxFirst[t] = maxFirst;
            work.runningMaxLast[t] = maxLast;
        }
        return;
    }
    if (work.backwardReady && work.backwardAt == positionsVersion())
        return;
    work.backwardReady = true;
    work.backwardAt = positionsVersion();
    int minLastEnd = kNowhere, minFirstEnd = kNowhere;
    for (std::size_t t = n; t-- > 0;) {
        const SolBlock& block = blocks_[work.ofColour[t]];
        const bool none = block.positions.empty();
        minLastEnd =
            std::min(minLastEnd, none ? -kNowhere : block.positions.last() + block.minLength - 1);
        minFirstEnd =
            std::min(minFirstEnd, none ? kNowhere : block.positions.first() + block.minLength - 1);
        work.tailMinLastEnd[t] = minLastEnd;
        work.tailMinFirstEnd[t] = minFirstEnd;
    }
}

// The latest start at or before j of the blocks of the colour, taken in
// order up to the first block that has none.
int SolLine::latestStartAtOrBefore(int j) const {
    const Scratch& work = scratch();
    if (blocks_.ordered()) {
        const auto& of = work.ofColour;
        const std::size_t stop = static_cast<std::size_t>(
            std::upper_bound(of.begin(), of.end(), j,
                             [&](int x, unsigned b) { return x < blocks_[b].positions.first(); }) -
            of.begin());
        int s = -1;
        for (std::size_t t = stop; t-- > 0;) {
            const BlockPositions& starts = blocks_[of[t]].positions;
            if (starts.last() <= s || s == j)
                break;
            s = std::max(s, starts.atOrBefore(j));
        }
        return s;
    }
    const auto& firsts = work.runningMaxFirst;
    const std::size_t stop = static_cast<std::size_t>(
        std::upper_bound(firsts.begin(), firsts.end(), j) - firsts.begin());
    int s = -1;
    for (std::size_t t = stop; t-- > 0;) {
        // No block up to t ends its starts beyond s: none can raise it.
        if (work.runningMaxLast[t] <= s || s == j)
            break;
        s = std::max(s, blocks_[work.ofColour[t]].positions.atOrBefore(j));
    }
    return s;
}

// The earliest end at or after k of a block of the colour covering k, taken
// from the last block back to the first that cannot reach k.
int SolLine::earliestEndAtOrAfter(int k) const {
    const Scratch& work = scratch();
    if (blocks_.ordered()) {
        const auto& of = work.ofColour;
        const auto lastEnd = [&](unsigned b) {
            return blocks_[b].positions.last() + blocks_[b].minLength - 1;
        };
        std::size_t t = static_cast<std::size_t>(
            std::lower_bound(of.begin(), of.end(), k,
                             [&](unsigned b, int x) { return lastEnd(b) < x; }) -
            of.begin());
        int e = length_ - 1;
        for (; t < of.size(); ++t) {
            const SolBlock& block = blocks_[of[t]];
            if (block.positions.first() + block.minLength - 1 >= e || e <= k)
                break;
            const int p = block.positions.atOrAfter(k - block.minLength + 1);
            e = std::min(e, p + block.minLength - 1);
        }
        return e;
    }
    const auto& lastEnds = work.tailMinLastEnd;
    const std::size_t from = static_cast<std::size_t>(
        std::lower_bound(lastEnds.begin(), lastEnds.end(), k) - lastEnds.begin());
    int e = length_ - 1;
    for (std::size_t t = from; t < work.ofColour.size(); ++t) {
        if (work.tailMinFirstEnd[t] >= e || e <= k)
            break;
        const SolBlock& block = blocks_[work.ofColour[t]];
        const int p = block.positions.atOrAfter(k - block.minLength + 1);
        e = std::min(e, p + block.minLength - 1);
    }
    return e;
}

// When every block already has a stretch of its own (cells between empty
// cells holding a filled cell), stretches without a filled cell hold nothing.
void SolLine::enoughBlocks() {
    int groups = 0;
    bool inRun = false, hasOne = false;
    for (int i = 0; i <= length_; ++i) {
        const bool open = i < length_ && cells_[static_cast<std::size_t>(i)] != kEmpty;
        if (open) {
            inRun = true;
            hasOne = hasOne || cells_[static_cast<std::size_t>(i)] == 1;
            continue;
        }
        if (inRun && hasOne)
            ++groups;
        inRun = hasOne = false;
    }
    if (groups != static_cast<int>(blockCount_))
        return;
    // The unknown cells of a stretch with a filled cell would all fill from
    // their neighbours; those of a stretch without one stay unknown and are
    // the cells to empty.
    int start = 0;
    while (start < length_) {
        if (cells_[static_cast<std::size_t>(start)] == kEmpty) {
            ++start;
            continue;
        }
        int end = start;
        bool filled = false;
        while (end < length_ && cells_[static_cast<std::size_t>(end)] != kEmpty) {
            filled = filled || isFilled(cells_[static_cast<std::size_t>(end)]);
            ++end;
        }
        if (!filled)
            for (int i = start; i < end; ++i)
                if (isUnknown(cells_[static_cast<std::size_t>(i)]))
                    put(i, kEmpty, "enough blocks");
        start = end;
    }
}

} // namespace vek2
