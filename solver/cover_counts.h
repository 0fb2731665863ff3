#pragma once
// For every cell of an ordered line, how many of its blocks reach it from
// some start, kept up to date as starts go, lengths shrink and cells become
// empty, so that the cover rule (a cell no block reaches is empty) reads its
// cells off instead of spreading every block's starts again at every run.
// A lost start changes the count only where no other start of its block
// reaches, which its neighbouring starts tell at once.
//
// A start of a variable-length block reaches its greatest length from the
// start; a start of a fixed-length block reaches its length, but not beyond
// the first empty cell from the start on (nothing when it lies on one). The
// empty cells meant are those last taken from the line (takeEmpty).
#include "cell_bits.h"
#include "cell_index.h"

#include <cstdint>
#include <vector>

namespace vek2 {

class SolBlock;

class CoverCounts {
public:
    // The counts of the blocks as they are over a line of `length` cells,
    // none of them known.
    void build(const std::vector<SolBlock>& blocks, int length);

    // Start s of the block went; the block's starts no longer hold it.
    void dropStart(const SolBlock& block, int s);
    // The same for starts in ascending order that went at once.
    void dropStarts(const SolBlock& block, const std::vector<int>& gone);
    // The block's starts below x (above x) are about to go.
    void dropBelow(const SolBlock& block, int x);
    void dropAbove(const SolBlock& block, int x);
    // Start s came to the block, whose starts do not hold it yet.
    void addStart(const SolBlock& block, int s);
    // The block's greatest length was lowered from `was`.
    void shortened(const SolBlock& block, int was);
    // Takes the line's empty cells, as the index holds them now, into the
    // counts (in a trial a known cell may become unknown or filled again).
    void takeEmpty(const std::vector<SolBlock>& blocks, const CellIndex& index);

    // The rules that work from the blocks moved since they last ran.
    enum Taker { kFastRules, kSlowRules, kPruning, kTakers };
    // The blocks whose starts or greatest length changed since the taker
    // last cleared its list, in the order they first changed.
    const std::vector<unsigned>& moved(Taker taker) const { return moved_[taker]; }
    void clearMoved(Taker taker);
    // The blocks' first starts rise from block to block, and so do their
    // last starts: the ordering of neighbours left every pair in order and
    // no block moved since.
    bool ordered() const { return ordered_; }
    // The first starts rise from block to block: the ordering of neighbours
    // ran to its end and no block moved since.
    bool firstsRise() const { return firstsRise_; }
    // After the ordering of neighbours: the first starts rise, and the last
    // ones too when lastsRise.
    void setOrdered(bool lastsRise) {
        firstsRise_ = true;
        ordered_ = lastsRise;
    }
    // Every block had a fixed length and some start when counting began:
    // rising starts then let a search skip the blocks around a stretch.
    bool plain() const { return plain_; }
    // The blocks that tell the counts: `count` of them from `first` on.
    void attach(const SolBlock* first, std::size_t count);

    // Cells no block reaches, a word at a time.
    std::uint64_t uncovered(std::size_t w) const { return zero_.wordAt(w); }
    int at(int cell) const { return count_[static_cast<std::size_t>(cell)]; }
    // The empty cells the counts are cut at.
    const CellBits& countedEmpty() const { return empty_; }
    // Working storage for the blocks that tell the counts.
    std::vector<int>& scratch() { return scratch_; }

private:
    // The end (exclusive) of what start s of the block reaches from s on.
    int reachEnd(const SolBlock& block, int s) const;
    // Start s with its neighbouring starts before and after (or kNone).
    void changeStart(const SolBlock& block, int s, int before, int after, int delta);
    // The first counted empty cell in from .. to - 1, or to.
    int firstEmptyIn(int from, int to) const;
    void add(int from, int to, int delta);
    // Takes away what the starts from .. to reach below `clip` and beyond
    // `covered`, where the starts that stay reach.
    void dropReach(const SolBlock& block, int from, int to, int covered, int clip);
    // Cell e became empty (or, in a trial, stopped being so).
    void emptyChanged(const std::vector<SolBlock>& blocks, int e, bool nowEmpty);
    // What the block loses (delta -1) when e becomes empty, or gains back
    // (+1), with the counted empty cells around e: the first at or after
    // e + 1 and the last at or before e - 1.
    void takeOneEmpty(const SolBlock& block, int e, int after, int stop, int delta);
    struct NewEmpty {
        int e, after, stop;
    };
    std::vector<NewEmpty> newEmpty_; // working storage of takeEmpty
    int nextEmpty(int from) const;   // first counted empty cell at or after from, or the length
    int prevEmpty(int from) const;   // last counted empty cell at or before from, or -1

    // Every change of a block is recorded for each taker, once until the
    // taker clears its list.
    void noteMoved(const SolBlock& block);

    int length_ = 0;
    const SolBlock* blocks_ = nullptr;
    std::vector<unsigned> moved_[kTakers];
    // Per block, bit t set while it is on the list of taker t.
    std::vector<std::uint8_t> listed_;
    bool ordered_ = false;
    bool firstsRise_ = false;
    bool plain_ = false;
    // A line holds at most as many blocks as cells, at most 4096.
    std::vector<std::uint16_t> count_;
    CellBits zero_;
    CellBits empty_;
    std::vector<int> scratch_;
};

} // namespace vek2
