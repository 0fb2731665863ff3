/*
 * Narrows the set of possible starts of one clue block and reports the losses to the linked cover
 * counts, if there are any. Cell values are first split into bit sets of the block's own colour
 * and of other known values. Shifts of those sets give the allowed starts, and the filter keeps
 * the positions found among them. Single removals, bulk cuts and the filter refuse to drop a known
 * true start and throw when a removal leaves the block without starts. Starts lost before such a
 * throw stay lost, and the counts have been told of them.
 */
#include "sol_block.h"

#include "consistency_error.h"
#include "cover_counts.h"

#include <algorithm>

namespace vek2 {

SolBlock::SolBlock(std::uint8_t c, int minLen, int maxLen, int truth)
    : colour(c), minLength(minLen), maxLength(maxLen), truePos(truth) {}

SolBlock::SolBlock(const SolBlock& other)
    : colour(other.colour), minLength(other.minLength), maxLength(other.maxLength),
      positions(other.positions), truePos(-1), cursor_(other.positions.first()) {}

SolBlock& SolBlock::operator=(const SolBlock& other) {
    colour = other.colour;
    minLength = other.minLength;
    maxLength = other.maxLength;
    positions = other.positions;
    truePos = -1;
    cursor_ = positions.first();
    return *this;
}

// The true start is checked before anything changes, so a refusal leaves positions and counts as
// they were. Emptiness shows only after the erase, so that throw leaves an empty block whose
// counts are already lowered.
void SolBlock::removeChecked(int p, bool last) {
    if (truePos != -1 && truePos == p)
        throw ConsistencyError(last ? "remove real Position in removeLastPos!"
                                    : "remove real Position in removePos!");
    positions.erase(p);
    if (cover_)
        cover_->dropStart(*this, p);
    if (positions.empty())
        throw ConsistencyError(
            last ? "wrong solution: no possible positions remained after remove last!"
                 : "wrong solution: no possible positions remained after remove!");
}

int SolBlock::removePos() {
    const int p = cursor_;
    // The successor is taken while p is still a position; if the removal throws, the cursor stays
    // on p.
    const int next = positions.after(p);
    removeChecked(p, false);
    cursor_ = next;
    return next;
}

void SolBlock::removeFirstPos() {
    removeChecked(positions.first(), false);
}

void SolBlock::removeLastPos() {
    removeChecked(positions.last(), true);
}

// Relies on removeBelow having found a start below x, hence the plain true at the end. With starts
// 2, 5, 9, true start 5 and x = 8, the limit becomes 5: start 2 goes, 5 and 9 stay, and the call
// throws.
bool SolBlock::cutBelow(int x) {
    // The starts below the true one go before its removal is refused.
    const bool refused = truePos != -1 && truePos < x && positions.contains(truePos);
    const int limit = refused ? truePos : x;
    // The counts receive only a limit, not the starts themselves, so they are told while positions
    // still holds the starts about to go.
    if (cover_)
        cover_->dropBelow(*this, limit);
    positions.eraseBelow(limit);
    if (refused)
        throw ConsistencyError("remove real Position in removePos!");
    if (positions.empty())
        throw ConsistencyError("wrong solution: no possible positions remained after remove!");
    return true;
}

bool SolBlock::cutAbove(int x) {
    // Mirror of cutBelow: when the true start lies above x, only the starts above the true one go
    // before the throw.
    const bool refused = truePos != -1 && truePos > x && positions.contains(truePos);
    const int limit = refused ? truePos : x;
    if (cover_)
        cover_->dropAbove(*this, limit);
    positions.eraseAbove(limit);
    if (refused)
        throw ConsistencyError("remove real Position in removeLastPos!");
    if (positions.empty())
        throw ConsistencyError("wrong solution: no possible positions remained after remove last!");
    return true;
}

void SolBlock::dropUnchecked(int p) {
    // An absent start must not reach the counts, or it would be dropped from them twice.
    if (!positions.contains(p))
        return;
    positions.erase(p);
    if (cover_)
        cover_->dropStart(*this, p);
}

void SolBlock::setTruePos(int p) {
    if (truePos != -1 && truePos != p)
        throw ConsistencyError("set wrong pos in setTruePos!");
    if (cover_) {
        const bool had = positions.contains(p);
        // The walk erases q and then asks for the position after it, so after() has to work from a
        // value no longer in the set.
        for (int q = positions.first(); q != BlockPositions::kNone; q = positions.after(q))
            if (q != p) {
                positions.erase(q);
                cover_->dropStart(*this, q);
            }
        // The counts gain p only if it was not among the positions; otherwise they already include
        // it.
        if (!had)
            cover_->addStart(*this, p);
    }
    positions.clear();
    positions.add(p);
    cursor_ = p;
}

void ColourCells::fill(const std::vector<SolCell>& cells, std::uint8_t colour) {
    const int length = static_cast<int>(cells.size());
    same.reset(length);
    other.reset(length);
    const SolCell c = static_cast<SolCell>(colour);
    for (int i = 0; i < length; ++i) {
        const SolCell v = cells[static_cast<std::size_t>(i)];
        if (v == c)
            same.set(i);
        else if (!isUnknown(v))
            other.set(i);
    }
}

void ColourCells::fill(const CellIndex& index, std::uint8_t colour) {
    // Every word is written below: the bits need clearing only when the
    // length changes (the filters of one line call this once per colour).
    if (same.length() != index.length() || other.length() != index.length()) {
        same.reset(index.length());
        other.reset(index.length());
    }
    for (std::size_t w = 0; w < index.words(); ++w) {
        const std::uint64_t c = index.colour(colour, w);
        same.setWord(w, c);
        // Known empty cells land in other too, since a block cannot cover them.
        other.setWord(w, index.inLine(w) & ~index.unknown(w) & ~c);
    }
}

// Builds the refused starts, then inverts them. With minLength 3, another value at cell 7 refuses
// starts 5, 6 and 7; the block's own colour at cell 4 refuses start 5 and, for a fixed length,
// start 1 as well.
void allowedStarts(const ColourCells& cells, int minLength, bool fixedLength, CellBits& allowed) {
    allowed = cells.other;
    allowed.spreadDown(minLength);
    allowed.orShiftedUp(cells.same, 1);
    if (fixedLength)
        allowed.orShiftedDown(cells.same, minLength);
    allowed.invert();
}

void allowedStartsIn(const ColourCells& cells, int minLength, bool fixedLength, int from, int to,
                     CellBits& allowed) {
    const int length = allowed.length();
    // Words are rewritten whole, so starts outside from .. to that share a word are worked out
    // too: from 60 to 70 writes words 0 and 1.
    for (int w = from / 64; w <= to / 64 && w * 64 < length; ++w) {
        const int cell = w * 64;
        // A cell of another value among the minLength from each start: the
        // two words from here on taken as one number, or-ed with itself
        // shifted by doubling distances.
        std::uint64_t low = cells.other.bitsFrom(cell), high = cells.other.bitsFrom(cell + 64);
        for (int have = 1; have < minLength;) {
            // The last step is cut so that the reach is exactly minLength: for 5 the steps are 1,
            // 2, 1. Up to 64 cells a step stays within 1 .. 32, so no shift reaches 64.
            const int step = have * 2 <= minLength ? have : minLength - have;
            low |= (low >> step) | (high << (64 - step));
            high |= high >> step;
            have += step;
        }
        std::uint64_t refused = low | cells.same.bitsFrom(cell - 1);
        if (fixedLength)
            refused |= cells.same.bitsFrom(cell + minLength);
        std::uint64_t bits = ~refused;
        // Clears the bits past the end of the line, which the inversion set; a line of 70 cells
        // keeps six bits in its second word. The test above also keeps this shift below 64.
        if (length - cell < 64)
            bits &= (std::uint64_t{1} << (length - cell)) - 1;
        allowed.setWord(static_cast<std::size_t>(w), bits);
    }
}

bool SolBlock::filterPositions(const std::vector<SolCell>& cells) {
    ColourCells colourCells;
    colourCells.fill(cells, colour);
    CellBits allowed;
    allowedStarts(colourCells, minLength, fixedLength(), allowed);
    return filterPositions(cells, allowed);
}

bool SolBlock::filterPositions(const std::vector<SolCell>& cells, const CellBits& allowed) {
    const int length = static_cast<int>(cells.size());
    const auto cellAt = [&](int i) { return cells[static_cast<std::size_t>(i)]; };
    const int before = positions.size();
    if (truePos != -1 && positions.contains(truePos) && !allowed.test(truePos)) {
        // Positions go in ascending order: those below the true start go
        // before the removal of the true start is refused.
        std::vector<int> doomed;
        positions.forEach([&](int p) {
            if (p < truePos && !allowed.test(p))
                doomed.push_back(p);
        });
        for (int p : doomed) {
            positions.erase(p);
            if (cover_)
                cover_->dropStart(*this, p);
        }
        throw ConsistencyError("remove real Position in removePos!");
    }
    if (cover_) {
        std::vector<int>& doomed = cover_->scratch();
        doomed.clear();
        // Positions shrink first and the lost starts are gathered on the way, so the counts are
        // told once for the whole batch.
        positions.retain(allowed, [&](int p) { doomed.push_back(p); });
        cover_->dropStarts(*this, doomed);
    } else {
        positions.retain(allowed);
    }
    // A block that was already empty on entry does not throw here.
    if (before > 0 && positions.empty())
        throw ConsistencyError("wrong solution: no possible positions remained after remove!");

    if (!fixedLength() && !positions.empty()) {
        const int f = positions.first();
        const int l = positions.last();
        // The search begins after the last start, because an empty cell between two starts does
        // not bound the block placed at the later one. With first start 3, last start 5, maxLength
        // 8 and an empty cell at 9, the greatest length drops to 6.
        for (int i = l + 1; i < length && i < f + maxLength; ++i)
            if (cellAt(i) == kEmpty) {
                const int was = maxLength;
                maxLength = std::min(i - f, maxLength);
                // The block already carries the lowered length, so the old one is passed along.
                if (cover_ && maxLength != was)
                    cover_->shortened(*this, was);
                break;
            }
    }
    // Lowering maxLength alone does not count as a change here.
    return positions.size() != before;
}

} // namespace vek2
