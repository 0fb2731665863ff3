#include "cell_bits.h"

std::uint64_t CellBits::bitsFrom(int from) const {
    if (from >= length_)
        return 0;
    if (from < 0) {
        if (from <= -64)
            return 0;
        return word(0) << (-from);
    }
    const std::size_t w = static_cast<std::size_t>(from) / 64;
    const int r = from % 64;
    if (r == 0)
        return word(w);
    return (word(w) >> r) | (word(w + 1) << (64 - r));
}

CellBits& CellBits::operator|=(const CellBits& other) {
    for (std::size_t w = 0; w < words_.size() && w < other.words_.size(); ++w)
        words_[w] |= other.words_[w];
    return *this;
}

CellBits CellBits::inverted() const {
    CellBits out(length_);
    for (std::size_t w = 0; w < words_.size(); ++w)
        out.words_[w] = ~words_[w];
    out.trim();
    return out;
}

CellBits CellBits::shiftedDown(int n) const {
    CellBits out(length_);
    for (std::size_t w = 0; w < words_.size(); ++w)
        out.words_[w] = bitsFrom(static_cast<int>(w * 64) + n);
    out.trim();
    return out;
}

CellBits CellBits::shiftedUp(int n) const {
    CellBits out(length_);
    for (std::size_t w = 0; w < words_.size(); ++w)
        out.words_[w] = bitsFrom(static_cast<int>(w * 64) - n);
    out.trim();
    return out;
}

CellBits CellBits::anyInWindow(int n) const {
    // Doubling: after covering a window of `have` cells, or in a copy shifted
    // by `have` to cover twice as many.
    CellBits out = *this;
    int have = 1;
    while (have < n) {
        const int step = have * 2 <= n ? have : n - have;
        out |= out.shiftedDown(step);
        have += step;
    }
    return out;
}

void CellBits::trim() {
    if (length_ % 64 != 0 && !words_.empty())
        words_.back() &= (std::uint64_t{1} << (length_ % 64)) - 1;
}
