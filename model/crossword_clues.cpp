// Clue lines derived from the picture, the check before solving and the
// initial difficulty.
#include "crossword.h"
#include "translate.h"

#include "consistency_error.h"

#include <algorithm>

namespace vek2 {

namespace {

// The runs of one line, fed one cell at a time; the same runs as clueLineFrom.
struct RunCollector {
    ClueLine* line = nullptr;
    std::uint8_t current = 0;
    int runStart = 0;
    int at = 0;

    void feed(std::uint8_t value) {
        if (value != current) {
            if (current != 0)
                line->blocks.push_back(ClueBlock{at - runStart, runStart, current});
            current = value;
            runStart = at;
        }
        ++at;
    }
    void finish() { feed(0); }
};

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
    // The lines as they were, for the marks the author gave them.
    const std::vector<ClueLine> oldColumns = std::move(columns);
    const std::vector<ClueLine> oldRows = std::move(rows);
    const std::size_t width = static_cast<std::size_t>(std::max(sizex, 0));
    const std::size_t height = static_cast<std::size_t>(std::max(sizey, 0));

    columns.clear();
    rows.clear();
    if (cells.size() < width * height) {
        // A damaged field: the first read outside it reports it.
        for (int x = 0; x < sizex; ++x)
            columns.push_back(clueLineFrom(sizey, [&](int y) { return visibleValue(x, y); }));
        throw ConsistencyError("wrong coordinates in realPos!");
    }
    // Every cell is read once, row by row: the rows take their runs as they
    // come and every column keeps its run open across the rows.
    const bool masked = solvedShown;
    const auto valueAt = [&](std::size_t i) -> std::uint8_t {
        return masked && (i >= solvedMask.size() || !solvedMask[i]) ? 16 : cells[i];
    };
    columns.resize(width);
    std::vector<RunCollector> columnRuns(width);
    for (std::size_t x = 0; x < width; ++x) {
        columns[x].length = sizey;
        columnRuns[x].line = &columns[x];
    }
    rows.resize(height);
    for (std::size_t y = 0; y < height; ++y) {
        ClueLine& row = rows[y];
        row.length = sizex;
        RunCollector rowRuns{&row};
        const std::size_t base = y * width;
        for (std::size_t x = 0; x < width; ++x) {
            const std::uint8_t value = valueAt(base + x);
            rowRuns.feed(value);
            columnRuns[x].feed(value);
        }
        rowRuns.finish();
    }
    for (RunCollector& runs : columnRuns)
        runs.finish();

    columnDigits = 0;
    for (std::size_t x = 0; x < width; ++x) {
        columnDigits = std::max(columnDigits, static_cast<int>(columns[x].blocks.size()));
        if (x < oldColumns.size())
            carryMarks(columns[x], oldColumns[x]);
    }
    rowDigits = 0;
    for (std::size_t y = 0; y < height; ++y) {
        rowDigits = std::max(rowDigits, static_cast<int>(rows[y].blocks.size()));
        if (y < oldRows.size())
            carryMarks(rows[y], oldRows[y]);
    }
    linesValid = true;
}

std::string Crossword::checkCrossword() {
    updateLines();
    // What every column and row holds, from one pass over the cells (the
    // field is whole once its lines are built).
    const std::size_t width = static_cast<std::size_t>(sizex);
    const std::size_t height = static_cast<std::size_t>(sizey);
    const bool masked = solvedShown;
    std::vector<std::uint8_t> columnHas(width, 0), rowHas(height, 0);
    constexpr std::uint8_t kColoured = 1, kBackground = 2;
    for (std::size_t y = 0; y < height; ++y) {
        for (std::size_t x = 0; x < width; ++x) {
            const std::size_t i = x + width * y;
            const bool background =
                !(masked && (i >= solvedMask.size() || !solvedMask[i])) && cells[i] == 0;
            const std::uint8_t kind = background ? kBackground : kColoured;
            columnHas[x] |= kind;
            rowHas[y] |= kind;
        }
    }
    for (std::size_t x = 0; x < width; ++x) {
        if (!(columnHas[x] & kColoured))
            return tr("Пустой столбец!");
        if (!(columnHas[x] & kBackground))
            return tr("Сплошной столбец!");
    }
    for (std::size_t y = 0; y < height; ++y) {
        if (!(rowHas[y] & kColoured))
            return tr("Пустая строка!");
        if (!(rowHas[y] & kBackground))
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
