// Clue lines derived from the picture, the check before solving and the
// initial difficulty.
#include "crossword.h"

#include <algorithm>

namespace {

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

    columns.clear();
    columnDigits = 0;
    for (int x = 0; x < sizex; ++x) {
        ClueLine line = vek2::clueLineFrom(sizey, [&](int y) { return visibleValue(x, y); });
        columnDigits = std::max(columnDigits, static_cast<int>(line.blocks.size()));
        if (static_cast<std::size_t>(x) < oldColumns.size())
            vek2::carryMarks(line, oldColumns[static_cast<std::size_t>(x)]);
        columns.push_back(std::move(line));
    }
    rows.clear();
    rowDigits = 0;
    for (int y = 0; y < sizey; ++y) {
        ClueLine line = vek2::clueLineFrom(sizex, [&](int x) { return visibleValue(x, y); });
        rowDigits = std::max(rowDigits, static_cast<int>(line.blocks.size()));
        if (static_cast<std::size_t>(y) < oldRows.size())
            vek2::carryMarks(line, oldRows[static_cast<std::size_t>(y)]);
        rows.push_back(std::move(line));
    }
    linesValid = true;
}

std::string Crossword::checkCrossword() {
    updateLines();
    for (int x = 0; x < sizex; ++x) {
        bool anyColoured = false, anyBackground = false;
        for (int y = 0; y < sizey; ++y)
            (visibleValue(x, y) == 0 ? anyBackground : anyColoured) = true;
        if (!anyColoured)
            return "Пустой столбец!";
        if (!anyBackground)
            return "Сплошной столбец!";
    }
    for (int y = 0; y < sizey; ++y) {
        bool anyColoured = false, anyBackground = false;
        for (int x = 0; x < sizex; ++x)
            (visibleValue(x, y) == 0 ? anyBackground : anyColoured) = true;
        if (!anyColoured)
            return "Пустая строка!";
        if (!anyBackground)
            return "Сплошная строка!";
    }
    const auto hasLongBlock = [](const std::vector<ClueLine>& lines) {
        for (const ClueLine& l : lines)
            for (const ClueBlock& b : l.blocks)
                if (b.length > 99)
                    return true;
        return false;
    };
    if ((sizex > 99 && hasLongBlock(rows)) || (sizey > 99 && hasLongBlock(columns)))
        return "Блок длиннее 99 клеток!";
    bool used[256] = {};
    for (std::uint8_t v : cells)
        used[v] = true;
    if ((used[3] && used[4]) || (used[7] && used[8]))
        return "Использованы близкие цвета!";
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
