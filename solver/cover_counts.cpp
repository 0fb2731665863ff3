#include "cover_counts.h"

#include "sol_block.h"

#include <algorithm>
#include <climits>

namespace vek2 {

void CoverCounts::build(const std::vector<SolBlock>& blocks, int length) {
    length_ = std::max(length, 0);
    const std::size_t n = static_cast<std::size_t>(length_);
    empty_.reset(length_);
    plain_ = std::all_of(blocks.begin(), blocks.end(), [](const SolBlock& block) {
        return block.fixedLength() && !block.positions.empty();
    });
    // What each block reaches is a union of intervals: a running sum of
    // their ends.
    std::vector<int> steps(n + 1, 0);
    for (const SolBlock& block : blocks) {
        // With no cell known a run of starts reaches from its first to the
        // last one's end.
        int reached = 0;
        block.positions.forEachRun([&](int first, int last) {
            const int from = std::max({first, 0, reached});
            const int to = std::max(reachEnd(block, last), from);
            if (from < to) {
                ++steps[static_cast<std::size_t>(from)];
                --steps[static_cast<std::size_t>(to)];
                reached = to;
            }
        });
    }
    count_.assign(n, 0);
    zero_.reset(length_);
    int running = 0;
    for (std::size_t i = 0; i < n; ++i) {
        running += steps[i];
        count_[i] = static_cast<std::uint16_t>(running);
        if (running == 0)
            zero_.set(static_cast<int>(i));
    }
}

void CoverCounts::attach(const SolBlock* first, std::size_t count) {
    blocks_ = first;
    if (listed_.size() != count) {
        listed_.assign(count, 0);
        for (std::vector<unsigned>& list : moved_)
            list.clear();
    }
}

void CoverCounts::noteMoved(const SolBlock& block) {
    ordered_ = firstsRise_ = false;
    const auto b = static_cast<std::size_t>(&block - blocks_);
    constexpr std::uint8_t kAll = (1 << kTakers) - 1;
    std::uint8_t& listed = listed_[b];
    if (listed == kAll)
        return;
    for (int t = 0; t < kTakers; ++t)
        if (!(listed & (1 << t)))
            moved_[t].push_back(static_cast<unsigned>(b));
    listed = kAll;
}

void CoverCounts::clearMoved(Taker taker) {
    const auto keep = static_cast<std::uint8_t>(~(1 << taker));
    for (unsigned b : moved_[taker])
        listed_[b] &= keep;
    moved_[taker].clear();
}

int CoverCounts::reachEnd(const SolBlock& block, int s) const {
    const int from = std::max(s, 0);
    if (block.maxLength <= 0 || from >= length_)
        return from;
    const int to =
        static_cast<int>(std::min<long>(static_cast<long>(s) + block.maxLength, length_));
    if (!block.fixedLength())
        return std::max(to, from);
    return firstEmptyIn(from, to);
}

int CoverCounts::firstEmptyIn(int from, int to) const {
    for (int cell = from; cell < to;) {
        const std::size_t w = static_cast<std::size_t>(cell) / 64;
        const std::uint64_t bits = empty_.wordAt(w) >> (cell % 64);
        if (bits)
            return std::min(cell + __builtin_ctzll(bits), to);
        cell = static_cast<int>(w * 64) + 64;
    }
    return std::max(to, from);
}

void CoverCounts::dropStart(const SolBlock& block, int s) {
    noteMoved(block);
    const BlockPositions& starts = block.positions;
    // The neighbours of a start at either end are known without a search.
    const bool none = starts.empty();
    const int before = none || s < starts.first() ? BlockPositions::kNone
                       : s > starts.last()        ? starts.last()
                                                  : starts.atOrBefore(s - 1);
    const int after = none || s > starts.last() ? BlockPositions::kNone
                      : s < starts.first()      ? starts.first()
                                                : starts.atOrAfter(s + 1);
    changeStart(block, s, before, after, -1);
}

void CoverCounts::dropStarts(const SolBlock& block, const std::vector<int>& gone) {
    if (gone.empty())
        return;
    noteMoved(block);
    // Taken in ascending order, each start's neighbours are the start left
    // before it and the next of those that went or stayed. Within a run of
    // neighbouring starts that went, a start's reach beyond itself is the
    // next one's: only its own cell can have been lost, where the start left
    // before the run does not reach.
    const std::size_t n = gone.size();
    for (std::size_t k = 0; k < n;) {
        std::size_t last = k;
        while (last + 1 < n && gone[last + 1] == gone[last] + 1)
            ++last;
        const int before = block.positions.atOrBefore(gone[k] - 1);
        if (last > k) {
            const int beforeEnd = before == BlockPositions::kNone ? 0 : reachEnd(block, before);
            const bool fixed = block.fixedLength();
            const int to = std::min(gone[last], length_);
            for (int s = std::max({gone[k], beforeEnd, 0}); s < to; ++s)
                if (!fixed || !empty_.test(s))
                    add(s, s + 1, -1);
        }
        const int s = gone[last];
        int after = block.positions.atOrAfter(s + 1);
        if (last + 1 < n && (after == BlockPositions::kNone || gone[last + 1] < after))
            after = gone[last + 1];
        changeStart(block, s, before, after, -1);
        k = last + 1;
    }
}

void CoverCounts::dropBelow(const SolBlock& block, int x) {
    noteMoved(block);
    // The starts that stay reach nothing below the first of them, and all
    // that the starts going reach from there on.
    const int first = block.positions.atOrAfter(x);
    dropReach(block, block.positions.first(), x - 1, 0,
              first == BlockPositions::kNone ? length_ : first);
}

void CoverCounts::dropAbove(const SolBlock& block, int x) {
    noteMoved(block);
    // Beyond the last start that stays, a cell is reached from the latest
    // start at or before it.
    const int last = block.positions.atOrBefore(x);
    dropReach(block, x + 1, block.positions.last(),
              last == BlockPositions::kNone ? 0 : reachEnd(block, last), length_);
}

void CoverCounts::dropReach(const SolBlock& block, int from, int to, int covered, int clip) {
    block.positions.forEachIn(from, to, [&](int s) {
        const int lo = std::max({s, covered, 0});
        const int hi = std::min(reachEnd(block, s), clip);
        if (lo < hi) {
            add(lo, hi, -1);
            covered = hi;
        }
    });
}

void CoverCounts::addStart(const SolBlock& block, int s) {
    noteMoved(block);
    changeStart(block, s, block.positions.atOrBefore(s - 1), block.positions.atOrAfter(s + 1), 1);
}

void CoverCounts::changeStart(const SolBlock& block, int s, int before, int after, int delta) {
    const int from = std::max(s, 0);
    const int end = reachEnd(block, s);
    if (from >= end)
        return;
    // The start before reaches on to its own end (an empty cell between
    // them ends it before s); the start after covers everything of s's
    // reach from itself on.
    int lo = from;
    if (before != BlockPositions::kNone)
        lo = std::max(lo, std::min(reachEnd(block, before), end));
    int hi = end;
    if (after != BlockPositions::kNone)
        hi = std::min(hi, after);
    if (lo < hi)
        add(lo, hi, delta);
}

void CoverCounts::add(int from, int to, int delta) {
    std::uint16_t* count = count_.data();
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
    noteMoved(block);
    // A cell is reached from the latest start at or before it, or from none:
    // it was lost where it lay between the new and the old length from that
    // start.
    int previous = BlockPositions::kNone;
    const auto lose = [&](int s, int next) {
        const int from = std::max(s + std::max(block.maxLength, 0), std::max(s, 0));
        long to = std::min<long>(static_cast<long>(s) + was, length_);
        if (next != BlockPositions::kNone)
            to = std::min<long>(to, next);
        if (from < to)
            add(from, static_cast<int>(to), -1);
    };
    block.positions.forEach([&](int s) {
        if (previous != BlockPositions::kNone)
            lose(previous, s);
        previous = s;
    });
    if (previous != BlockPositions::kNone)
        lose(previous, BlockPositions::kNone);
}

void CoverCounts::takeEmpty(const std::vector<SolBlock>& blocks, const CellIndex& index) {
    // Cells that became empty come several at a time: each block is looked
    // at once for all of them, with the counted empty cells around each as
    // they would be were the cells taken one by one in ascending order.
    // Cells that stopped being empty (only in a trial) go one by one.
    std::vector<NewEmpty>& news = newEmpty_;
    news.clear();
    bool cleared = false;
    for (std::size_t w = 0; w < index.words(); ++w) {
        std::uint64_t diff = empty_.wordAt(w) ^ index.empty(w);
        cleared = cleared || (diff & empty_.wordAt(w)) != 0;
        while (diff) {
            news.push_back(NewEmpty{static_cast<int>(w * 64) + __builtin_ctzll(diff), 0, 0});
            diff &= diff - 1;
        }
    }
    if (news.empty())
        return;
    if (cleared) {
        for (const NewEmpty& cell : news)
            emptyChanged(
                blocks, cell.e,
                (index.empty(static_cast<std::size_t>(cell.e) / 64) >> (cell.e % 64) & 1) != 0);
        return;
    }
    for (std::size_t k = 0; k < news.size(); ++k) {
        news[k].after = nextEmpty(news[k].e + 1);
        news[k].stop = std::max(prevEmpty(news[k].e - 1), k > 0 ? news[k - 1].e : -1);
    }
    const int lastNew = news.back().e;
    auto from = blocks.begin();
    if (ordered_ && plain_) {
        // Last starts rise, and so do the ends of the last placements: the
        // blocks whose last placement ends before the first new empty cell
        // come first.
        from = std::partition_point(blocks.begin(), blocks.end(), [&](const SolBlock& block) {
            return block.positions.last() + block.maxLength <= news.front().e;
        });
    }
    for (auto b = from; b != blocks.end(); ++b) {
        const SolBlock& block = *b;
        const int length = block.maxLength;
        if (firstsRise_ && block.positions.first() > lastNew)
            break; // so are all the blocks after it
        if (!block.fixedLength() || length <= 0 || block.positions.empty())
            continue;
        const int first = block.positions.first(), reach = block.positions.last() + length;
        if (first > lastNew || reach <= news.front().e)
            continue;
        auto it = std::lower_bound(news.begin(), news.end(), first,
                                   [](const NewEmpty& cell, int x) { return cell.e < x; });
        for (; it != news.end() && it->e < reach; ++it)
            takeOneEmpty(block, it->e, it->after, it->stop, -1);
    }
    for (const NewEmpty& cell : news)
        empty_.set(cell.e);
}

void CoverCounts::takeOneEmpty(const SolBlock& block, int e, int after, int stop, int delta) {
    // Of the starts at or before e, only the latest can reach beyond e (when
    // no empty cell lies between them); what it reaches from e on that the
    // next start does not, a fixed-length block loses (or gains back).
    const int length = block.maxLength;
    const int p = block.positions.atOrBefore(e);
    if (p == BlockPositions::kNone || p + length <= e || p <= stop)
        return;
    int to = std::min(p + length, after);
    const int q = block.positions.atOrAfter(e + 1);
    if (q != BlockPositions::kNone)
        to = std::min(to, q);
    if (e < to)
        add(e, to, delta);
}

void CoverCounts::emptyChanged(const std::vector<SolBlock>& blocks, int e, bool nowEmpty) {
    const int after = nextEmpty(e + 1), stop = prevEmpty(e - 1);
    for (const SolBlock& block : blocks) {
        const int length = block.maxLength;
        if (firstsRise_ && block.positions.first() > e)
            break; // so are all the blocks after it
        if (!block.fixedLength() || length <= 0 || block.positions.empty() ||
            block.positions.first() > e || block.positions.last() + length <= e)
            continue;
        takeOneEmpty(block, e, after, stop, nowEmpty ? -1 : 1);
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
    if (from < 0 || length_ == 0)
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
