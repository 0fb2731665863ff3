/*
 * Works out cells from block starts and block starts from cells for one line, by plain loops over
 * both. updateLine fills in cells that follow from the starts, and prunePositions goes the other
 * way and drops starts that the cells exclude. checkVariants and isSolvable share a walk over
 * complete placements: the first drops every start that no placement uses, the second leaves the
 * line as it is and only answers. Changes are made in place, in the line's cells, blocks and list
 * of changed cells. That list is not cleared here, so entries left from before make updateLine
 * report a change.
 */
#include "reference_line.h"

#include <algorithm>

namespace vek2 {

namespace reference {
namespace {

// Ignoring positions outside the line lets callers name a neighbour such as p - 1 without a test
// at the border. Equal values are ignored too, so a cell enters the changed list only when its
// value really changes.
void put(SolLine& l, int pos, SolCell value, const char* tag) {
    if (pos < 0 || pos >= l.length() || l.cells()[static_cast<std::size_t>(pos)] == value)
        return;
    // setSol may throw when the value contradicts the picture; the position is then not recorded
    // as changed.
    l.setSol(pos, value, tag);
    l.changedByHand().push_back(pos);
}

SolCell at(const SolLine& l, int i) {
    return l.cells()[static_cast<std::size_t>(i)];
}

// Uses just the first and last start of each block. Neighbours are compared in order, so the
// blocks must stand in line order.
bool fast(SolLine& l) {
    if (l.blockCount() == 0) {
        for (int i = 0; i < l.length(); ++i)
            put(l, i, kEmpty, "updateLineFast 1");
        return !l.changed().empty();
    }
    for (unsigned b = 0; b < l.blockCount(); ++b) {
        const SolBlock& block = l.blocksByHand()[b];
        const SolCell c = static_cast<SolCell>(block.colour);
        // Cells from the last start to the end of the first placement are covered wherever the
        // block lies. With starts 1 to 2 and length 3 these are cells 2 and 3; if the last start
        // lies beyond that end, the loop does nothing.
        for (int i = block.positions.last(); i <= block.positions.first() + block.minLength - 1;
             ++i)
            put(l, i, c, "updateLineFast 2");
        // A block with one start left needs a gap only towards a neighbour of its own colour, as
        // different colours may touch. The gap after it is known only for a fixed length, since a
        // variable block may reach further.
        if (block.positions.size() == 1) {
            const int p = block.positions.first();
            if (b > 0 && l.blocksByHand()[b - 1].colour == block.colour)
                put(l, p - 1, kEmpty, "updateLineFast 3");
            if (b + 1 < l.blockCount() && l.blocksByHand()[b + 1].colour == block.colour &&
                block.fixedLength())
                put(l, p + block.minLength, kEmpty, "updateLineFast 4");
        }
    }
    // Between the furthest reach of one block and the first start of the next no block can lie.
    // With last start 2, greatest length 3 and a next start of 7, cells 5 and 6 become empty. The
    // rounds i == 0 and i == blockCount() treat the two ends of the line.
    for (unsigned i = 0; i <= l.blockCount(); ++i) {
        const int a =
            i == 0 ? 0
                   : l.blocksByHand()[i - 1].positions.last() + l.blocksByHand()[i - 1].maxLength;
        const int b = i == l.blockCount() ? l.length() : l.blocksByHand()[i].positions.first();
        for (int cell = a; cell < b; ++cell)
            put(l, cell, kEmpty, "updateLineFast 5");
    }
    return !l.changed().empty();
}

void enough(SolLine& l) {
    int groups = 0;
    bool inRun = false, hasOne = false;
    // The extra round at i == length() closes a stretch that runs to the end of the line.
    for (int i = 0; i <= l.length(); ++i) {
        if (i < l.length() && at(l, i) != kEmpty) {
            inRun = true;
            hasOne = hasOne || at(l, i) == 1;
            continue;
        }
        if (inRun && hasOne)
            ++groups;
        inRun = hasOne = false;
    }
    if (groups != static_cast<int>(l.blockCount()))
        return;
    // Filling spreads in a copy from each filled cell through the unknown cells beside it. What is
    // still unknown afterwards has no filled cell in its stretch; the spread cells are not written
    // to the line.
    std::vector<SolCell> copy = l.cells();
    for (bool again = true; again;) {
        again = false;
        for (int i = 0; i < l.length(); ++i) {
            if (!isUnknown(copy[static_cast<std::size_t>(i)]))
                continue;
            const bool left = i > 0 && isFilled(copy[static_cast<std::size_t>(i) - 1]);
            const bool right =
                i + 1 < l.length() && isFilled(copy[static_cast<std::size_t>(i) + 1]);
            if (left || right) {
                copy[static_cast<std::size_t>(i)] = 1;
                again = true;
            }
        }
    }
    for (int i = 0; i < l.length(); ++i)
        if (isUnknown(copy[static_cast<std::size_t>(i)]) && at(l, i) != kEmpty)
            put(l, i, kEmpty, "enough blocks");
}

// Looks at every start instead of the outermost ones.
bool slow(SolLine& l) {
    std::vector<bool> marked(static_cast<std::size_t>(l.length()), false);
    for (const SolBlock& block : l.blocksByHand())
        block.positions.forEach([&](int p) {
            // A fixed block stops marking at an empty cell. A variable one marks its full greatest
            // length, which may mark too much but never rules out a cell it could reach.
            for (int i = p; i < l.length() && i < p + block.maxLength; ++i) {
                if (block.fixedLength() && at(l, i) == kEmpty)
                    break;
                marked[static_cast<std::size_t>(i)] = true;
            }
        });
    for (int i = 0; i < l.length(); ++i)
        if (!marked[static_cast<std::size_t>(i)] && at(l, i) != kEmpty)
            put(l, i, kEmpty, "updateLineSlow 1");

    // Extends a filled cell to the left. The block covering j starts no later than its largest
    // start up to j, so all cells from there to j are filled; the maximum over the blocks of that
    // colour holds whichever of them it is. With j = 5 and starts 1, 2 and 3, cells 3 and 4 are
    // filled.
    for (int j = l.length() - 1; j >= 1; --j) {
        const SolCell c = at(l, j);
        if (!isFilled(c) || !isUnknown(at(l, j - 1)))
            continue;
        int s = -1;
        for (const SolBlock& block : l.blocksByHand()) {
            if (block.colour != static_cast<std::uint8_t>(c))
                continue;
            int largest = -1;
            block.positions.forEach([&](int p) {
                if (p <= j)
                    largest = p;
            });
            // Blocks are in order, so if this one has no start up to j, the later ones have none
            // either.
            if (largest < 0)
                break;
            s = std::max(s, largest);
        }
        if (s < 0)
            s = 0;
        while (j > s) {
            --j;
            put(l, j, c, "updateLineSlow 2");
        }
    }
    // The rule below takes a block to end at start + minLength. A variable block can start before
    // k - minLength + 1 and still cover k, so such lines stop here.
    if (l.hasVarLength()) {
        enough(l);
        return !l.changed().empty();
    }
    // The mirror image to the right: the block covering k starts at k - minLength + 1 or later,
    // and its smallest such start gives the nearest possible end. With k = 3, length 3 and starts
    // 2 to 4, that end is 4, so cell 4 is filled.
    for (int k = 0; k <= l.length() - 2; ++k) {
        const SolCell c = at(l, k);
        if (!isFilled(c) || !isUnknown(at(l, k + 1)))
            continue;
        int e = l.length() - 1;
        for (unsigned b = l.blockCount(); b-- > 0;) {
            const SolBlock& block = l.blocksByHand()[b];
            if (block.colour != static_cast<std::uint8_t>(c))
                continue;
            int smallest = -1;
            block.positions.forEach([&](int p) {
                if (smallest < 0 && p >= k - block.minLength + 1)
                    smallest = p;
            });
            if (smallest < 0)
                break;
            e = std::min(e, smallest + block.minLength - 1);
        }
        while (k < e) {
            ++k;
            put(l, k, c, "updateLineSlow 3");
        }
    }
    return !l.changed().empty();
}

} // namespace

// The slower rules run only when the first ones leave the changed list empty.
bool updateLine(SolLine& line) {
    if (fast(line))
        return true;
    return slow(line);
}

// Drops a start if the cell before it, or for a fixed length the cell after the block, has the
// block's colour, or if the block would cover a known cell of another value.
bool filterPositions(SolBlock& block, const std::vector<SolCell>& cells) {
    const int length = static_cast<int>(cells.size());
    const SolCell c = static_cast<SolCell>(block.colour);
    bool removed = false;
    block.cursorToFirst();
    while (block.cursor() != BlockPositions::kNone) {
        const int p = block.cursor();
        bool drop = p > 0 && cells[static_cast<std::size_t>(p) - 1] == c;
        drop = drop || (block.fixedLength() && p + block.minLength < length &&
                        cells[static_cast<std::size_t>(p + block.minLength)] == c);
        for (int i = p; i < p + block.minLength && i < length && !drop; ++i)
            drop = !isUnknown(cells[static_cast<std::size_t>(i)]) &&
                   cells[static_cast<std::size_t>(i)] != c;
        if (drop) {
            // removePos moves the cursor to the next start itself; a further step would skip one
            // untested.
            block.removePos();
            removed = true;
        } else {
            block.cursorNext();
        }
    }
    // No start lies after l, so the first empty cell i beyond it ends the block from any start.
    // The first start f allows the greatest length, i - f: with f = 0 and an empty cell at 4 that
    // is 4.
    if (!block.fixedLength()) {
        const int f = block.positions.first(), l = block.positions.last();
        for (int i = l + 1; i < length && i < f + block.maxLength; ++i)
            if (cells[static_cast<std::size_t>(i)] == kEmpty) {
                block.maxLength = std::min(i - f, block.maxLength);
                break;
            }
    }
    return removed;
}

// Filters each block alone, then fits the outer blocks to the outermost filled cells and last the
// neighbours to each other. The removing calls throw when a block loses its last start, which also
// ends the loops here.
bool prunePositions(SolLine& l) {
    if (l.blockCount() == 0)
        return false;
    bool removed = false;
    // The call stands before the || so that every block is filtered even after an earlier one has
    // lost a start.
    for (SolBlock& block : l.blocksByHand())
        removed = filterPositions(block, l.cells()) || removed;
    int f = -1, g = -1;
    for (int i = 0; i < l.length(); ++i)
        if (isFilled(at(l, i))) {
            if (f < 0)
                f = i;
            g = i;
        }
    // The first filled cell belongs to the first block or to one after it, so the first block
    // cannot start later.
    if (f >= 0)
        while (l.blocksByHand().front().positions.last() > f) {
            l.blocksByHand().front().removeLastPos();
            removed = true;
        }
    if (g >= 0) {
        SolBlock& last = l.blocksByHand().back();
        // Starts up to h cannot reach the last filled cell g. With g = 7 and length 3, h is 4, as
        // start 4 ends at cell 6. A variable block is stopped by the nearest empty cell before g
        // instead.
        int h = -1;
        if (last.fixedLength())
            h = g - last.minLength;
        else
            for (int i = g - 1; i >= 0 && h < 0; --i)
                if (at(l, i) == kEmpty)
                    h = i;
        while (last.positions.first() <= h) {
            last.removeFirstPos();
            removed = true;
        }
    }
    // Lower bounds pass down the whole line in one go, since prev is already tightened. Upper
    // bounds move back just one block per call, so callers repeat the call to carry them further.
    for (unsigned i = 1; i < l.blockCount(); ++i) {
        SolBlock& prev = l.blocksByHand()[i - 1];
        SolBlock& cur = l.blocksByHand()[i];
        while (cur.positions.first() < prev.positions.first() + prev.minLength + l.gap(i)) {
            cur.removeFirstPos();
            removed = true;
        }
        while (prev.positions.last() > cur.positions.last() - prev.minLength - l.gap(i)) {
            prev.removeLastPos();
            removed = true;
        }
    }
    return removed;
}

namespace {

// The depth-first walk over placements. Besides the marks of complete
// placements it remembers the starts from which no placement of the blocks
// after them was found, which depends on nothing but that start.
struct Walk {
    const SolLine& l;
    const std::vector<SolCell>& cells;
    std::vector<int> s;
    std::vector<std::vector<bool>> marks, dead;

    Walk(const SolLine& line, const std::vector<SolCell>& lineCells)
        : l(line), cells(lineCells), s(line.blockCount(), 0),
          marks(line.blockCount(),
                std::vector<bool>(static_cast<std::size_t>(line.length()), false)),
          dead(marks) {}

    bool filled(int i) const { return isFilled(cells[static_cast<std::size_t>(i)]); }
    bool empty(int i) const { return cells[static_cast<std::size_t>(i)] == kEmpty; }
    // One past the last cell of block b at its present start s[b]. A variable block is taken as
    // long as its greatest length and the next empty cell allow.
    int extent(unsigned b) const {
        const SolBlock& block = l.blocks()[b];
        int len = block.minLength;
        if (!block.fixedLength())
            while (len < block.maxLength && s[b] + len < l.length() && !empty(s[b] + len))
                ++len;
        return s[b] + len;
    }
    // True when a complete placement was found from here.
    bool run(unsigned k) {
        // All blocks are placed; a filled cell after the last one spoils the placement. Reading
        // block k - 1 needs at least one block, so callers return early for a line without blocks.
        if (k == l.blockCount()) {
            for (int i = extent(k - 1); i < l.length(); ++i)
                if (filled(i))
                    return false;
            for (unsigned b = 0; b < l.blockCount(); ++b)
                marks[b][static_cast<std::size_t>(s[b])] = true;
            return true;
        }
        // lo is the earliest start the previous block's least length allows, while g is where its
        // longest reach ends. Cells from g up to the new start must not be filled, as no block
        // would cover them.
        int lo = 0, g = 0;
        if (k > 0) {
            lo = s[k - 1] + l.blocks()[k - 1].minLength + l.gap(k);
            g = extent(k - 1);
        }
        // Starting beyond the first filled cell at or after g plus the gap would leave that cell
        // uncovered. Starts come in rising order, so the loop below can end there.
        int limit = g + (k > 0 ? l.gap(k) : 0);
        while (limit < l.length() && !filled(limit))
            ++limit;
        const SolBlock& block = l.blocks()[k];
        bool found = false;
        std::vector<int> starts;
        block.positions.forEach([&](int p) { starts.push_back(p); });
        for (int p : starts) {
            if (p > limit)
                break;
            bool skip = p < lo || p >= l.length();
            for (int i = g; i < p && !skip; ++i)
                skip = filled(i);
            for (int i = p; i < p + block.minLength && i < l.length() && !skip; ++i)
                skip = empty(i);
            if (skip)
                continue;
            const std::size_t at = static_cast<std::size_t>(p);
            // This start is already known to lead to a complete placement, and what follows
            // depends on it alone. Only the present starts of the blocks before it still need
            // marks.
            if (marks[k][at]) {
                for (unsigned b = 0; b < k; ++b)
                    marks[b][static_cast<std::size_t>(s[b])] = true;
                found = true;
                continue;
            }
            if (dead[k][at])
                continue;
            s[k] = p;
            if (run(k + 1))
                found = true;
            else
                dead[k][at] = true;
        }
        return found;
    }
};

} // namespace

// Every block needs at least one present start that is part of a complete placement. A line
// without blocks counts as solvable without a look at the cells.
bool isSolvable(const SolLine& line, const std::vector<SolCell>& cells) {
    if (line.blockCount() == 0)
        return true;
    Walk walk(line, cells);
    walk.run(0);
    for (unsigned b = 0; b < line.blockCount(); ++b) {
        bool any = false;
        line.blocks()[b].positions.forEach([&](int p) {
            any = any || (p < line.length() && walk.marks[b][static_cast<std::size_t>(p)]);
        });
        if (!any)
            return false;
    }
    return true;
}

// Returns false without a walk when all cells are known or none is. Otherwise starts without a
// mark go; if no placement exists, the first block loses its last start and removePos throws.
bool checkVariants(SolLine& line) {
    if (line.blockCount() == 0)
        return false;
    bool anyUnknown = false, allUnknown = true;
    for (SolCell v : line.cells()) {
        anyUnknown = anyUnknown || isUnknown(v);
        allUnknown = allUnknown && isUnknown(v);
    }
    if (!anyUnknown || allUnknown)
        return false;
    Walk walk(line, line.cells());
    // The walk is finished before any start is removed, so it sees the starts as they were on
    // entry.
    walk.run(0);
    bool removed = false;
    for (unsigned b = 0; b < line.blockCount(); ++b) {
        SolBlock& block = line.blocksByHand()[b];
        block.cursorToFirst();
        while (block.cursor() != BlockPositions::kNone) {
            const int p = block.cursor();
            if (p < line.length() && walk.marks[b][static_cast<std::size_t>(p)]) {
                block.cursorNext();
            } else {
                block.removePos();
                removed = true;
            }
        }
    }
    return removed;
}

} // namespace reference

} // namespace vek2
