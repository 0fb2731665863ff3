/*
 * Keeps a set of whole numbers in two forms: an unbroken run needs only first_, last_ and count_,
 * while a set with gaps has one bit for each value in words_, counted from base_. add and erase go
 * over to bits through materialize when a gap first appears. Methods that change the set bring
 * count_ and the two ends up to date as well, so these can be read without a scan.
 */
#include "block_positions.h"

#include <algorithm>

namespace vek2 {

// Values come in rising order: p may repeat one already held but must not fill a gap below last_,
// since last_ becomes p. Adding 3, 4 and 6 keeps the run 3..4, then turns to bits for 3, 4 and 6.
void BlockPositions::add(int p) {
    if (count_ == 0) {
        first_ = last_ = p;
        count_ = 1;
        // erase can leave zeroed words behind in an emptied set; without them the set starts as a
        // run again.
        words_.clear();
        return;
    }
    if (isRun()) {
        if (p <= last_)
            return; // held already
        if (p == last_ + 1) {
            last_ = p;
            ++count_;
            return;
        }
        materialize();
    }
    const int offset = p - base_;
    const std::size_t word = static_cast<std::size_t>(offset) / 64;
    if (word >= words_.size())
        words_.resize(word + 1, 0);
    const std::uint64_t bit = std::uint64_t{1} << (offset % 64);
    if (words_[word] & bit)
        return;
    words_[word] |= bit;
    last_ = p;
    ++count_;
}

void BlockPositions::addRun(int from, int to) {
    if (to < from)
        return;
    if (count_ == 0 || (isRun() && from == last_ + 1)) {
        if (count_ == 0)
            first_ = from;
        count_ += to - from + 1;
        last_ = to;
        return;
    }
    add(from);
    if (isRun())
        materialize(); // add held it already, or extended the run: rare
    const std::size_t lastWord = static_cast<std::size_t>(to - base_) / 64;
    if (lastWord >= words_.size())
        words_.resize(lastWord + 1, 0);
    setBitRange(words_.begin(), from + 1 - base_, to + 1 - base_);
    recount();
}

void BlockPositions::materialize() {
    if (!isRun() || count_ == 0)
        return;
    // Rounds down for negative starts too, where plain division would round towards zero: 70 gives
    // 64, -1 gives -64, -65 gives -128. Offsets of held values are then never negative.
    base_ = first_ >= 0 ? first_ / 64 * 64 : -((-first_ + 63) / 64 * 64); // word-aligned
    const std::size_t n = static_cast<std::size_t>(last_ - base_) / 64 + 1;
    words_.resize(n, 0);
    setBitRange(words_.begin(), first_ - base_, last_ + 1 - base_);
}

void BlockPositions::clear() {
    words_.clear();
    count_ = 0;
    first_ = last_ = kNone;
}

void BlockPositions::erase(int p) {
    if (!contains(p))
        return;
    if (isRun()) {
        if (count_ == 1) {
            clear();
            return;
        }
        if (p == first_ || p == last_) {
            (p == first_ ? first_ : last_) += p == first_ ? 1 : -1;
            --count_;
            return;
        }
        materialize();
    }
    const int offset = p - base_;
    words_[static_cast<std::size_t>(offset) / 64] &= ~(std::uint64_t{1} << (offset % 64));
    --count_;
    if (count_ == 0) {
        first_ = last_ = kNone;
        return;
    }
    if (p == first_)
        first_ = atOrAfter(p + 1);
    if (p == last_)
        last_ = atOrBefore(p - 1);
}

void BlockPositions::eraseBelow(int x) {
    // Past the two early returns x lies above first_ and no higher than last_, so something is
    // left and the word of x exists.
    if (count_ == 0 || x <= first_)
        return;
    if (x > last_) {
        clear();
        return;
    }
    if (isRun()) {
        count_ -= x - first_;
        first_ = x;
        return;
    }
    const int offset = x - base_;
    const std::size_t word = static_cast<std::size_t>(offset) / 64;
    for (std::size_t w = 0; w < word; ++w) {
        count_ -= __builtin_popcountll(words_[w]);
        words_[w] = 0;
    }
    const std::uint64_t below = (std::uint64_t{1} << (offset % 64)) - 1;
    count_ -= __builtin_popcountll(words_[word] & below);
    words_[word] &= ~below;
    first_ = atOrAfter(x);
}

void BlockPositions::eraseAbove(int x) {
    if (count_ == 0 || x >= last_)
        return;
    if (x < first_) {
        clear();
        return;
    }
    if (isRun()) {
        count_ -= last_ - x;
        last_ = x;
        return;
    }
    const int offset = x - base_;
    const std::size_t word = static_cast<std::size_t>(offset) / 64;
    for (std::size_t w = word + 1; w < words_.size(); ++w) {
        count_ -= __builtin_popcountll(words_[w]);
        words_[w] = 0;
    }
    // Shifting by 64 is undefined, so bit 63, with nothing above it in the word, is a case apart.
    const std::uint64_t above = offset % 64 == 63 ? 0 : ~std::uint64_t{0} << (offset % 64 + 1);
    count_ -= __builtin_popcountll(words_[word] & above);
    words_[word] &= ~above;
    last_ = atOrBefore(x);
}

int BlockPositions::nth(int k) const {
    if (k < 0 || k >= count_)
        return kNone;
    if (isRun())
        return first_ + k;
    for (std::size_t w = 0; w < words_.size(); ++w) {
        const int here = __builtin_popcountll(words_[w]);
        if (k < here) {
            std::uint64_t bits = words_[w];
            // Each step drops the lowest set bit: with 3, 4 and 6 held and k = 2, the bits of 3
            // and 4 go and 6 is found.
            for (int i = 0; i < k; ++i)
                bits &= bits - 1;
            return base_ + static_cast<int>(w * 64) + __builtin_ctzll(bits);
        }
        k -= here;
    }
    return kNone;
}

bool BlockPositions::operator==(const BlockPositions& other) const {
    if (count_ != other.count_ || first_ != other.first_ || last_ != other.last_)
        return false;
    // The two forms may differ, so the values are compared; with equal counts, finding each one in
    // other is enough.
    bool same = true;
    forEach([&](int p) { same = same && other.contains(p); });
    return same;
}

void BlockPositions::recount() {
    count_ = 0;
    for (std::uint64_t bits : words_)
        count_ += __builtin_popcountll(bits);
    if (count_ == 0) {
        first_ = last_ = kNone;
        return;
    }
    std::size_t w = 0;
    while (!words_[w])
        ++w;
    first_ = base_ + static_cast<int>(w * 64) + __builtin_ctzll(words_[w]);
    w = words_.size() - 1;
    while (!words_[w])
        --w;
    last_ = base_ + static_cast<int>(w * 64) + 63 - __builtin_clzll(words_[w]);
}

// Works on bits only, and p must lie within the words. With 3, 4 and 6 held, 3 gives 5; when no
// gap is left, the answer is the first value past the last word.
int BlockPositions::firstMissingFrom(int p) const {
    const int offset = p - base_;
    std::size_t w = static_cast<std::size_t>(offset) / 64;
    std::uint64_t holes = ~words_[w] & (~std::uint64_t{0} << (offset % 64));
    while (!holes) {
        if (++w >= words_.size())
            return base_ + static_cast<int>(w * 64);
        holes = ~words_[w];
    }
    return base_ + static_cast<int>(w * 64) + __builtin_ctzll(holes);
}

} // namespace vek2
