// Cells derived from the blocks and their positions in an ordered line. The
// rules find the cells they act on through the line's bit sets, in the same
// order as a walk over the cells would.
#include "sol_line.h"

#include <algorithm>

namespace vek2 {

namespace {
constexpr int kNowhere = 1 << 30;

// Sets the bits of the cells from .. to - 1.
void markRange(std::vector<std::uint64_t>& bits, int from, int to) {
    for (int i = std::max(from, 0); i < to;) {
        const std::size_t w = static_cast<std::size_t>(i) / 64;
        const int bit = i % 64;
        const int span = std::min(to - i, 64 - bit);
        bits[w] |= span == 64 ? ~std::uint64_t{0} : ((std::uint64_t{1} << span) - 1) << bit;
        i += span;
    }
}

// Whether any of the bits of the cells from .. to - 1 is set.
bool anyBitIn(const std::vector<std::uint64_t>& bits, int from, int to) {
    from = std::max(from, 0);
    if (from >= to)
        return false;
    const std::size_t first = static_cast<std::size_t>(from) / 64,
                      last = static_cast<std::size_t>(to - 1) / 64;
    for (std::size_t w = first; w <= last; ++w) {
        std::uint64_t b = bits[w];
        if (w == first)
            b &= ~std::uint64_t{0} << (from % 64);
        if (w == last && to % 64 != 0)
            b &= (std::uint64_t{1} << (to % 64)) - 1;
        if (b)
            return true;
    }
    return false;
}

} // namespace

SolLine::BlockShape SolLine::shapeOf(const SolBlock& block) {
    return BlockShape{block.positions.first(), block.positions.last(), block.positions.size(),
                      block.maxLength};
}

bool SolLine::updateLine() {
    // With the self-checks on, a known cell never changes again and is always
    // the picture's. A rule that held for a block then holds as long as the
    // block's starts are unchanged; so after one complete run of the rules,
    // only blocks whose starts changed since (and, for the cover, cells that
    // became empty since) can give anything new.
    Scratch& work = scratch();
    if (checkSolution && lastClean_ && lastCleanCells_ == cellsVersion() &&
        fastAt_.matches(*this) && slowAt_.matches(*this)) {
        bool same = true;
        for (unsigned b = 0; b < blockCount && same; ++b)
            same = shapeOf(blocks[b]) == slowAt_.shapes[b];
        if (same)
            return false; // the same line as at the last call, which set nothing
    }
    const std::vector<unsigned>* fastOnly = nullptr;
    if (fastAt_.matches(*this)) {
        fastAt_.moved(*this, work.movedBlocks);
        fastOnly = &work.movedBlocks;
    }
    bool set = fastRules(fastOnly);
    fastAt_.take(*this);
    if (!set) {
        const std::vector<unsigned>* slowOnly = nullptr;
        if (slowAt_.matches(*this)) {
            slowAt_.moved(*this, work.movedBlocks);
            slowOnly = &work.movedBlocks;
        }
        set = slowRules(slowOnly);
        slowAt_.take(*this);
    }
    lastClean_ = !set;
    lastCleanCells_ = cellsVersion();
    return set;
}

bool SolLine::RulesRun::matches(const SolLine& line) const {
    return valid && line.checkSolution && resets == line.resets() &&
           shapes.size() == line.blockCount;
}

void SolLine::RulesRun::moved(const SolLine& line, std::vector<unsigned>& out) const {
    out.clear();
    for (unsigned b = 0; b < line.blockCount; ++b)
        if (!(shapeOf(line.blocks[b]) == shapes[b]))
            out.push_back(b);
}

void SolLine::RulesRun::take(const SolLine& line) {
    valid = line.checkSolution;
    resets = line.resets();
    shapes.resize(line.blockCount);
    for (unsigned b = 0; b < line.blockCount; ++b)
        shapes[b] = shapeOf(line.blocks[b]);
}

bool SolLine::updateLineFast() {
    return fastRules(nullptr);
}

bool SolLine::updateLineSlow() {
    return slowRules(nullptr);
}

bool SolLine::fastRules(const std::vector<unsigned>* only) {
    const CellIndex& ix = cellIndex();
    const auto notEmpty = [&](std::size_t w) { return ix.inLine(w) & ~ix.empty(w); };
    if (blockCount == 0) {
        forEachCell(0, length, notEmpty, [&](int i) { put(i, kEmpty, "updateLineFast 1"); });
        return !changed.empty();
    }
    const std::size_t count = only ? only->size() : blockCount;
    for (std::size_t t = 0; t < count; ++t) {
        const unsigned b = only ? (*only)[t] : static_cast<unsigned>(t);
        const SolBlock& block = blocks[b];
        if (block.positions.empty())
            continue;
        const SolCell c = static_cast<SolCell>(block.colour);
        // Covered wherever the block lies.
        forEachCell(
            block.positions.last(), std::min(block.positions.first() + block.minLength, length),
            [&](std::size_t w) { return ix.inLine(w) & ~ix.value(c, w); },
            [&](int i) { put(i, c, "updateLineFast 2"); });
        if (block.positions.size() == 1) {
            const int p = block.positions.first();
            if (b > 0 && blocks[b - 1].colour == block.colour)
                put(p - 1, kEmpty, "updateLineFast 3");
            if (b + 1 < blockCount && blocks[b + 1].colour == block.colour && block.fixedLength())
                put(p + block.minLength, kEmpty, "updateLineFast 4");
        }
    }
    // No block reaches the cells between the reach of one block and the
    // first start of the next.
    std::vector<unsigned>& gaps = scratch().gaps;
    gaps.clear();
    if (only) {
        for (unsigned b : *only)
            for (unsigned i : {b, b + 1})
                if (gaps.empty() || gaps.back() < i)
                    gaps.push_back(i);
    }
    const std::size_t gapCount = only ? gaps.size() : blockCount + 1;
    for (std::size_t t = 0; t < gapCount; ++t) {
        const unsigned i = only ? gaps[t] : static_cast<unsigned>(t);
        int a = 0;
        if (i > 0) {
            const SolBlock& before = blocks[i - 1];
            if (before.positions.empty())
                continue;
            a = before.positions.last() + before.maxLength;
        }
        int b = length;
        if (i < blockCount) {
            if (blocks[i].positions.empty())
                continue;
            b = blocks[i].positions.first();
        }
        forEachCell(std::max(a, 0), std::min(b, length), notEmpty,
                    [&](int cell) { put(cell, kEmpty, "updateLineFast 5"); });
    }
    return !changed.empty();
}

void SolLine::prepareColour(std::uint8_t colour) const {
    Scratch& work = scratch();
    if (work.prepared && work.preparedColour == colour && work.preparedAt == positionsVersion())
        return; // the positions are as they were
    work.prepared = true;
    work.preparedColour = colour;
    work.preparedAt = positionsVersion();
    work.ofColour.clear();
    for (unsigned b = 0; b < blockCount; ++b)
        if (blocks[b].colour == colour)
            work.ofColour.push_back(b);
    const std::size_t n = work.ofColour.size();
    work.runningMaxFirst.resize(n);
    work.runningMaxLast.resize(n);
    work.tailMinLastEnd.resize(n);
    work.tailMinFirstEnd.resize(n);
    int maxFirst = -kNowhere, maxLast = -kNowhere;
    for (std::size_t t = 0; t < n; ++t) {
        const SolBlock& block = blocks[work.ofColour[t]];
        const bool none = block.positions.empty();
        maxFirst = std::max(maxFirst, none ? kNowhere : block.positions.first());
        maxLast = std::max(maxLast, none ? -kNowhere : block.positions.last());
        work.runningMaxFirst[t] = maxFirst;
        work.runningMaxLast[t] = maxLast;
    }
    int minLastEnd = kNowhere, minFirstEnd = kNowhere;
    for (std::size_t t = n; t-- > 0;) {
        const SolBlock& block = blocks[work.ofColour[t]];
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
    const auto& firsts = work.runningMaxFirst;
    const std::size_t stop = static_cast<std::size_t>(
        std::upper_bound(firsts.begin(), firsts.end(), j) - firsts.begin());
    int s = -1;
    for (std::size_t t = stop; t-- > 0;) {
        // No block up to t ends its starts beyond s: none can raise it.
        if (work.runningMaxLast[t] <= s || s == j)
            break;
        s = std::max(s, blocks[work.ofColour[t]].positions.atOrBefore(j));
    }
    return s;
}

// The earliest end at or after k of a block of the colour covering k, taken
// from the last block back to the first that cannot reach k.
int SolLine::earliestEndAtOrAfter(int k) const {
    const Scratch& work = scratch();
    const auto& lastEnds = work.tailMinLastEnd;
    const std::size_t from = static_cast<std::size_t>(
        std::lower_bound(lastEnds.begin(), lastEnds.end(), k) - lastEnds.begin());
    int e = length - 1;
    for (std::size_t t = from; t < work.ofColour.size(); ++t) {
        if (work.tailMinFirstEnd[t] >= e || e <= k)
            break;
        const SolBlock& block = blocks[work.ofColour[t]];
        const int p = block.positions.atOrAfter(k - block.minLength + 1);
        e = std::min(e, p + block.minLength - 1);
    }
    return e;
}

bool SolLine::slowRules(const std::vector<unsigned>* only) {
    const CellIndex& ix = cellIndex();
    Scratch& work = scratch();

    // 1. Coverage: a cell no position of any block can reach is empty. When
    // only some blocks lost starts, only the cells those starts reached can
    // have lost their cover.
    // Cells that become empty from here on may cut the cover at the next call.
    CellBits& emptied = work.emptied;
    takeEmptied(emptied);
    work.covered.assign(ix.words(), 0);
    int regionFrom = 0, regionTo = length;
    if (only) {
        work.region.assign(ix.words(), 0);
        regionFrom = length;
        regionTo = 0;
        const auto add = [&](int from, int to) {
            from = std::max(from, 0);
            to = std::min(to, length);
            if (from >= to)
                return;
            markRange(work.region, from, to);
            regionFrom = std::min(regionFrom, from);
            regionTo = std::max(regionTo, to);
        };
        for (unsigned b : *only) {
            const BlockShape& was = slowAt_.shapes[b];
            add(was.first, was.last + std::max(was.maxLength, 1));
        }
        // A new empty cell ends the reach of fixed-length blocks that ran over
        // it: the cells after it, up to their length and up to a cell that
        // was empty already (where those runs ended anyway), may lose cover.
        if (emptied.any()) {
            int longest = 1;
            for (const SolBlock& block : blocks)
                if (block.fixedLength())
                    longest = std::max(longest, block.maxLength);
            forEachCell(
                0, length, [&](std::size_t w) { return emptied.wordAt(w); },
                [&](int e) {
                    int end = std::min(e + longest, length);
                    for (int next = ix.nextEmpty(e + 1); next < end; next = ix.nextEmpty(next + 1))
                        if (!emptied.test(next)) {
                            end = next;
                            break;
                        }
                    add(e, end);
                });
        }
    }
    // Stretches come mostly in order along the line; touching ones are
    // merged before their bits are set.
    int mergedFrom = 0, mergedTo = -1;
    const auto flush = [&] {
        if (mergedTo > mergedFrom)
            markRange(work.covered, mergedFrom, mergedTo);
        mergedTo = -1;
    };
    for (const SolBlock& block : blocks) {
        if (block.maxLength <= 0 || block.positions.empty())
            continue;
        if (block.positions.first() >= regionTo ||
            block.positions.last() + block.maxLength <= regionFrom)
            continue; // reaches nothing of the region
        if (only && !anyBitIn(work.region, block.positions.first(),
                              std::min(block.positions.last() + block.maxLength, length)))
            continue;
        const bool fixed = block.fixedLength();
        // Consecutive starts a..b reach every cell from a on without a
        // break, up to where the block at b ends.
        block.positions.forEachRun([&](int a, int b) {
            if (a >= length)
                return;
            a = std::max(a, 0);
            b = std::min(b, length - 1);
            const bool joins = mergedTo >= 0 && a >= mergedFrom && a <= mergedTo;
            if (joins && b + block.maxLength <= mergedTo)
                return; // nothing beyond what is covered already
            int end = std::min(b + block.maxLength, length);
            if (fixed)
                end = std::min(end, ix.nextEmpty(b));
            end = std::max(end, b + 1);
            if (joins) {
                mergedTo = std::max(mergedTo, end);
            } else {
                flush();
                mergedFrom = a;
                mergedTo = end;
            }
        });
    }
    flush();
    forEachCell(
        regionFrom, regionTo,
        [&](std::size_t w) {
            const std::uint64_t region = only ? work.region[w] : ~std::uint64_t{0};
            return region & ix.inLine(w) & ~work.covered[w] & ~ix.empty(w);
        },
        [&](int i) { put(i, kEmpty, "updateLineSlow 1"); });

    // 2. Extension to the left: the block that covers a filled cell starts at
    // the latest possible start of its colour at or before it, or earlier.
    // Cells below a fill are untouched by it, so the places to look at are
    // found once.
    work.triggers.clear();
    forEachCell(
        1, length,
        [&](std::size_t w) {
            const std::uint64_t unknownBefore =
                (ix.unknown(w) << 1) | (w > 0 ? ix.unknown(w - 1) >> 63 : 0);
            return ix.filled(w) & unknownBefore;
        },
        [&](int j) { work.triggers.push_back(j); });
    {
        int below = length; // the scan goes on below this cell
        for (std::size_t t = work.triggers.size(); t-- > 0;) {
            int j = work.triggers[t];
            if (j >= below)
                continue;
            const SolCell v = cells[static_cast<std::size_t>(j)];
            prepareColour(static_cast<std::uint8_t>(v));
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

    // 3. With a hidden length the right extension cannot be trusted.
    if (hasVarLength) {
        enoughBlocks();
        return !changed.empty();
    }

    // 4. Extension to the right, likewise from the earliest possible end.
    work.triggers.clear();
    forEachCell(
        0, length - 1,
        [&](std::size_t w) {
            const std::uint64_t unknownAfter =
                (ix.unknown(w) >> 1) | (w + 1 < ix.words() ? ix.unknown(w + 1) << 63 : 0);
            return ix.filled(w) & unknownAfter;
        },
        [&](int k) { work.triggers.push_back(k); });
    {
        int above = -1; // the scan goes on above this cell
        for (int k : work.triggers) {
            if (k <= above)
                continue;
            const SolCell v = cells[static_cast<std::size_t>(k)];
            prepareColour(static_cast<std::uint8_t>(v));
            const int e = earliestEndAtOrAfter(k);
            while (k < e) {
                ++k;
                put(k, v, "updateLineSlow 3");
            }
            above = k;
        }
    }
    return !changed.empty();
}

// When every block already has a stretch of its own (cells between empty
// cells holding a filled cell), stretches without a filled cell hold nothing.
void SolLine::enoughBlocks() {
    int groups = 0;
    bool inRun = false, hasOne = false;
    for (int i = 0; i <= length; ++i) {
        const bool open = i < length && cells[static_cast<std::size_t>(i)] != kEmpty;
        if (open) {
            inRun = true;
            hasOne = hasOne || cells[static_cast<std::size_t>(i)] == 1;
            continue;
        }
        if (inRun && hasOne)
            ++groups;
        inRun = hasOne = false;
    }
    if (groups != static_cast<int>(blockCount))
        return;
    // The unknown cells of a stretch with a filled cell would all fill from
    // their neighbours; those of a stretch without one stay unknown and are
    // the cells to empty.
    int start = 0;
    while (start < length) {
        if (cells[static_cast<std::size_t>(start)] == kEmpty) {
            ++start;
            continue;
        }
        int end = start;
        bool filled = false;
        while (end < length && cells[static_cast<std::size_t>(end)] != kEmpty) {
            filled = filled || isFilled(cells[static_cast<std::size_t>(end)]);
            ++end;
        }
        if (!filled)
            for (int i = start; i < end; ++i)
                if (isUnknown(cells[static_cast<std::size_t>(i)]))
                    put(i, kEmpty, "enough blocks");
        start = end;
    }
}

} // namespace vek2
