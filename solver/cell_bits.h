#pragma once
// Bit sets over the cells of one line (bit i for cell i), with the shifts the
// position filters need, so that a rule is checked for all starts at once.
#include <cstdint>
#include <vector>

class CellBits {
public:
    explicit CellBits(int length = 0)
        : length_(length), words_((static_cast<std::size_t>(length) + 63) / 64, 0) {}

    int length() const { return length_; }
    std::size_t wordCount() const { return words_.size(); }
    std::uint64_t word(std::size_t w) const { return w < words_.size() ? words_[w] : 0; }
    void set(int i) { words_[static_cast<std::size_t>(i) / 64] |= std::uint64_t{1} << (i % 64); }
    bool test(int i) const {
        return i >= 0 && i < length_ && (words_[static_cast<std::size_t>(i) / 64] >> (i % 64) & 1);
    }
    // 64 bits starting at cell `from` (cells outside the line read as 0).
    std::uint64_t bitsFrom(int from) const;

    CellBits& operator|=(const CellBits& other);
    // Every bit of the line flipped.
    CellBits inverted() const;
    // Bit i of the result is bit i + n of this (toward lower cells).
    CellBits shiftedDown(int n) const;
    // Bit i of the result is bit i - n of this (toward higher cells).
    CellBits shiftedUp(int n) const;
    // Bit i set when any of bits i .. i + n - 1 is set.
    CellBits anyInWindow(int n) const;

private:
    void trim();

    int length_;
    std::vector<std::uint64_t> words_;
};
