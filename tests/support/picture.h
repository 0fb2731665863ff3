/*
 * Turns rows of digit characters into crossword cells and back, so a test can state a field as
 * text and compare a result as text; a row's index is y, a character's index is x, and the digit
 * is the colour.
 */
#pragma once
// Builds a crossword from rows of digits, e.g. picture({"011", "201"}).
#include "crossword.h"

#include <string>
#include <vector>

namespace vek2 {

inline Crossword picture(const std::vector<std::string>& rows) {
    Crossword cw;
    const int height = static_cast<int>(rows.size());
    // The first row sets the width, so every later row must be at least that long. No rows give a
    // 0 by 0 field.
    const int width = height ? static_cast<int>(rows[0].size()) : 0;
    cw.newField(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            cw.setCell(x, y,
                       static_cast<std::uint8_t>(
                           rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] - '0'));
    cw.updateLines();
    return cw;
}

inline std::vector<std::string> rowsOf(const Crossword& cw) {
    std::vector<std::string> rows;
    for (int y = 0; y < cw.sizey(); ++y) {
        std::string row;
        for (int x = 0; x < cw.sizex(); ++x)
            row.push_back(static_cast<char>('0' + cw.cell(x, y)));
        rows.push_back(row);
    }
    return rows;
}

} // namespace vek2
