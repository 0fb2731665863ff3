/*
 * Keeps each cell's value as bits in parallel rows of one array, words_ words per row: unknown,
 * empty, filled, then one row per colour. Writes move cells between rows, and the searches scan a
 * single row word by word. reset() sets the row width that every other access depends on, so it
 * has to run first.
 */
#include "cell_index.h"

namespace vek2 {

void CellIndex::reset(int length) {
    length_ = length < 0 ? 0 : length;
    words_ = (static_cast<std::size_t>(length_) + 63) / 64;
    bits_.assign((3 + kColours) * words_, 0);
    // Only cells of the line are marked unknown; the spare bits of the last word stay clear in
    // every row.
    for (std::size_t w = 0; w < words_; ++w)
        bits_[w] = inLine(w);
}

// `before` has to be the value the cell holds now, as only its rows are cleared. Clearing comes
// before setting, so writing the same value again leaves the bit set.
void CellIndex::write(int i, SolCell before, SolCell after) {
    const std::size_t w = static_cast<std::size_t>(i) / 64;
    const std::uint64_t bit = std::uint64_t{1} << (i % 64);
    const auto set = [&](SolCell v, bool on) {
        std::size_t kind;
        if (isUnknown(v))
            kind = 0;
        else if (v == kEmpty)
            kind = 1;
        else
            kind = 2;
        if (on)
            bits_[kind * words_ + w] |= bit;
        else
            bits_[kind * words_ + w] &= ~bit;
        if (v >= 1 && v <= kColours) {
            // Colour 1 lands in row 3, right after the filled row, so a coloured cell has a bit in
            // both.
            const std::size_t at = (2 + static_cast<std::size_t>(v)) * words_ + w;
            if (on)
                bits_[at] |= bit;
            else
                bits_[at] &= ~bit;
        }
    };
    set(before, false);
    set(after, true);
}

// `bits` is stored unmasked, so it may name only cells inside the line.
void CellIndex::writeWord(std::size_t w, std::uint64_t bits, SolCell after) {
    // Each cell is in one of unknown, empty and filled, and a filled one in
    // its colour: clearing the bits everywhere takes every old value out.
    for (std::size_t kind = 0; kind < 3 + kColours; ++kind)
        bits_[kind * words_ + w] &= ~bits;
    if (isUnknown(after))
        bits_[w] |= bits;
    else if (after == kEmpty)
        bits_[words_ + w] |= bits;
    else
        bits_[2 * words_ + w] |= bits;
    if (after >= 1 && after <= kColours)
        bits_[(2 + static_cast<std::size_t>(after)) * words_ + w] |= bits;
}

int CellIndex::nextEmpty(int from) const {
    if (from < 0)
        from = 0;
    if (from >= length_)
        return length_;
    std::size_t w = static_cast<std::size_t>(from) / 64;
    // Drops the cells below `from`: for 70 that is bits 0 to 5 of word 1. The loop then runs until
    // a word is non-zero, which __builtin_ctzll requires.
    std::uint64_t bits = empty(w) & (~std::uint64_t{0} << (from % 64));
    while (!bits) {
        if (++w >= words_)
            return length_;
        bits = empty(w);
    }
    return static_cast<int>(w * 64) + __builtin_ctzll(bits);
}

int CellIndex::prevEmpty(int from) const {
    // Clamping first turns a line of length 0 into from = -1, which the next check catches.
    if (from >= length_)
        from = length_ - 1;
    if (from < 0)
        return -1;
    std::size_t w = static_cast<std::size_t>(from) / 64;
    // Keeps the cells up to and including `from`: for 70 the shift is 57, leaving bits 0 to 6.
    std::uint64_t bits = empty(w) & (~std::uint64_t{0} >> (63 - from % 64));
    while (!bits) {
        if (w == 0)
            return -1;
        bits = empty(--w);
    }
    return static_cast<int>(w * 64) + 63 - __builtin_clzll(bits);
}

int CellIndex::firstFilled() const {
    for (std::size_t w = 0; w < words_; ++w)
        if (filled(w))
            return static_cast<int>(w * 64) + __builtin_ctzll(filled(w));
    return -1;
}

int CellIndex::lastFilled() const {
    // The test comes before the decrement, so the unsigned index stops after word 0 instead of
    // wrapping round.
    for (std::size_t w = words_; w-- > 0;)
        if (filled(w))
            return static_cast<int>(w * 64) + 63 - __builtin_clzll(filled(w));
    return -1;
}

} // namespace vek2
