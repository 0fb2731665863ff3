#pragma once
// For every cell of an ordered line, how many starts of its blocks reach it,
// kept up to date as starts go, lengths shrink and cells become empty, so
// that the cover rule (a cell no start reaches is empty) reads its cells off
// instead of spreading every block's starts again at every run.
//
// A start of a variable-length block reaches its greatest length from the
// start; a start of a fixed-length block reaches its length, but not beyond
// the first empty cell from the start on (none when it lies on one). The
// empty cells meant are those last taken from the line (takeEmpty).
#include "cell_bits.h"
#include "cell_index.h"

#include <cstdint>
#include <vector>

namespace vek2 {

class SolBlock;

class CoverCounts {
public:
    // The counts of every start of the blocks over a line of `length`
    // cells, none of them known.
    void build(const std::vector<SolBlock>& blocks, int length);

    // A start of the block went (the block's lengths as they were counted).
    void dropStart(const SolBlock& block, int start) { addReach(block, start, -1); }
    // A start came back (a block fixed at a start it did not have).
    void addStart(const SolBlock& block, int start) { addReach(block, start, 1); }
    // The block's greatest length was lowered from `was`; its starts are as
    // counted.
    void shortened(const SolBlock& block, int was);
    // Takes the line's empty cells, as the index holds them now, into the
    // counts (in a trial a known cell may become unknown or filled again).
    void takeEmpty(const std::vector<SolBlock>& blocks, const CellIndex& index);

    // Cells no start reaches, a word at a time.
    std::uint64_t uncovered(std::size_t w) const { return zero_.wordAt(w); }
    std::uint32_t at(int cell) const { return count_[static_cast<std::size_t>(cell)]; }
    // The empty cells the counts are cut at.
    const CellBits& countedEmpty() const { return empty_; }

private:
    // The cells from .. to - 1 that the block's start reaches.
    void reach(const SolBlock& block, int start, int& from, int& to) const;
    void addReach(const SolBlock& block, int start, int delta);
    void add(int from, int to, int delta);
    // Cell e became empty (or, in a trial, stopped being so).
    void emptyChanged(const std::vector<SolBlock>& blocks, int e, bool nowEmpty);
    int nextEmpty(int from) const; // first counted empty cell at or after from, or the length
    int prevEmpty(int from) const; // last counted empty cell at or before from, or -1

    int length_ = 0;
    std::vector<std::uint32_t> count_;
    CellBits zero_;
    CellBits empty_;
};

} // namespace vek2
