#include "cover_counts.h"

#include "sol_block.h"

#include <algorithm>

namespace vek2 {

void CoverCounts::build(const std::vector<SolBlock>& blocks, int length) {
    length_ = std::max(length, 0);
    const std::size_t n = static_cast<std::size_t>(length_);
    // Every start adds one over its reach: a running sum of the ends.
    std::vector<std::int64_t> steps(n + 1, 0);
    empty_.reset(length_);
    for (const SolBlock& block : blocks)
        block.positions.forEach([&](int s) {
            int from = 0, to = 0;
            reach(block, s, from, to);
            if (from < to) {
                ++steps[static_cast<std::size_t>(from)];
                --steps[static_cast<std::size_t>(to)];
            }
        });
    count_.assign(n, 0);
    zero_.reset(length_);
    std::int64_t running = 0;
    for (std::size_t i = 0; i < n; ++i) {
        running += steps[i];
        count_[i] = static_cast<std::uint32_t>(running);
        if (running == 0)
            zero_.set(static_cast<int>(i));
    }
}

void CoverCounts::reach(const SolBlock& block, int start, int& from, int& to) const {
    from = std::max(start, 0);
    if (block.maxLength <= 0 || from >= length_) {
        to = from;
        return;
    }
    to = static_cast<int>(std::min<long>(static_cast<long>(start) + block.maxLength, length_));
    if (block.fixedLength())
        to = std::min(to, nextEmpty(from));
    to = std::max(to, from);
}

void CoverCounts::addReach(const SolBlock& block, int start, int delta) {
    int from = 0, to = 0;
    reach(block, start, from, to);
    add(from, to, delta);
}

void CoverCounts::add(int from, int to, int delta) {
    std::uint32_t* count = count_.data();
    if (delta < 0) {
        for (int i = from; i < to; ++i)
            if (--count[i] == 0)
                zero_.set(i);
        return;
    }
    for (int i = from; i < to; ++i)
        if (count[i]++ == 0)
            zero_.clear(i);
}

void CoverCounts::shortened(const SolBlock& block, int was) {
    block.positions.forEach([&](int s) {
        const int from = std::max(s + std::max(block.maxLength, 0), std::max(s, 0));
        const int to = static_cast<int>(std::min<long>(static_cast<long>(s) + was, length_));
        if (from < to)
            add(from, to, -1);
    });
}

void CoverCounts::takeEmpty(const std::vector<SolBlock>& blocks, const CellIndex& index) {
    for (std::size_t w = 0; w < index.words(); ++w) {
        std::uint64_t diff = empty_.wordAt(w) ^ index.empty(w);
        while (diff) {
            const int e = static_cast<int>(w * 64) + __builtin_ctzll(diff);
            emptyChanged(blocks, e, (index.empty(w) >> (e % 64) & 1) != 0);
            diff &= diff - 1;
        }
    }
}

void CoverCounts::emptyChanged(const std::vector<SolBlock>& blocks, int e, bool nowEmpty) {
    // Only fixed-length starts from the counted empty cell before e up to e
    // reach e; each of them reaches (or reached) on to its length or the
    // next counted empty cell after e.
    const int after = nextEmpty(e + 1);
    const int lo = prevEmpty(e - 1) + 1;
    const int delta = nowEmpty ? -1 : 1;
    for (const SolBlock& block : blocks) {
        if (!block.fixedLength() || block.maxLength <= 0 || block.positions.empty())
            continue;
        const int length = block.maxLength;
        if (block.positions.first() > e || block.positions.last() + length <= e)
            continue;
        block.positions.forEachIn(std::max(e - length + 1, lo), e,
                                  [&](int s) { add(e, std::min(s + length, after), delta); });
    }
    if (nowEmpty)
        empty_.set(e);
    else
        empty_.clear(e);
}

int CoverCounts::nextEmpty(int from) const {
    if (from >= length_)
        return length_;
    from = std::max(from, 0);
    std::size_t w = static_cast<std::size_t>(from) / 64;
    std::uint64_t bits = empty_.wordAt(w) & (~std::uint64_t{0} << (from % 64));
    const std::size_t words = (static_cast<std::size_t>(length_) + 63) / 64;
    while (!bits) {
        if (++w >= words)
            return length_;
        bits = empty_.wordAt(w);
    }
    return static_cast<int>(w * 64) + __builtin_ctzll(bits);
}

int CoverCounts::prevEmpty(int from) const {
    if (from < 0)
        return -1;
    from = std::min(from, length_ - 1);
    std::size_t w = static_cast<std::size_t>(from) / 64;
    std::uint64_t bits = empty_.wordAt(w) & (~std::uint64_t{0} >> (63 - from % 64));
    while (!bits) {
        if (w == 0)
            return -1;
        bits = empty_.wordAt(--w);
    }
    return static_cast<int>(w * 64) + 63 - __builtin_clzll(bits);
}

} // namespace vek2
