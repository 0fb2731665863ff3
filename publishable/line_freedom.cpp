/*
 * Measures in bits how undecided the lines of a field still are. fieldFreedom cuts out each column
 * and row and adds up lineFreedom, so an open cell bears on two lines. A line with plain ordered
 * clues has its placements counted by dynamic programming from its end; the others fall back to
 * the number of open cells.
 */
#include "line_freedom.h"

#include <cmath>

namespace vek2 {

namespace {

// Ways to place the blocks over cells that allow them, counted from the
// line's end: ways[j][i], blocks j.. in cells i.. (the cell before i free
// of block j's colour where that matters).
double log2Placements(const ClueLine& line, const std::vector<SolCell>& cells) {
    const int n = line.length;
    const std::size_t k = line.blocks.size();
    // blockers[c][i]: cells before i that cannot hold colour c (c 0: background).
    std::vector<std::vector<int>> blockers(9, std::vector<int>(static_cast<std::size_t>(n) + 1, 0));
    for (int c = 0; c < 9; ++c)
        for (int i = 0; i < n; ++i) {
            const SolCell v = cells[static_cast<std::size_t>(i)];
            // Running totals let allows() test any stretch with one subtraction; an unknown cell
            // blocks no colour.
            blockers[static_cast<std::size_t>(c)][static_cast<std::size_t>(i) + 1] =
                blockers[static_cast<std::size_t>(c)][static_cast<std::size_t>(i)] +
                (!isUnknown(v) && v != c ? 1 : 0);
        }
    const auto allows = [&](int c, int from, int to) {
        const std::vector<int>& b = blockers[static_cast<std::size_t>(c)];
        return b[static_cast<std::size_t>(to)] == b[static_cast<std::size_t>(from)];
    };
    std::vector<double> next(static_cast<std::size_t>(n) + 2, 0), now(next.size(), 0);
    // Past the last block: every remaining cell background.
    for (int i = 0; i <= n; ++i)
        next[static_cast<std::size_t>(i)] = allows(0, i, n) ? 1 : 0;
    for (std::size_t j = k; j-- > 0;) {
        const ClueBlock& b = line.blocks[j];
        // Blocks of one colour need a background cell between them, while different colours may
        // touch. Two blocks of one cell in four open cells lie in 3 ways when alike, in 6 when
        // not.
        const bool sameNext = j + 1 < k && line.blocks[j + 1].colour == b.colour;
        now.assign(now.size(), 0);
        for (int i = n; i >= 0; --i) {
            double ways = 0;
            // Either cell i is background and block j starts later, or the block starts right at
            // i. Going down from n means now[i + 1] is ready.
            if (i < n && allows(0, i, i + 1))
                ways += now[static_cast<std::size_t>(i) + 1];
            const int end = i + b.length;
            if (end <= n && allows(b.colour, i, end)) {
                if (!sameNext)
                    ways += next[static_cast<std::size_t>(end)];
                else if (end < n && allows(0, end, end + 1))
                    ways += next[static_cast<std::size_t>(end) + 1];
            }
            now[static_cast<std::size_t>(i)] = ways;
        }
        std::swap(now, next);
    }
    // No placement at all also gives 0, since the logarithm of zero would be minus infinity.
    return next[0] > 0 ? std::log2(next[0]) : 0;
}

} // namespace

double lineFreedom(const ClueLine& line, const std::vector<SolCell>& cells) {
    double open = 0;
    for (SolCell v : cells)
        open += isUnknown(v) ? 1 : 0;
    if (open == 0)
        return 0;
    if (line.mixed || !line.asterisk.empty())
        return open;
    const double bits = log2Placements(line, cells);
    // The count is a double and can overflow to infinity on a long open line; the open cells then
    // stand in for it.
    return std::isfinite(bits) ? bits : open;
}

double fieldFreedom(const std::vector<ClueLine>& columns, const std::vector<ClueLine>& rows,
                    const std::vector<SolCell>& cells) {
    const std::size_t w = columns.size(), h = rows.size();
    double sum = 0;
    std::vector<SolCell> line;
    for (std::size_t x = 0; x < w; ++x) {
        // A column's cells lie w apart and are gathered one by one, whereas a row is copied as one
        // run.
        line.resize(h);
        for (std::size_t y = 0; y < h; ++y)
            line[y] = cells[x + w * y];
        sum += lineFreedom(columns[x], line);
    }
    for (std::size_t y = 0; y < h; ++y) {
        line.assign(cells.begin() + static_cast<std::ptrdiff_t>(w * y),
                    cells.begin() + static_cast<std::ptrdiff_t>(w * (y + 1)));
        sum += lineFreedom(rows[y], line);
    }
    return sum;
}

} // namespace vek2
