// The freedom of a line against a count of its placements by enumeration:
// every way to colour the open cells, kept when the runs are the clue.
#include "brute_force.h"
#include "line_freedom.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace vek2 {

namespace {

// Placements of the clue among the known cells, by trying every value of
// every open cell (the values: background and the clue's colours).
long long placements(const ClueLine& clue, const std::vector<SolCell>& cells) {
    std::vector<std::uint8_t> values{0};
    for (const ClueBlock& b : clue.blocks)
        if (std::find(values.begin(), values.end(), b.colour) == values.end())
            values.push_back(b.colour);
    std::vector<std::size_t> open;
    for (std::size_t i = 0; i < cells.size(); ++i)
        if (isUnknown(cells[i]))
            open.push_back(i);
    Cells line(cells.size());
    for (std::size_t i = 0; i < cells.size(); ++i)
        line[i] = isUnknown(cells[i]) ? 0 : static_cast<std::uint8_t>(cells[i]);
    long long count = 0;
    std::vector<std::size_t> digit(open.size(), 0);
    for (;;) {
        for (std::size_t k = 0; k < open.size(); ++k)
            line[open[k]] = values[digit[k]];
        count += fitsLine(clue, line) ? 1 : 0;
        std::size_t k = 0;
        while (k < open.size() && ++digit[k] == values.size())
            digit[k++] = 0;
        if (k == open.size())
            break;
    }
    return count;
}

} // namespace

TEST(LineFreedom, IsTheLogarithmOfThePlacementsOnRandomLines) {
    std::mt19937 random(36);
    int checked = 0;
    for (int round = 0; round < 3000; ++round) {
        const int length = 1 + static_cast<int>(random() % 10);
        const int colours = 1 + static_cast<int>(random() % 3);
        std::vector<std::uint8_t> picture(static_cast<std::size_t>(length));
        for (std::uint8_t& v : picture)
            v = random() % 2 ? static_cast<std::uint8_t>(1 + random() % colours) : 0;
        const ClueLine clue = clueLineOf(picture.data(), 1, length);
        // Cells known as the picture has them, or, now and then, wrongly.
        std::vector<SolCell> cells(picture.size());
        for (std::size_t i = 0; i < cells.size(); ++i) {
            const unsigned pick = random() % 10;
            cells[i] = pick < 5   ? kUnknown
                       : pick < 9 ? static_cast<SolCell>(picture[i])
                                  : static_cast<SolCell>(random() % (colours + 1));
        }
        const long long count = placements(clue, cells);
        const double freedom = lineFreedom(clue, cells);
        const bool open = std::any_of(cells.begin(), cells.end(), isUnknown);
        if (!open || count == 0)
            EXPECT_EQ(freedom, 0) << round;
        else
            EXPECT_NEAR(freedom, std::log2(static_cast<double>(count)), 1e-9) << round;
        checked += count > 1 ? 1 : 0;
    }
    EXPECT_GT(checked, 500); // most rounds leave a real choice
}

TEST(LineFreedom, MarkedLinesCountTheirOpenCells) {
    ClueLine line;
    line.length = 4;
    line.blocks = {ClueBlock{1, 0, 1}, ClueBlock{2, 2, 1}};
    const std::vector<SolCell> cells{kUnknown, 0, kUnknown, kUnknown};
    EXPECT_NEAR(lineFreedom(line, cells), std::log2(1.0), 1e-12); // 1 . 1 1 only
    line.mixed = true;
    EXPECT_EQ(lineFreedom(line, cells), 3);
    line.mixed = false;
    line.asterisk = {1};
    EXPECT_EQ(lineFreedom(line, cells), 3);
}

TEST(LineFreedom, OfAFieldSumsItsLines) {
    const std::vector<std::uint8_t> picture{1, 0, 0, 1};
    const ClueLine row0 = clueLineOf(picture.data(), 1, 2),
                   row1 = clueLineOf(picture.data() + 2, 1, 2);
    const ClueLine col0 = clueLineOf(picture.data(), 2, 2),
                   col1 = clueLineOf(picture.data() + 1, 2, 2);
    const std::vector<SolCell> open(4, kUnknown);
    // Every line "1" in two cells: two ways each.
    EXPECT_NEAR(fieldFreedom({col0, col1}, {row0, row1}, open), 4.0, 1e-12);
    EXPECT_EQ(fieldFreedom({col0, col1}, {row0, row1}, {1, 0, 0, 1}), 0);
}

} // namespace vek2
