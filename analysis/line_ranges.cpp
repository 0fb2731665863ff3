/*
 * Works out which starts and ends each block of an ordered line can take in some placement that
 * agrees with the known cells. A forward pass fills fwd and ends from the left, a backward pass
 * fills bwd and starts from the right, and a position survives only where the two agree. Prefix
 * counts test a whole range of lengths in one step, so the work grows with blocks times cells.
 */
#include "line_ranges.h"

#include <algorithm>

namespace vek2 {

std::vector<LineBlock> lineBlocks(const ClueLine& clue) {
    std::vector<LineBlock> blocks;
    blocks.reserve(clue.blocks.size());
    for (std::size_t i = 0; i < clue.blocks.size(); ++i) {
        const ClueBlock& b = clue.blocks[i];
        const bool hidden = clue.isAsterisk(static_cast<int>(i));
        const int longest = hidden ? clue.maxBlockLength(static_cast<int>(i)) : b.length;
        blocks.push_back(LineBlock{b.colour, hidden ? 1 : b.length, std::max(longest, 1)});
    }
    return blocks;
}

namespace {

using Row = std::vector<std::uint8_t>;

// Prefix counts of a row of flags, for "any flag in [a, b]".
struct AnyIn {
    std::vector<int> sum;
    explicit AnyIn(const Row& flags) : sum(flags.size() + 1, 0) {
        for (std::size_t i = 0; i < flags.size(); ++i)
            sum[i + 1] = sum[i] + flags[i];
    }
    // The bounds are clamped to the row, and an empty range gives false. For flags {0, 1, 0} the
    // sums are {0, 0, 1, 1}, so [1, 2] compares sum[3] = 1 with sum[1] = 0 and is true.
    bool operator()(int a, int b) const {
        a = std::max(a, 0);
        b = std::min(b, static_cast<int>(sum.size()) - 2);
        return a <= b && sum[static_cast<std::size_t>(b) + 1] > sum[static_cast<std::size_t>(a)];
    }
};

} // namespace

// For example, blocks of one colour with lengths 2 and 1 in five unknown cells: the first can
// start at 0 or 1, the second at 3 or 4. With no blocks, the line is possible only if every cell
// can be empty.
bool orderedSpans(const std::vector<LineBlock>& blocks, const std::vector<SolCell>& cells,
                  std::vector<BlockSpan>& spans) {
    const int length = static_cast<int>(cells.size());
    const std::size_t n = static_cast<std::size_t>(length) + 1;
    const std::size_t k = blocks.size();
    const auto canEmpty = [&](int i) { return cells[static_cast<std::size_t>(i)] <= 0; };
    const auto canColour = [&](int i, std::uint8_t c) {
        const SolCell v = cells[static_cast<std::size_t>(i)];
        return isUnknown(v) || v == static_cast<SolCell>(c);
    };
    // Only neighbours of the same colour need an empty cell between them; different colours may
    // touch.
    const auto gapBefore = [&](std::size_t j) {
        return j > 0 && blocks[j - 1].colour == blocks[j].colour ? 1 : 0;
    };

    // fwd[j][p]: blocks 0 .. j-1 explain the cells before p, the cells after
    // the last of them empty. bwd[j][p]: blocks j .. k-1 explain the cells
    // from p on, the cells before the first of them empty.
    std::vector<Row> fwd(k + 1, Row(n, 0)), bwd(k + 1, Row(n, 0));
    // With no blocks placed, a prefix is explained only as long as each of its cells can be empty;
    // the first coloured cell ends this for good.
    fwd[0][0] = 1;
    for (int p = 1; p <= length; ++p)
        fwd[0][static_cast<std::size_t>(p)] =
            fwd[0][static_cast<std::size_t>(p) - 1] && canEmpty(p - 1);
    bwd[k][n - 1] = 1;
    for (int p = length - 1; p >= 0; --p)
        bwd[k][static_cast<std::size_t>(p)] =
            bwd[k][static_cast<std::size_t>(p) + 1] && canEmpty(p);

    // Block j may start at s: the blocks before it end early enough.
    const auto before = [&](std::size_t j, int s) -> std::uint8_t {
        // fwd[j][s] alone would also accept a previous block ending right at s. For s = 3 the
        // earlier blocks must be done before cell 2, and cell 2 must be able to stay empty.
        if (gapBefore(j))
            return s >= 1 && fwd[j][static_cast<std::size_t>(s) - 1] && canEmpty(s - 1);
        return fwd[j][static_cast<std::size_t>(s)];
    };
    // Block j may end just before q: the blocks after it fit from q on.
    const auto after = [&](std::size_t j, int q) -> std::uint8_t {
        // The mirror case: cell q is the gap, so the next block needs q inside the line and
        // everything after it to fit from q + 1.
        if (j + 1 < k && gapBefore(j + 1))
            return q < length && canEmpty(q) && bwd[j + 1][static_cast<std::size_t>(q) + 1];
        return bwd[j + 1][static_cast<std::size_t>(q)];
    };

    std::vector<Row> ends(k, Row(n, 0)), starts(k, Row(n, 0));
    Row flags(n);
    std::vector<int> run(n);
    for (std::size_t j = 0; j < k; ++j) {
        const LineBlock& b = blocks[j];
        // before(j, s) reads fwd[j], which the previous round filled, so the blocks must be taken
        // left to right.
        for (int s = 0; s <= length; ++s)
            flags[static_cast<std::size_t>(s)] = before(j, s);
        const AnyIn anyBefore(flags);
        // run[p]: cells of the block's colour (or unknown) right before p.
        run[0] = 0;
        for (int p = 1; p <= length; ++p)
            run[static_cast<std::size_t>(p)] =
                canColour(p - 1, b.colour) ? run[static_cast<std::size_t>(p) - 1] + 1 : 0;
        Row& end = ends[j];
        Row& next = fwd[j + 1];
        for (int p = 1; p <= length; ++p) {
            // A block ending just before p with length len starts at p - len. With lengths 1..3, p
            // = 6 and a run of 4, longest is 3 and the starts tried are 3..5.
            const int longest = std::min(b.maxLength, run[static_cast<std::size_t>(p)]);
            end[static_cast<std::size_t>(p)] =
                longest >= b.minLength && anyBefore(p - longest, p - b.minLength);
            // Either the block ends right here, or it ended earlier and the cells since then can
            // be empty.
            next[static_cast<std::size_t>(p)] =
                end[static_cast<std::size_t>(p)] ||
                (next[static_cast<std::size_t>(p) - 1] && canEmpty(p - 1));
        }
    }
    // No placement covers the whole line; spans is still as the caller passed it.
    if (!fwd[k][n - 1])
        return false;
    // Right to left, since after(j, q) reads bwd[j + 1], filled in the round before.
    for (std::size_t j = k; j-- > 0;) {
        const LineBlock& b = blocks[j];
        for (int q = 0; q <= length; ++q)
            flags[static_cast<std::size_t>(q)] = after(j, q);
        const AnyIn anyAfter(flags);
        // run[s]: cells of the block's colour (or unknown) from s on.
        run[n - 1] = 0;
        for (int s = length - 1; s >= 0; --s)
            run[static_cast<std::size_t>(s)] =
                canColour(s, b.colour) ? run[static_cast<std::size_t>(s) + 1] + 1 : 0;
        Row& start = starts[j];
        Row& next = bwd[j];
        for (int s = length - 1; s >= 0; --s) {
            // With lengths 1..3, s = 4 and a run of 2, longest is 2, so the block may end just
            // before 5 or 6.
            const int longest = std::min(b.maxLength, run[static_cast<std::size_t>(s)]);
            start[static_cast<std::size_t>(s)] =
                longest >= b.minLength && anyAfter(s + b.minLength, s + longest);
            next[static_cast<std::size_t>(s)] =
                start[static_cast<std::size_t>(s)] ||
                (canEmpty(s) && next[static_cast<std::size_t>(s) + 1]);
        }
    }

    spans.assign(k, BlockSpan{});
    for (std::size_t j = 0; j < k; ++j) {
        BlockSpan& span = spans[j];
        span.startOk.assign(static_cast<std::size_t>(length), 0);
        // The firsts start beyond the line and the lasts before it, so any real position replaces
        // them.
        span.firstStart = span.firstEnd = length;
        span.lastStart = span.lastEnd = -1;
        // starts covers the block's own cells and what follows, before covers what precedes; only
        // both together make a full placement. startOk can have holes between firstStart and
        // lastStart.
        for (int s = 0; s < length; ++s)
            if (before(j, s) && starts[j][static_cast<std::size_t>(s)]) {
                span.startOk[static_cast<std::size_t>(s)] = 1;
                span.firstStart = std::min(span.firstStart, s);
                span.lastStart = s;
            }
        // Here ends covers the left side and the block itself, after the right side. p is one past
        // the block, hence p - 1 for its last cell.
        for (int p = 1; p <= length; ++p)
            if (ends[j][static_cast<std::size_t>(p)] && after(j, p)) {
                span.firstEnd = std::min(span.firstEnd, p - 1);
                span.lastEnd = p - 1;
            }
        if (span.lastStart < 0 || span.lastEnd < 0)
            return false;
    }
    return true;
}

} // namespace vek2
