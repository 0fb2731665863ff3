#pragma once
// Compact notation for line-solver tests: a picture line "0110222" gives the
// clue and the author's cells; a cell line "?1.?" gives known cells (? is
// unknown, . or 0 empty, 1-8 a colour).
#include "clue_line.h"
#include "sol_cell.h"

#include <string>
#include <vector>

namespace vek2 {

inline std::vector<SolCell> pictureCells(const std::string& picture) {
    std::vector<SolCell> cells;
    for (char ch : picture)
        cells.push_back(static_cast<SolCell>(ch - '0'));
    return cells;
}

inline ClueLine clueOf(const std::string& picture, bool mixed = false,
                       std::vector<int> asterisk = {}) {
    ClueLine line;
    line.length = static_cast<int>(picture.size());
    line.mixed = mixed;
    line.asterisk = std::move(asterisk);
    int i = 0;
    while (i < line.length) {
        const char c = picture[static_cast<std::size_t>(i)];
        int j = i;
        while (j < line.length && picture[static_cast<std::size_t>(j)] == c)
            ++j;
        if (c != '0')
            line.blocks.push_back(ClueBlock{j - i, i, static_cast<std::uint8_t>(c - '0')});
        i = j;
    }
    return line;
}

inline std::vector<SolCell> cellsOf(const std::string& text) {
    std::vector<SolCell> cells;
    for (char ch : text)
        cells.push_back(ch == '?' ? kUnknown : ch == '.' ? kEmpty : static_cast<SolCell>(ch - '0'));
    return cells;
}

inline std::string textOf(const std::vector<SolCell>& cells) {
    std::string text;
    for (SolCell v : cells)
        text.push_back(isUnknown(v) ? '?' : v == kEmpty ? '.' : static_cast<char>('0' + v));
    return text;
}

// Copies known cells into a line the way the driver does.
template <typename Line> void give(Line& line, const std::string& text) {
    const std::vector<SolCell> cells = cellsOf(text);
    for (std::size_t i = 0; i < cells.size(); ++i)
        line.setSol(static_cast<int>(i), cells[i], "test");
}

template <typename Block> std::vector<int> positionsOf(const Block& block) {
    std::vector<int> out;
    block.positions.forEach([&](int p) { out.push_back(p); });
    return out;
}

} // namespace vek2
