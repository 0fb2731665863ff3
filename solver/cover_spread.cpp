// The cover of a trial's line, spread afresh from the starts at every run:
// a trial's cells change back and forth as it runs into contradictions,
// where counts kept up to date would cost more than they save.
#include "sol_line.h"

#include <algorithm>

namespace vek2 {

namespace {

// Bit i set when some bit of the 128 given (below: the 64 before here) lies
// among the n up to and including bit i of here (n <= 64).
std::uint64_t spreadUp(std::uint64_t below, std::uint64_t here, int n) {
    for (int have = 1; have < n;) {
        const int step = std::min(have, n - have);
        here |= (here << step) | (below >> (64 - step));
        below |= below << step;
        have += step;
    }
    return here;
}

// Sets the bits of the cells from .. to - 1.
void markRange(std::vector<std::uint64_t>& bits, int from, int to) {
    setBitRange(bits.data(), std::max(from, 0), to);
}

} // namespace

// Marks in `covered` every non-empty cell that some start of some block
// reaches (a fixed-length block not beyond the first empty cell).
void SolLine::markCoveredCells(std::vector<std::uint64_t>& covered) const {
    const CellIndex& ix = cellIndex();
    covered.assign(ix.words(), 0);
    for (const SolBlock& block : blocks_) {
        if (block.maxLength <= 0 || block.positions.empty())
            continue;
        const int first = std::max(block.positions.first(), 0);
        const int last = std::min(block.positions.last(), length_ - 1);
        if (block.positions.size() == block.positions.last() - block.positions.first() + 1) {
            // One run of starts: every cell from the first on, up to where
            // the block at the last start ends.
            if (first > last)
                continue;
            int end = std::min(last + block.maxLength, length_);
            if (block.fixedLength())
                end = std::min(end, ix.nextEmpty(last));
            markRange(covered, first, std::max(end, last + 1));
        } else {
            spreadStarts(block, covered);
        }
    }
}

// The cells the starts of one block reach, a word at a time. A cell is
// reached from the latest start at or before it, or from none: within the
// length of that start (some start among the length's cells before it) and,
// for a fixed length, with no empty cell from the start on (carried right
// from the starts over cells that are not empty, as an addition carries).
void SolLine::spreadStarts(const SolBlock& block, std::vector<std::uint64_t>& covered) const {
    const CellIndex& ix = cellIndex();
    const int from = std::max(block.positions.first(), 0);
    const int to = std::min(block.positions.last() + block.maxLength, length_);
    if (from >= to)
        return;
    const bool fixed = block.fixedLength();
    const int n = block.maxLength;
    if (ix.words() == 1 && n <= 64) {
        // The whole line in one word.
        const std::uint64_t open = fixed ? ix.inLine(0) & ~ix.empty(0) : ix.inLine(0);
        const std::uint64_t start = block.positions.bitsAt(0) & open;
        const std::uint64_t near = spreadUp(0, start, n);
        if (!fixed) {
            covered[0] |= near & open;
            return;
        }
        const std::uint64_t reach = (((open + start) ^ open) | start) & open;
        covered[0] |= reach & near;
        return;
    }
    // With a fixed length a start on an empty cell reaches nothing.
    const auto seeds = [&](int cell) {
        std::uint64_t s = block.positions.bitsAt(cell);
        if (fixed)
            s &= ~ix.bitsFrom(cell, [&](std::size_t w) { return ix.empty(w); });
        return s;
    };
    std::uint64_t carry = 0; // the last cell of the word before is reached
    for (std::size_t w = static_cast<std::size_t>(from) / 64;
         w <= static_cast<std::size_t>(to - 1) / 64; ++w) {
        const int cell = static_cast<int>(w * 64);
        std::uint64_t near = 0; // a start within the length before
        for (int offset = 0; offset < n; offset += 64)
            near |=
                spreadUp(seeds(cell - offset - 64), seeds(cell - offset), std::min(64, n - offset));
        if (!fixed) {
            covered[w] |= near & ix.inLine(w);
            continue;
        }
        const std::uint64_t open = ix.inLine(w) & ~ix.empty(w);
        const std::uint64_t start = seeds(cell) | (carry & open & 1);
        const std::uint64_t sum = open + start;
        const std::uint64_t reach = ((sum ^ open) | start) & open;
        carry = reach >> 63;
        covered[w] |= reach & near;
    }
}

} // namespace vek2
