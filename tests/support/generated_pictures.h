#pragma once
// Pictures made by rule for tests and benchmarks of large fields: random
// noise, diagonal stripes, checkerboards of square blocks. The random ones
// use the generator's raw numbers only, so a seed gives the same picture
// with every standard library.
#include "crossword.h"

#include <cstdint>
#include <random>
#include <utility>
#include <vector>

namespace vek2 {

// The crossword of a field whose cell (x, y) is colour 1 where coloured(x, y).
template <typename Rule> Crossword pictureByRule(int width, int height, Rule coloured) {
    std::vector<std::uint8_t> cells(static_cast<std::size_t>(width) *
                                    static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            cells[static_cast<std::size_t>(x) + static_cast<std::size_t>(width) * y] =
                coloured(x, y) ? 1 : 0;
    Crossword cw;
    cw.setPicture(width, height, std::move(cells));
    cw.updateLines();
    return cw;
}

// Cells coloured with probability fillPercent / 100, in row order.
inline Crossword randomPicture(int width, int height, int fillPercent, unsigned seed) {
    std::mt19937 random(seed);
    return pictureByRule(width, height, [&](int, int) {
        return random() % 100 < static_cast<unsigned>(fillPercent);
    });
}

// Stripes `band` cells wide running down to the left: cell (x, y) is
// coloured when (x + y) / band is even.
inline Crossword diagonalStripes(int width, int height, int band) {
    return pictureByRule(width, height, [band](int x, int y) { return ((x + y) / band) % 2 == 0; });
}

// Square blocks of `block` cells, coloured and white in turn.
inline Crossword checkerboard(int width, int height, int block) {
    return pictureByRule(width, height,
                         [block](int x, int y) { return (x / block + y / block) % 2 == 0; });
}

} // namespace vek2
