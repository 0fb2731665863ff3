#pragma once
// Bit sets over the cells of one line (bit i for cell i), with the shifts the
// position filters need, so that a rule is checked for all starts at once.
// The in-place forms reuse their storage: the filters run very often.
#include <cstdint>
#include <vector>

namespace vek2 {

// Sets bits from .. to - 1 of the words (bit i in word i / 64, 0 <= from).
inline void setBitRange(std::uint64_t* words, int from, int to) {
    for (int i = from; i < to;) {
        const int bit = i % 64;
        const int span = to - i < 64 - bit ? to - i : 64 - bit;
        words[i / 64] |= span == 64 ? ~std::uint64_t{0} : ((std::uint64_t{1} << span) - 1) << bit;
        i += span;
    }
}

class CellBits {
public:
    explicit CellBits(int length = 0) { reset(length); }

    // All bits clear, for a line of `length` cells.
    void reset(int length);
    int length() const { return length_; }
    std::uint64_t word(std::size_t w) const { return w < words_.size() ? words_[w] : 0; }
    void setWord(std::size_t w, std::uint64_t bits) { words_[w] = bits; }
    // Sets every bit from `from` up to, not including, `to`.
    void setRange(int from, int to);
    void set(int i) { words_[static_cast<std::size_t>(i) / 64] |= std::uint64_t{1} << (i % 64); }
    void clear(int i) {
        words_[static_cast<std::size_t>(i) / 64] &= ~(std::uint64_t{1} << (i % 64));
    }
    bool test(int i) const {
        return i >= 0 && i < length_ && (words_[static_cast<std::size_t>(i) / 64] >> (i % 64) & 1);
    }
    // 64 bits starting at cell `from` (cells outside the line read as 0).
    std::uint64_t bitsFrom(int from) const {
        if (from >= length_)
            return 0;
        if (from < 0)
            return from <= -64 ? 0 : word(0) << (-from);
        const std::size_t w = static_cast<std::size_t>(from) / 64;
        const int r = from % 64;
        if (r == 0)
            return word(w);
        return (word(w) >> r) | (word(w + 1) << (64 - r));
    }

    CellBits& operator|=(const CellBits& other);
    // Bit i |= bit i + n of src (src shifted toward lower cells).
    void orShiftedDown(const CellBits& src, int n);
    // Bit i |= bit i - n of src (src shifted toward higher cells).
    void orShiftedUp(const CellBits& src, int n);
    // Bit i becomes set when any of bits i .. i + n - 1 was set.
    void spreadDown(int n);
    // Bit i becomes set when any of bits i - n + 1 .. i was set.
    void spreadUp(int n);
    bool any() const;
    std::uint64_t wordAt(std::size_t w) const { return words_[w]; }
    // Every bit of the line flipped.
    void invert();

    CellBits shiftedDown(int n) const;
    CellBits shiftedUp(int n) const;
    CellBits anyInWindow(int n) const;
    CellBits inverted() const;

private:
    void trim();

    int length_ = 0;
    std::vector<std::uint64_t> words_;
};

} // namespace vek2
