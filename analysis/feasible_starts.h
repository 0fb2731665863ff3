#pragma once
// The starts each block of an ordered line of fixed lengths can take with
// the constants of the line (known cells, and the cells outside an encoded
// region): block j at p covers cells that may hold its colour, its
// neighbours do not hold it, and the blocks before and after it fit with
// empty cells between them. First each block's range is found with memory
// for one block at a time, then the starts inside the ranges, so that what
// it holds grows with the starts kept, as the encoding does.
#include "line_encoding.h"

#include <cstdint>
#include <vector>

namespace vek2 {

class FeasibleStarts {
public:
    FeasibleStarts(const LineCells& cells, const std::vector<LineBlock>& blocks);

    // False when some block fits nowhere.
    bool possible() const { return possible_; }
    // The places of every block's range, first to last start.
    long long places() const;
    // Finds the starts inside the ranges (only when possible).
    void narrow();
    // Ascending (after narrow).
    const std::vector<int>& of(int block) const { return starts_[static_cast<std::size_t>(block)]; }

private:
    bool mayBe(int t, std::uint8_t v) const { return cells_.literal(t, v) != kFalseLit; }
    int length(int j) const { return blocks_[static_cast<std::size_t>(j)].minLength; }
    std::uint8_t colour(int j) const { return blocks_[static_cast<std::size_t>(j)].colour; }
    // The empty cells block j needs before block j + 1.
    int gapAfter(int j) const { return colour(j) == colour(j + 1) ? 1 : 0; }
    bool fits(int j, int p) const;
    bool mayBeEmpty(int from, int to) const {
        return from >= to || emptyRun_[static_cast<std::size_t>(from)] >= to - from;
    }

    // The blocks 0 .. j fit with block j at each place of its range, from
    // the same for block j - 1 over its range (none for the first block).
    void reachForward(int j, int first, int last, const std::vector<std::uint8_t>* before,
                      int beforeFirst, std::vector<std::uint8_t>& out) const;
    // The blocks j .. k - 1 fit with block j at each place of its range.
    void reachBackward(int j, int first, int last, const std::vector<std::uint8_t>* after,
                       int afterFirst, std::vector<std::uint8_t>& out) const;

    const LineCells& cells_;
    const std::vector<LineBlock>& blocks_;
    int length_, k_;
    bool possible_ = true;
    std::vector<int> emptyRun_;       // how many cells from t on may be empty
    std::vector<int> notColour_[256]; // cells before t that cannot hold colour c
    std::vector<int> first_, last_;   // each block's range
    std::vector<std::vector<int>> starts_;
};

} // namespace vek2
