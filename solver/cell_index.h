#pragma once
// Bit sets of the cells of one line by value (unknown, empty, filled, each
// colour), kept up to date with every write, so that the line rules find the
// cells they act on a word at a time instead of cell by cell.
#include "sol_cell.h"

#include <cstdint>
#include <vector>

namespace vek2 {

class CellIndex {
public:
    static constexpr int kColours = 8; // palette colours 1 .. 8

    // A line of `length` unknown cells.
    void reset(int length);
    void write(int i, SolCell before, SolCell after);
    // The same for every cell whose bit is set in word w, whatever it held.
    void writeWord(std::size_t w, std::uint64_t bits, SolCell after);

    int length() const { return length_; }
    std::size_t words() const { return words_; }
    std::uint64_t unknown(std::size_t w) const { return bits_[w]; }
    std::uint64_t empty(std::size_t w) const { return bits_[words_ + w]; }
    std::uint64_t filled(std::size_t w) const { return bits_[2 * words_ + w]; }
    // Cells of colour c (1 .. 8); none for other values.
    std::uint64_t colour(int c, std::size_t w) const {
        return c >= 1 && c <= kColours ? bits_[(2 + static_cast<std::size_t>(c)) * words_ + w] : 0;
    }
    // Cells of exactly this value.
    std::uint64_t value(SolCell v, std::size_t w) const {
        if (isUnknown(v))
            return unknown(w);
        if (v == kEmpty)
            return empty(w);
        if (v <= kColours)
            return colour(v, w);
        return 0; // no line holds such a value
    }
    // Bits of the cells that exist in word w.
    std::uint64_t inLine(std::size_t w) const {
        if (w + 1 < words_ || length_ % 64 == 0)
            return ~std::uint64_t{0};
        return (std::uint64_t{1} << (length_ % 64)) - 1;
    }

    // 64 bits of the bit set given by word(w), from cell `from` on; cells
    // outside the line read as clear.
    template <typename Word> std::uint64_t bitsFrom(int from, Word&& word) const {
        const auto at = [&](long w) {
            return w >= 0 && w < static_cast<long>(words_) ? word(static_cast<std::size_t>(w))
                                                           : std::uint64_t{0};
        };
        const long w = from >= 0 ? from / 64 : -((-static_cast<long>(from) + 63) / 64);
        const int r = static_cast<int>(from - w * 64);
        if (r == 0)
            return at(w);
        return (at(w) >> r) | (at(w + 1) << (64 - r));
    }

    int nextEmpty(int from) const; // first empty cell at or after from, or length
    int prevEmpty(int from) const; // last empty cell at or before from, or -1
    int firstFilled() const;       // -1 when none
    int lastFilled() const;        // -1 when none

private:
    int length_ = 0;
    std::size_t words_ = 0;
    std::vector<std::uint64_t> bits_;
};

// Calls f(w, bits) for every word w that holds cells of [from, to), with the
// bits of word(w) among those cells; word is read afresh for every word, so
// f may write cells.
template <typename Word, typename F> void forEachWord(int from, int to, Word&& word, F&& f) {
    if (from < 0)
        from = 0;
    if (from >= to)
        return;
    const std::size_t lastWord = static_cast<std::size_t>(to - 1) / 64;
    for (std::size_t w = static_cast<std::size_t>(from) / 64; w <= lastWord; ++w) {
        std::uint64_t bits = word(w);
        if (w == static_cast<std::size_t>(from) / 64)
            bits &= ~std::uint64_t{0} << (from % 64);
        if (w == lastWord && to % 64 != 0)
            bits &= (std::uint64_t{1} << (to % 64)) - 1;
        if (bits)
            f(w, bits);
    }
}

// Calls f(i) for every cell i in [from, to) whose bit is set in word(w), in
// ascending order; word is read afresh for every word, so f may write cells.
template <typename Word, typename F> void forEachCell(int from, int to, Word&& word, F&& f) {
    forEachWord(from, to, word, [&](std::size_t w, std::uint64_t bits) {
        for (; bits; bits &= bits - 1)
            f(static_cast<int>(w * 64) + __builtin_ctzll(bits));
    });
}

} // namespace vek2
