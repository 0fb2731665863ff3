// The marks of the placement walk for a line whose blocks all have a fixed
// length, found for 64 starts at a time instead of one placement at a time.
// A start of block k is marked when some complete placement puts block k
// there; the placements of the blocks before k and of those after it meet
// only in that start, so it is marked exactly when the blocks before can be
// placed up to it (the sweep from the left) and the blocks after can be
// placed from it on (the sweep from the right).
//
// Between two neighbouring blocks the walk asks: the next one starts at
// least the gap after the end of the one before, and no filled cell lies
// between them. From the ends of the starts reached so far, the starts of
// the next block are those reached by moving right over cells that are not
// filled; the sweep from the right moves left in the same way.
#include "sol_line.h"

#include <algorithm>

namespace vek2 {

namespace {

using Word = std::uint64_t;
constexpr Word kAll = ~Word{0};

long wordOf(long cell) {
    return cell >= 0 ? cell / 64 : -((-cell + 63) / 64);
}

// 64 bits of a bit set from cell `from` on; the set keeps words lo .. hi of
// buf, and is clear everywhere else.
Word bitsOf(const Word* buf, long lo, long hi, long from) {
    const long w = wordOf(from);
    const int r = static_cast<int>(from - w * 64);
    const auto at = [&](long i) { return i >= lo && i <= hi ? buf[i] : Word{0}; };
    if (r == 0)
        return at(w);
    return (at(w) >> r) | (at(w + 1) << (64 - r));
}

// Bit i set when cell i is at or below `last`; bit i of word w is cell 64w + i.
Word atOrBelow(long last, long w) {
    const long from = w * 64;
    if (last < from)
        return 0;
    if (last >= from + 63)
        return kAll;
    return (Word{2} << (last - from)) - 1;
}

Word atOrAbove(long first, long w) {
    return ~atOrBelow(first - 1, w);
}

// Fills the set bits downwards through the bits of `open`: a bit gets set
// when the bit above it is set and it is open itself.
Word fillDown(Word set, Word open) {
    set |= open & (set >> 1);
    open &= open >> 1;
    set |= open & (set >> 2);
    open &= open >> 2;
    set |= open & (set >> 4);
    open &= open >> 4;
    set |= open & (set >> 8);
    open &= open >> 8;
    set |= open & (set >> 16);
    open &= open >> 16;
    set |= open & (set >> 32);
    return set;
}

} // namespace

struct SolLine::Sweep {
    Sweep(const SolLine& line, WalkBuffers& buffers)
        : length(line.length_), words(static_cast<long>(line.length_ + 63) / 64),
          empty(buffers.empty), open(buffers.open), flood(buffers.flood), allowed(buffers.allowed),
          reached(buffers.reached), completed(buffers.completed), fromWord(buffers.fromWord),
          toWord(buffers.toWord), within(buffers.within), withinFor(buffers.withinFor),
          sweep(++buffers.sweeps) {
        const std::size_t n = static_cast<std::size_t>(words);
        const std::size_t perBlock = n * line.blockCount_;
        empty.resize(n);
        open.resize(n);
        flood.resize(n);
        if (allowed.size() < perBlock) {
            allowed.resize(perBlock);
            reached.resize(perBlock);
            completed.resize(perBlock);
        }
        fromWord.resize(line.blockCount_);
        toWord.resize(line.blockCount_);
        const std::size_t memo = n * (kShortest + 1);
        if (within.size() < memo) {
            within.resize(memo);
            withinFor.resize(memo, 0);
        }
        if (sweep == 0) {
            // The count went round: no old tag may match by chance.
            std::fill(withinFor.begin(), withinFor.end(), 0);
            sweep = ++buffers.sweeps;
        }
    }

    Word inLine(long w) const {
        const int rest = length - static_cast<int>(w * 64);
        return rest >= 64 ? kAll : (Word{1} << rest) - 1;
    }
    void setCells(const CellIndex& index) {
        for (long w = 0; w < words; ++w) {
            empty[static_cast<std::size_t>(w)] = index.empty(static_cast<std::size_t>(w));
            open[static_cast<std::size_t>(w)] = index.inLine(static_cast<std::size_t>(w)) &
                                                ~index.filled(static_cast<std::size_t>(w));
        }
        findFilled();
    }
    void setCells(const std::vector<SolCell>& cells) {
        std::fill(empty.begin(), empty.end(), 0);
        for (long w = 0; w < words; ++w)
            open[static_cast<std::size_t>(w)] = inLine(w);
        for (int i = 0; i < length; ++i) {
            const SolCell v = cells[static_cast<std::size_t>(i)];
            const Word bit = Word{1} << (i % 64);
            if (v == kEmpty)
                empty[static_cast<std::size_t>(i / 64)] |= bit;
            else if (isFilled(v))
                open[static_cast<std::size_t>(i / 64)] &= ~bit;
        }
        findFilled();
    }
    void findFilled() {
        firstFilled = lastFilled = -1;
        for (long w = 0; w < words; ++w) {
            const Word filled = inLine(w) & ~open[static_cast<std::size_t>(w)];
            if (!filled)
                continue;
            if (firstFilled < 0)
                firstFilled = static_cast<int>(w * 64) + __builtin_ctzll(filled);
            lastFilled = static_cast<int>(w * 64) + 63 - __builtin_clzll(filled);
        }
    }
    // Bit i set when some cell from 64w + i on, of the next len cells, is
    // empty (cells past the line are not).
    // The same, remembered for the lengths of short blocks, which many
    // blocks of a line share.
    Word emptyWithinOf(long w, int len) {
        if (len > kShortest)
            return emptyWithin(w, len);
        const std::size_t at = static_cast<std::size_t>(len) * static_cast<std::size_t>(words) +
                               static_cast<std::size_t>(w);
        if (withinFor[at] != sweep) {
            withinFor[at] = sweep;
            within[at] = emptyWithin(w, len);
        }
        return within[at];
    }
    Word emptyWithin(long w, int len) const {
        Word any = 0;
        for (int offset = 0; offset < len; offset += 64) {
            const int span = std::min(64, len - offset);
            const long from = w * 64 + offset;
            Word low = bitsOf(empty.data(), 0, words - 1, from);
            Word high = bitsOf(empty.data(), 0, words - 1, from + 64);
            for (int have = 1; have < span;) {
                const int step = std::min(have, span - have);
                low |= (low >> step) | (high << (64 - step));
                high |= high >> step;
                have += step;
            }
            any |= low;
        }
        return any;
    }
    Word* of(std::vector<Word>& sets, unsigned k) {
        return sets.data() + static_cast<std::size_t>(k) * static_cast<std::size_t>(words);
    }
    bool marked(unsigned k, int p) const {
        const long w = p / 64;
        if (p < 0 || w < fromWord[k] || w > toWord[k])
            return false;
        const std::size_t at = static_cast<std::size_t>(k) * static_cast<std::size_t>(words) +
                               static_cast<std::size_t>(w);
        return (reached[at] & completed[at]) >> (p % 64) & 1;
    }

    static constexpr int kShortest = 16;
    int length;
    long words;
    std::vector<Word>&empty, &open, &flood;
    std::vector<Word>&allowed, &reached, &completed;
    std::vector<int>&fromWord, &toWord;
    std::vector<Word>& within;
    std::vector<unsigned>& withinFor;
    unsigned sweep;
    int firstFilled = -1, lastFilled = -1;
};

bool SolLine::sweepFromLeft(Sweep& s) const {
    if (blockCount_ == 0)
        return s.lastFilled < 0;
    for (unsigned k = 0; k < blockCount_; ++k) {
        const SolBlock& block = blocks_[k];
        const int last = std::min(block.positions.last(), length_ - 1);
        if (block.positions.empty() || last < block.positions.first())
            return false;
        const long lo = block.positions.first() / 64, hi = last / 64;
        s.fromWord[k] = static_cast<int>(lo);
        s.toWord[k] = static_cast<int>(hi);
        Word* allowed = s.of(s.allowed, k);
        Word* reached = s.of(s.reached, k);
        for (long w = lo; w <= hi; ++w)
            allowed[w] = block.positions.bitsAt(static_cast<int>(w * 64)) &
                         ~s.emptyWithinOf(w, block.minLength) & s.inLine(w);
        Word any = 0;
        if (k == 0) {
            // No filled cell before the first block.
            const long upTo = s.firstFilled < 0 ? length_ - 1 : s.firstFilled;
            for (long w = lo; w <= hi; ++w) {
                reached[w] = allowed[w] & atOrBelow(upTo, w);
                any |= reached[w];
            }
        } else {
            const unsigned prev = k - 1;
            const Word* before = s.of(s.reached, prev);
            const long prevLo = s.fromWord[prev], prevHi = s.toWord[prev];
            const int prevLength = blocks_[prev].minLength;
            const bool gapped = gap(k) == 1;
            const long start = wordOf(prevLo * 64 + prevLength);
            for (long w = lo; w <= hi && w < start; ++w)
                reached[w] = 0;
            // From the ends of the block before, right over cells that are
            // not filled; a filled cell is reached but not passed.
            Word carry = 0;
            for (long w = start; w <= hi; ++w) {
                const Word seeds = bitsOf(before, prevLo, prevHi, w * 64 - prevLength) | carry;
                const Word open = s.open[static_cast<std::size_t>(w)];
                const Word sum = open + (seeds & open);
                const Word reach = seeds | (sum ^ open);
                const Word starts = gapped ? ((open & reach) << 1) | carry : reach;
                carry = sum < open ? 1 : 0;
                if (w >= lo) {
                    reached[w] = allowed[w] & starts;
                    any |= reached[w];
                }
            }
        }
        if (!any)
            return false;
    }
    // No filled cell after the last block.
    const unsigned k = blockCount_ - 1;
    const Word* reached = s.of(s.reached, k);
    const long from = s.lastFilled - blocks_[k].minLength + 1;
    for (long w = s.fromWord[k]; w <= s.toWord[k]; ++w)
        if (reached[w] & atOrAbove(from, w))
            return true;
    return false;
}

void SolLine::sweepFromRight(Sweep& s) const {
    const unsigned n = blockCount_;
    {
        const unsigned k = n - 1;
        const Word* allowed = s.of(s.allowed, k);
        Word* completed = s.of(s.completed, k);
        const long from = s.lastFilled - blocks_[k].minLength + 1;
        for (long w = s.fromWord[k]; w <= s.toWord[k]; ++w)
            completed[w] = allowed[w] & atOrAbove(from, w);
    }
    for (unsigned k = n - 1; k-- > 0;) {
        const unsigned next = k + 1;
        const Word* after = s.of(s.completed, next);
        const long nextLo = s.fromWord[next], nextHi = s.toWord[next];
        const int len = blocks_[k].minLength;
        const bool gapped = gap(next) == 1;
        const long lo = s.fromWord[k], hi = s.toWord[k];
        // Left from the starts of the block after, over cells that are not
        // filled: the cells where block k may end.
        const long floodLo = std::max(wordOf(lo * 64 + len), 0L);
        const long floodHi = nextHi;
        Word above = 0; // bit 0 of the filled-down word above
        for (long w = floodHi; w >= floodLo; --w) {
            const Word open = s.open[static_cast<std::size_t>(w)];
            const Word seeds = (w >= nextLo ? after[w] : 0) | (((open >> 63) & above) << 63);
            const Word reach = fillDown(seeds, open);
            s.flood[static_cast<std::size_t>(w)] =
                gapped ? open & ((reach >> 1) | (above << 63)) : reach;
            above = reach & 1;
        }
        const Word* allowed = s.of(s.allowed, k);
        Word* completed = s.of(s.completed, k);
        for (long w = lo; w <= hi; ++w)
            completed[w] = allowed[w] & bitsOf(s.flood.data(), floodLo, floodHi, w * 64 + len);
    }
}

bool SolLine::sweepSolvable(const std::vector<SolCell>& lineCells, WalkBuffers& buffers) const {
    Sweep sweep(*this, buffers);
    sweep.setCells(lineCells);
    return sweepFromLeft(sweep);
}

bool SolLine::sweepVariants() {
    Sweep sweep(*this, scratch().walk);
    sweep.setCells(cellIndex());
    const bool any = sweepFromLeft(sweep);
    if (any)
        sweepFromRight(sweep);
    bool removed = false;
    for (unsigned b = 0; b < blockCount_; ++b) {
        SolBlock& block = blocks_[b];
        // Most walks keep every start: look before walking the cursor.
        bool keepsAll = any;
        const long lo = block.positions.first() / 64, hi = block.positions.last() / 64;
        for (long w = lo; w <= hi && keepsAll; ++w) {
            const Word starts = block.positions.bitsAt(static_cast<int>(w * 64));
            Word marks = 0;
            if (w >= sweep.fromWord[b] && w <= sweep.toWord[b]) {
                const std::size_t at =
                    static_cast<std::size_t>(b) * static_cast<std::size_t>(sweep.words) +
                    static_cast<std::size_t>(w);
                marks = sweep.reached[at] & sweep.completed[at];
            }
            keepsAll = (starts & ~marks) == 0;
        }
        if (keepsAll)
            continue;
        if (block.removeWhere([&](int p) { return !any || !sweep.marked(b, p); }))
            removed = true;
    }
    if (removed)
        noteChange();
    return removed;
}

} // namespace vek2
