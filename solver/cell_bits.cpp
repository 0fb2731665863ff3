#include "cell_bits.h"

namespace vek2 {

void CellBits::reset(int length) {
    length_ = length < 0 ? 0 : length;
    words_.assign((static_cast<std::size_t>(length_) + 63) / 64, 0);
}

CellBits& CellBits::operator|=(const CellBits& other) {
    for (std::size_t w = 0; w < words_.size() && w < other.words_.size(); ++w)
        words_[w] |= other.words_[w];
    return *this;
}

void CellBits::orShiftedDown(const CellBits& src, int n) {
    for (std::size_t w = 0; w < words_.size(); ++w)
        words_[w] |= src.bitsFrom(static_cast<int>(w * 64) + n);
    trim();
}

// Words are filled from the highest down, so with n >= 0 src may be this same set: the words still
// to be read lie at or below the one being written.
void CellBits::orShiftedUp(const CellBits& src, int n) {
    for (std::size_t w = words_.size(); w-- > 0;)
        words_[w] |= src.bitsFrom(static_cast<int>(w * 64) - n);
    trim();
}

void CellBits::spreadDown(int n) {
    // Doubling: a window of `have` cells grows by `step` when the set is or-ed
    // with itself shifted by `step`. Going up through the words reads every
    // higher word before it changes.
    int have = 1;
    while (have < n) {
        // The last step is cut so the window ends at exactly n: for n = 5 the steps are 1, 2 and
        // 1, giving windows of 2, 4 and 5. With n of 1 or less nothing changes.
        const int step = have * 2 <= n ? have : n - have;
        for (std::size_t w = 0; w < words_.size(); ++w)
            words_[w] |= bitsFrom(static_cast<int>(w * 64) + step);
        have += step;
    }
}

void CellBits::spreadUp(int n) {
    // As spreadDown, going down through the words so that every lower word
    // is read before it changes.
    int have = 1;
    while (have < n) {
        const int step = have * 2 <= n ? have : n - have;
        for (std::size_t w = words_.size(); w-- > 0;)
            words_[w] |= bitsFrom(static_cast<int>(w * 64) - step);
        have += step;
    }
    trim();
}

bool CellBits::any() const {
    for (std::uint64_t w : words_)
        if (w)
            return true;
    return false;
}

void CellBits::invert() {
    for (std::uint64_t& w : words_)
        w = ~w;
    trim();
}

CellBits CellBits::shiftedDown(int n) const {
    CellBits out(length_);
    out.orShiftedDown(*this, n);
    return out;
}

CellBits CellBits::shiftedUp(int n) const {
    CellBits out(length_);
    out.orShiftedUp(*this, n);
    return out;
}

CellBits CellBits::anyInWindow(int n) const {
    CellBits out = *this;
    out.spreadDown(n);
    return out;
}

CellBits CellBits::inverted() const {
    CellBits out = *this;
    out.invert();
    return out;
}

void CellBits::trim() {
    // For length 70 the mask keeps the low 6 bits of the second word. A multiple of 64 is left out
    // because its mask would be 0 and wipe a full word.
    if (length_ % 64 != 0 && !words_.empty())
        words_.back() &= (std::uint64_t{1} << (length_ % 64)) - 1;
}

void CellBits::setRange(int from, int to) {
    if (from < 0)
        from = 0;
    if (to > length_)
        to = length_;
    while (from < to) {
        const std::size_t w = static_cast<std::size_t>(from) / 64;
        const int bit = from % 64;
        const int span = to - from < 64 - bit ? to - from : 64 - bit;
        // A span of 64 is handled apart, since shifting a 64-bit value by 64 is undefined. Cells
        // 60 to 69 take two rounds: 4 bits at bit 60 of word 0, then 6 bits at bit 0 of word 1.
        const std::uint64_t mask =
            span == 64 ? ~std::uint64_t{0} : ((std::uint64_t{1} << span) - 1) << bit;
        words_[w] |= mask;
        from += span;
    }
}

} // namespace vek2
