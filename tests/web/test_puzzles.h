#pragma once
// Small puzzles for the web page's tests, made from rows of digits (palette
// indices): the clue lines of the picture, and the picture itself.
#include "clue_puzzle.h"

#include <string>
#include <vector>

namespace vek2::test {

inline Puzzle puzzleFrom(const std::vector<std::string>& rows) {
    Puzzle p;
    p.height = static_cast<int>(rows.size());
    p.width = p.height > 0 ? static_cast<int>(rows[0].size()) : 0;
    for (const std::string& row : rows)
        for (char ch : row)
            p.picture.push_back(static_cast<std::uint8_t>(ch - '0'));
    const std::uint8_t* cells = p.picture.data();
    for (int x = 0; x < p.width; ++x)
        p.columns.push_back(clueLineOf(cells + x, p.width, p.height));
    for (int y = 0; y < p.height; ++y)
        p.rows.push_back(clueLineOf(cells + static_cast<std::ptrdiff_t>(y) * p.width, 1, p.width));
    return p;
}

} // namespace vek2::test
