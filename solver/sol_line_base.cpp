/*
 * Handles the state that row and column solvers share: the known cells and the starts still
 * possible for each block. Cell writes widen a dirty range; filterAll tests against the cells the
 * blocks that range can affect, then empties it. assumePosition fixes a start without writing a
 * cell, so it reopens the whole range. The mask functions translate between one integer per cell
 * and the colour bit planes that the virtual colourReach and keepColours work on.
 */
#include "sol_line_base.h"

#include "consistency_error.h"

#include <algorithm>

#include <cstdio>
#include <typeinfo>

namespace vek2 {

// The dirty range starts as the whole line, so the first filterAll cannot skip a block as already
// filtered.
SolLineBase::SolLineBase(const std::vector<SolCell>& author, bool row, int lineNumber)
    : isRow_(row), number_(lineNumber), cells_(author.size(), kUnknown),
      solution_(std::make_shared<const std::vector<SolCell>>(author)),
      length_(static_cast<int>(author.size())), dirtyTo_(static_cast<int>(author.size()) - 1) {
    index_.reset(length_);
    filled_.reset(length_);
}

// Memberwise, but the scratch storage is shared with other, and copying it clears its prepared
// flag for both lines.
SolLineBase::SolLineBase(const SolLineBase& other) = default;

SolLineBase::~SolLineBase() = default;

bool SolLineBase::testEdge(const Lines&, const Lines&, const StopCheck&) {
    return false;
}

// setSol calls this before it touches the cell, the index or the counters, so the line is
// unchanged when the exception leaves.
void SolLineBase::wrongSolution(int pos, SolCell value, const char* tag) const {
    char text[256];
    std::snprintf(text, sizeof text, "#%d%c - wrong solution in setSol (%d at %d)\n%s", number_,
                  isRow_ ? 'h' : 'v', static_cast<int>(value), pos, tag);
    throw ConsistencyError(text);
}

void SolLineBase::assumePosition(int k) {
    for (SolBlock& b : blocks_) {
        // The first test matters for k = 0, where it passes over blocks already fixed. With 1, 2
        // and 5 starts left and k = 3, the third block is chosen; if no block qualifies, nothing
        // changes.
        if (b.positions.size() > 1 && b.positions.size() > k) {
            b.setTruePos(b.positions.nth(k));
            noteChange();
            // No cell was written, so the dirty range would not show that the rules have new work.
            markUnfiltered();
            return;
        }
    }
}

// The dirty range is compared too, because filterAll skips blocks by it: lines with equal cells
// could otherwise filter differently.
bool SolLineBase::sameTrialState(const SolLineBase& other) const {
    if (typeid(*this) != typeid(other) || cells_ != other.cells_ || changed_ != other.changed_ ||
        blocks_.size() != other.blocks_.size() || dirtyFrom_ != other.dirtyFrom_ ||
        dirtyTo_ != other.dirtyTo_)
        return false;
    // The cover counts follow from the starts, the lengths and the empty
    // cells they were last cut at; a trial's lines count none.
    if (blocks_.countsCover() != other.blocks_.countsCover())
        return false;
    if (blocks_.countsCover()) {
        const CellBits& counted = blocks_.cover().countedEmpty();
        const CellBits& otherCounted = other.blocks_.cover().countedEmpty();
        if (counted.length() != otherCounted.length())
            return false;
        for (std::size_t w = 0; w * 64 < static_cast<std::size_t>(counted.length()); ++w)
            if (counted.word(w) != otherCounted.word(w))
                return false;
    }
    // The cursors are not compared: every walk sets its block's cursor
    // before it reads it.
    for (std::size_t b = 0; b < blocks_.size(); ++b) {
        // Colour and minLength are not compared, so the answer is meaningful only for lines of the
        // same clue.
        const SolBlock& x = blocks_[b];
        const SolBlock& y = other.blocks_[b];
        if (x.maxLength != y.maxLength || !(x.positions == y.positions))
            return false;
    }
    return true;
}

// Block colours must be below 16. In a line of 100 cells the stride is 2, so colour 2 at cell 70
// is bit 6 of word 5 and adds 4 to that cell's mask.
std::vector<int> SolLineBase::colourMasks() const {
    constexpr std::size_t kPlanes = 16;
    const std::size_t stride = (static_cast<std::size_t>(length_) + 63) / 64;
    std::vector<std::uint64_t> reach(kPlanes * stride);
    colourReach(reach.data(), kPlanes, stride);
    std::vector<int> masks(static_cast<std::size_t>(length_), 0);
    for (std::size_t c = 0; c < kPlanes; ++c)
        for (std::size_t i = 0; i < masks.size(); ++i)
            if (reach[c * stride + i / 64] >> (i % 64) & 1)
                masks[i] |= 1 << c;
    return masks;
}

// Needs one mask per cell, since the stride comes from the line's length. A mask of 0 forbids
// every block there, and bits from 16 up are ignored.
bool SolLineBase::applyColourMasks(const std::vector<int>& masks) {
    constexpr std::size_t kPlanes = 16;
    const std::size_t stride = (static_cast<std::size_t>(length_) + 63) / 64;
    std::vector<std::uint64_t> allowed(kPlanes * stride, 0);
    for (std::size_t c = 0; c < kPlanes; ++c)
        for (std::size_t i = 0; i < masks.size(); ++i)
            if (masks[i] >> c & 1)
                allowed[c * stride + i / 64] |= std::uint64_t{1} << (i % 64);
    return keepColours(allowed.data(), nullptr, stride);
}

// A fixed block still counts 1, so a line of three placed blocks gives 3, not 0.
int SolLineBase::totalPositions() const {
    int total = 0;
    for (const SolBlock& b : blocks_)
        total += b.positions.size();
    return total;
}

// removed is only ever raised, so the caller must clear it first.
bool SolLineBase::filterAll(bool& removed) {
    Scratch& work = scratch();
    // Blocks of one colour and length share their allowed starts, worked out
    // only when a block needs them. A fixed-length block whose starts and
    // their neighbours saw no new cell since the last filter keeps them all.
    std::size_t used = 0;
    bool lengthsChanged = false;
    bool haveColour = false;
    std::uint8_t colour = 0;
    // With rising starts the blocks that lie wholly before or after the
    // cells written since the last filter are found by a search.
    auto from = blocks_.begin(), to = blocks_.end();
    if (blocks_.firstsRise() && blocks_.cover().plain()) {
        to = std::partition_point(from, to, [&](const SolBlock& block) {
            // The cell before a start matters too: with dirtyTo_ at 25, a first start of 26 stays
            // in and 27 is out.
            return block.positions.first() - 1 <= dirtyTo_;
        });
        if (blocks_.ordered())
            from = std::partition_point(from, to, [&](const SolBlock& block) {
                return block.positions.last() + block.minLength < dirtyFrom_;
            });
    }
    for (auto it = from; it != to; ++it) {
        SolBlock& block = *it;
        if (block.positions.empty())
            continue;
        // Only a fixed length makes last + minLength the furthest cell that matters, so variable
        // blocks are not skipped here.
        if (block.fixedLength() &&
            filteredBetween(block.positions.first() - 1, block.positions.last() + block.minLength))
            continue;
        if (!haveColour || block.colour != colour) {
            colour = block.colour;
            haveColour = true;
            work.colourCells.fill(index_, colour);
            used = 0;
        }
        if (block.minLength <= 64 && block.positions.first() >= 0) {
            // A short block needs the allowed starts of its own words only.
            if (work.blockAllowed.length() != length_)
                work.blockAllowed.reset(length_);
            // Words outside these starts may hold bits of earlier blocks or lines.
            allowedStartsIn(work.colourCells, block.minLength, block.fixedLength(),
                            block.positions.first(), block.positions.last(), work.blockAllowed);
            const int maxLength = block.maxLength;
            // The call stands left of the || so that it runs even when removed is already true.
            removed = block.filterPositions(cells_, work.blockAllowed) || removed;
            lengthsChanged = lengthsChanged || block.maxLength != maxLength;
            continue;
        }
        Scratch::Allowed* found = nullptr;
        for (std::size_t i = 0; i < used && !found; ++i)
            if (work.allowed[i].minLength == block.minLength &&
                work.allowed[i].fixed == block.fixedLength())
                found = &work.allowed[i];
        if (!found) {
            // Entries beyond used keep their buffers for reuse.
            if (used == work.allowed.size())
                work.allowed.push_back(Scratch::Allowed{0, false, CellBits()});
            found = &work.allowed[used++];
            found->minLength = block.minLength;
            found->fixed = block.fixedLength();
            allowedStarts(work.colourCells, block.minLength, block.fixedLength(), found->starts);
        }
        const int maxLength = block.maxLength;
        removed = block.filterPositions(cells_, found->starts) || removed;
        lengthsChanged = lengthsChanged || block.maxLength != maxLength;
    }
    // Must follow the loop, whose skips read the dirty range.
    markFiltered();
    return lengthsChanged;
}

} // namespace vek2
