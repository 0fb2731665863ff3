#pragma once
// The ascending set of start cells still possible for one block. Positions
// are appended in ascending order once and afterwards only removed, so the
// set is a bit per start between the first and the last one ever added:
// cheap to copy (trials copy whole grids) and fast to walk. While the starts
// are one run without a hole (every block at first, most for long) the set
// is only its ends and keeps no bits: a line then costs in proportion to its
// blocks, not to its blocks times their freedom.
#include "cell_bits.h"
#include "word_store.h"

#include <cstdint>
#include <vector>

namespace vek2 {

class BlockPositions {
public:
    static constexpr int kNone = -1;

    // Appends p, which must be above every position added before.
    void add(int p);
    // Appends from .. to (none when to < from), all above every position
    // added before.
    void addRun(int from, int to);
    void erase(int p);
    // Erase every position below x, or above x.
    void eraseBelow(int x);
    void eraseAbove(int x);
    void clear();

    int size() const { return count_; }
    bool empty() const { return count_ == 0; }
    int first() const { return first_; }
    int last() const { return last_; }
    bool contains(int p) const;
    // Smallest position >= p, or kNone.
    int atOrAfter(int p) const;
    // Largest position <= p, or kNone.
    int atOrBefore(int p) const;
    int after(int p) const { return atOrAfter(p + 1); }
    // 64 bits, bit i set when from + i is a position.
    std::uint64_t bitsAt(int from) const {
        if (isRun())
            return runBitsAt(from);
        const int offset = from - base_; // bit 0 is word-aligned
        const auto word = [&](long w) -> std::uint64_t {
            return w >= 0 && w < static_cast<long>(words_.size())
                       ? words_[static_cast<std::size_t>(w)]
                       : 0;
        };
        const long w = offset >= 0 ? offset / 64 : -((-static_cast<long>(offset) + 63) / 64);
        const int r = static_cast<int>(offset - w * 64);
        if (r == 0)
            return word(w);
        return (word(w) >> r) | (word(w + 1) << (64 - r));
    }
    // The position k steps from the first one, or kNone.
    int nth(int k) const;

    // The same set of positions.
    bool operator==(const BlockPositions& other) const;

    // Keeps the positions whose bit is set in `allowed`; returns how many
    // went, each of which is passed to dropped(p) after it went.
    template <typename F> int retain(const CellBits& allowed, F&& dropped) {
        if (count_ == 0)
            return 0;
        if (isRun()) {
            // A run that loses nothing stays a run.
            bool refused = false;
            for (int cell = first_; cell <= last_ && !refused; cell += 64)
                refused = (runBitsAt(cell) & ~allowed.bitsFrom(cell)) != 0;
            if (!refused)
                return 0;
        }
        materialize();
        const int before = count_;
        for (std::size_t w = 0; w < words_.size(); ++w) {
            const std::uint64_t was = words_[w];
            if (!was)
                continue;
            words_[w] = was & allowed.bitsFrom(base_ + static_cast<int>(w * 64));
            const std::uint64_t gone = was & ~words_[w];
            if (!gone)
                continue;
            count_ -= __builtin_popcountll(gone);
            for (std::uint64_t bits = gone; bits; bits &= bits - 1)
                dropped(base_ + static_cast<int>(w * 64) + __builtin_ctzll(bits));
        }
        if (count_ == 0) {
            first_ = last_ = kNone;
        } else if (count_ != before) {
            if (!contains(first_))
                first_ = atOrAfter(first_ + 1);
            if (!contains(last_))
                last_ = atOrBefore(last_ - 1);
        }
        return before - count_;
    }
    int retain(const CellBits& allowed) {
        return retain(allowed, [](int) {});
    }

    // Calls f(a, b) for every maximal run a, a + 1, ..., b of positions.
    template <typename F> void forEachRun(F&& f) const {
        if (count_ > 0 && last_ - first_ + 1 == count_) {
            f(first_, last_); // no holes: one run
            return;
        }
        int p = first_;
        while (p != kNone) {
            const int end = firstMissingFrom(p);
            f(p, end - 1);
            p = atOrAfter(end);
        }
    }

    // Calls f(p) for the positions from .. to, in ascending order.
    template <typename F> void forEachIn(int from, int to, F&& f) const {
        if (count_ == 0)
            return;
        from = from < first_ ? first_ : from;
        to = to > last_ ? last_ : to;
        if (from > to)
            return;
        if (isRun()) {
            for (int p = from; p <= to; ++p)
                f(p);
            return;
        }
        const int lastOffset = to - base_;
        std::size_t w = static_cast<std::size_t>(from - base_) / 64;
        std::uint64_t bits = words_[w] & (~std::uint64_t{0} << ((from - base_) % 64));
        const std::size_t lastWord = static_cast<std::size_t>(lastOffset) / 64;
        for (;;) {
            if (w == lastWord && lastOffset % 64 != 63)
                bits &= (std::uint64_t{1} << (lastOffset % 64 + 1)) - 1;
            while (bits) {
                const int bit = __builtin_ctzll(bits);
                f(base_ + static_cast<int>(w * 64) + bit);
                bits &= bits - 1;
            }
            if (w == lastWord)
                return;
            bits = words_[++w];
        }
    }

    template <typename F> void forEach(F&& f) const {
        if (isRun()) {
            for (int p = first_; count_ > 0 && p <= last_; ++p)
                f(p);
            return;
        }
        for (std::size_t w = 0; w < words_.size(); ++w) {
            std::uint64_t bits = words_[w];
            while (bits) {
                const int bit = __builtin_ctzll(bits);
                f(base_ + static_cast<int>(w * 64) + bit);
                bits &= bits - 1;
            }
        }
    }

private:
    // One run without a hole, kept as its ends (or no position at all).
    bool isRun() const { return words_.empty(); }
    std::uint64_t runBitsAt(int from) const {
        if (count_ == 0 || last_ < from || first_ > from + 63)
            return 0;
        const int lo = (first_ > from ? first_ : from) - from;
        const int hi = (last_ < from + 63 ? last_ : from + 63) - from;
        const std::uint64_t upTo =
            hi == 63 ? ~std::uint64_t{0} : (std::uint64_t{1} << (hi + 1)) - 1;
        return upTo & (~std::uint64_t{0} << lo);
    }
    // Keeps the run as bits, for a change that makes a hole.
    void materialize();
    // The first position at or after p (a position) that is not in the set.
    int firstMissingFrom(int p) const;
    void recount();

    int base_ = 0; // position of bit 0, a multiple of 64
    int count_ = 0;
    int first_ = kNone;
    int last_ = kNone;
    WordStore words_;
};

// The searches run for every start a rule looks at: inline, so that the
// calls from the other files cost no call.
inline bool BlockPositions::contains(int p) const {
    if (isRun())
        return count_ > 0 && p >= first_ && p <= last_;
    const int offset = p - base_;
    if (offset < 0 || count_ == 0)
        return false;
    const std::size_t word = static_cast<std::size_t>(offset) / 64;
    return word < words_.size() && (words_[word] >> (offset % 64) & 1);
}

inline int BlockPositions::atOrAfter(int p) const {
    if (count_ == 0 || p > last_)
        return kNone;
    if (p <= first_)
        return first_;
    if (isRun())
        return p;
    const int offset = p - base_;
    std::size_t word = static_cast<std::size_t>(offset) / 64;
    std::uint64_t bits = words_[word] & (~std::uint64_t{0} << (offset % 64));
    while (!bits) {
        if (++word >= words_.size())
            return kNone;
        bits = words_[word];
    }
    return base_ + static_cast<int>(word * 64) + __builtin_ctzll(bits);
}

inline int BlockPositions::atOrBefore(int p) const {
    if (count_ == 0 || p < first_)
        return kNone;
    if (p >= last_)
        return last_;
    if (isRun())
        return p;
    const int offset = p - base_;
    std::size_t word = static_cast<std::size_t>(offset) / 64;
    const int shift = 63 - offset % 64;
    std::uint64_t bits = words_[word] & (~std::uint64_t{0} >> shift);
    while (!bits) {
        if (word == 0)
            return kNone;
        bits = words_[--word];
    }
    return base_ + static_cast<int>(word * 64) + 63 - __builtin_clzll(bits);
}

} // namespace vek2
