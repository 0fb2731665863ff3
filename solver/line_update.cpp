// Cells derived from the blocks and their positions in an ordered line.
#include "sol_line.h"

#include <algorithm>

bool SolLine::updateLine() {
    if (updateLineFast())
        return true;
    return updateLineSlow();
}

bool SolLine::updateLineFast() {
    if (blockCount == 0) {
        for (int i = 0; i < length; ++i)
            put(i, kEmpty, "updateLineFast 1");
        return !changed.empty();
    }
    for (unsigned b = 0; b < blockCount; ++b) {
        const SolBlock& block = blocks[b];
        if (block.positions.empty())
            continue;
        const SolCell c = static_cast<SolCell>(block.colour);
        // Covered wherever the block lies.
        for (int i = block.positions.last(); i < block.positions.first() + block.minLength; ++i)
            put(i, c, "updateLineFast 2");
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
    for (unsigned i = 0; i <= blockCount; ++i) {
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
        for (int cell = std::max(a, 0); cell < b && cell < length; ++cell)
            put(cell, kEmpty, "updateLineFast 5");
    }
    return !changed.empty();
}

bool SolLine::updateLineSlow() {
    // 1. Coverage: a cell no position of any block can reach is empty.
    coverage.assign(static_cast<std::size_t>(length) + 1, 0);
    {
        // nextEmpty[i]: the first empty cell at or after i.
        std::vector<int>& nextEmpty = scratch().nextEmpty;
        nextEmpty.assign(static_cast<std::size_t>(length) + 1, length);
        for (int i = length - 1; i >= 0; --i)
            nextEmpty[static_cast<std::size_t>(i)] =
                cells[static_cast<std::size_t>(i)] == kEmpty
                    ? i
                    : nextEmpty[static_cast<std::size_t>(i) + 1];
        for (const SolBlock& block : blocks) {
            const bool fixed = block.fixedLength();
            if (block.maxLength <= 0)
                continue;
            // Consecutive starts a..b reach every cell from a on without a
            // break, up to where the block at b ends.
            block.positions.forEachRun([&](int a, int b) {
                if (a >= length)
                    return;
                b = std::min(b, length - 1);
                int end = std::min(b + block.maxLength, length);
                if (fixed)
                    end = std::min(end, nextEmpty[static_cast<std::size_t>(b)]);
                end = std::max(end, b + 1);
                ++coverage[static_cast<std::size_t>(std::max(a, 0))];
                --coverage[static_cast<std::size_t>(end)];
            });
        }
        int running = 0;
        for (int i = 0; i < length; ++i) {
            running += coverage[static_cast<std::size_t>(i)];
            if (running == 0 && cells[static_cast<std::size_t>(i)] != kEmpty)
                put(i, kEmpty, "updateLineSlow 1");
        }
    }

    // 2. Extension to the left: the block that covers a filled cell starts at
    // the latest possible start of its colour at or before it, or earlier.
    for (int j = length - 1; j >= 1; --j) {
        const SolCell v = cells[static_cast<std::size_t>(j)];
        if (!isFilled(v) || !isUnknown(cells[static_cast<std::size_t>(j) - 1]))
            continue;
        int s = -1;
        for (const SolBlock& block : blocks) {
            if (block.colour != static_cast<std::uint8_t>(v))
                continue;
            const int p = block.positions.atOrBefore(j);
            if (p == BlockPositions::kNone)
                break;
            s = std::max(s, p);
        }
        if (s < 0)
            s = 0;
        while (j > s) {
            --j;
            put(j, v, "updateLineSlow 2");
        }
    }

    // 3. With a hidden length the right extension cannot be trusted.
    if (hasVarLength) {
        enoughBlocks();
        return !changed.empty();
    }

    // 4. Extension to the right, likewise from the earliest possible end.
    for (int k = 0; k <= length - 2; ++k) {
        const SolCell v = cells[static_cast<std::size_t>(k)];
        if (!isFilled(v) || !isUnknown(cells[static_cast<std::size_t>(k) + 1]))
            continue;
        int e = length - 1;
        for (unsigned b = blockCount; b-- > 0;) {
            const SolBlock& block = blocks[b];
            if (block.colour != static_cast<std::uint8_t>(v))
                continue;
            const int p = block.positions.atOrAfter(k - block.minLength + 1);
            if (p == BlockPositions::kNone)
                break;
            e = std::min(e, p + block.minLength - 1);
        }
        while (k < e) {
            ++k;
            put(k, v, "updateLineSlow 3");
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
