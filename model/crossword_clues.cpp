// Clue lines derived from the picture, the check before solving and the
// initial difficulty.
#include "crossword.h"
#include "translate.h"

#include "consistency_error.h"
#include "palette.h"

#include <algorithm>

namespace vek2 {

namespace {

// Runs of one non-zero colour along a line of `length` values. The blocks
// are gathered in `scratch` and copied once, so that a line holds no spare
// room: a field of millions of blocks would otherwise carry up to as many
// again in unused capacity.
ClueLine deriveLine(const std::uint8_t* values, int length, std::vector<ClueBlock>& scratch) {
    ClueLine line;
    line.length = length;
    // Every step writes the block that would end here and counts it only when
    // a run of colour does end: no branch to mispredict on a noisy picture.
    scratch.resize(static_cast<std::size_t>(length) + 1);
    ClueBlock* out = scratch.data();
    std::size_t count = 0;
    std::uint8_t current = 0;
    int runStart = 0;
    for (int i = 0; i <= length; ++i) {
        const std::uint8_t value = i < length ? values[i] : 0;
        out[count] = ClueBlock{i - runStart, runStart, current};
        const bool ends = value != current;
        count += static_cast<std::size_t>(ends && current != 0);
        runStart = ends ? i : runStart;
        current = value;
    }
    line.blocks.assign(out, out + count);
    return line;
}

// The values as seen (cells the solver has not found show as 16), column by
// column: the columns are then read from consecutive memory, which for a
// large field is many times faster than stepping a whole row at a time.
std::vector<std::uint8_t> columnMajor(const std::uint8_t* values, int width, int height) {
    constexpr int kTile = 64;
    std::vector<std::uint8_t> result(static_cast<std::size_t>(width) *
                                     static_cast<std::size_t>(height));
    for (int y0 = 0; y0 < height; y0 += kTile)
        for (int x0 = 0; x0 < width; x0 += kTile)
            for (int x = x0; x < std::min(x0 + kTile, width); ++x)
                for (int y = y0; y < std::min(y0 + kTile, height); ++y)
                    result[static_cast<std::size_t>(x) * static_cast<std::size_t>(height) +
                           static_cast<std::size_t>(y)] =
                        values[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
                               static_cast<std::size_t>(x)];
    return result;
}

// Cells fixed by overlapping the leftmost and rightmost placements.
int overlap(const ClueLine& line) {
    int minimum = 0;
    for (std::size_t i = 0; i < line.blocks.size(); ++i) {
        minimum += line.blocks[i].length;
        if (i > 0 && line.blocks[i].colour == line.blocks[i - 1].colour)
            ++minimum;
    }
    const int slack = line.length - minimum;
    int sum = 0;
    for (const ClueBlock& b : line.blocks)
        if (b.length > slack)
            sum += b.length - slack;
    return sum;
}

} // namespace

void Crossword::updateLines() {
    if (linesValid)
        return;
    if (cells.size() != static_cast<std::size_t>(sizex) * static_cast<std::size_t>(sizey))
        throw ConsistencyError("wrong coordinates in realPos!");
    // The lines as they were, for the marks the author gave them.
    const std::vector<ClueLine> oldColumns = std::move(columns);
    const std::vector<ClueLine> oldRows = std::move(rows);

    std::vector<std::uint8_t> shown;
    const std::uint8_t* values = cells.data();
    if (solvedShown) {
        shown.resize(cells.size());
        for (std::size_t i = 0; i < cells.size(); ++i)
            shown[i] = i < solvedMask.size() && solvedMask[i] ? cells[i] : kUnsolvedColour;
        values = shown.data();
    }
    std::vector<ClueBlock> scratch;

    const std::vector<std::uint8_t> byColumn = columnMajor(values, sizex, sizey);
    columns.clear();
    columns.reserve(static_cast<std::size_t>(sizex));
    columnDigits = 0;
    for (int x = 0; x < sizex; ++x) {
        ClueLine line =
            deriveLine(byColumn.data() + static_cast<std::size_t>(x) * sizey, sizey, scratch);
        columnDigits = std::max(columnDigits, static_cast<int>(line.blocks.size()));
        if (static_cast<std::size_t>(x) < oldColumns.size())
            carryMarks(line, oldColumns[static_cast<std::size_t>(x)]);
        columns.push_back(std::move(line));
    }
    rows.clear();
    rows.reserve(static_cast<std::size_t>(sizey));
    rowDigits = 0;
    for (int y = 0; y < sizey; ++y) {
        ClueLine line = deriveLine(values + static_cast<std::size_t>(y) * sizex, sizex, scratch);
        rowDigits = std::max(rowDigits, static_cast<int>(line.blocks.size()));
        if (static_cast<std::size_t>(y) < oldRows.size())
            carryMarks(line, oldRows[static_cast<std::size_t>(y)]);
        rows.push_back(std::move(line));
    }
    linesValid = true;
}

std::string Crossword::checkCrossword() {
    // A field without cells has nothing to publish.
    if (sizex <= 0 || sizey <= 0)
        return tr("Поле пустое!");
    updateLines();
    // A line has no coloured cell when it has no block, and no background
    // cell when its blocks cover it; the lines answer this without the cells.
    const auto covered = [](const ClueLine& l) {
        long long sum = 0;
        for (const ClueBlock& b : l.blocks)
            sum += b.length;
        return sum == l.length;
    };
    for (const ClueLine& column : columns) {
        if (column.blocks.empty())
            return tr("Пустой столбец!");
        if (covered(column))
            return tr("Сплошной столбец!");
    }
    for (const ClueLine& row : rows) {
        if (row.blocks.empty())
            return tr("Пустая строка!");
        if (covered(row))
            return tr("Сплошная строка!");
    }
    const auto hasLongBlock = [](const std::vector<ClueLine>& lines) {
        for (const ClueLine& l : lines)
            for (const ClueBlock& b : l.blocks)
                if (b.length > 99)
                    return true;
        return false;
    };
    if ((sizex > 99 && hasLongBlock(rows)) || (sizey > 99 && hasLongBlock(columns)))
        return tr("Блок длиннее 99 клеток!");
    bool used[256] = {};
    for (std::uint8_t v : cells)
        used[v] = true;
    if ((used[3] && used[4]) || (used[7] && used[8]))
        return tr("Использованы близкие цвета!");
    return {};
}

int Crossword::initialDifficulty() const {
    if (sizex == 0 || sizey == 0 || rows.empty() || columns.empty())
        return 0;
    long long u = 0;
    for (std::size_t y = 0; y < rows.size(); ++y) {
        const bool edge = y == 0 || y + 1 == rows.size();
        u += (edge ? 5 : 1) * overlap(rows[y]);
    }
    for (std::size_t x = 0; x < columns.size(); ++x) {
        const bool edge = x == 0 || x + 1 == columns.size();
        u += (edge ? 5 : 1) * overlap(columns[x]);
    }
    // A single row is both the first and the last one.
    if (rows.size() == 1)
        u += 5 * overlap(rows[0]);
    if (columns.size() == 1)
        u += 5 * overlap(columns[0]);
    const long long n =
        std::count_if(cells.begin(), cells.end(), [](std::uint8_t v) { return v != 0; });
    if (n == 0)
        return 1;
    return static_cast<int>(5 - ((u * 100 / n) / 25));
}

} // namespace vek2
