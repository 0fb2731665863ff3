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

// Cells coloured with probability fillPercent / 100, in colour 1.
inline Crossword randomPicture(int width, int height, int fillPercent, unsigned seed) {
    std::vector<std::uint8_t> cells(static_cast<std::size_t>(width) *
                                    static_cast<std::size_t>(height));
    std::mt19937 random(seed);
    for (std::uint8_t& cell : cells)
        cell = random() % 100 < static_cast<unsigned>(fillPercent) ? 1 : 0;
    Crossword cw;
    cw.setPicture(width, height, std::move(cells));
    cw.updateLines();
    return cw;
}

// Stripes `band` cells wide running down to the left: cell (x, y) is
// coloured when (x + y) / band is even.
inline Crossword diagonalStripes(int width, int height, int band) {
    std::vector<std::uint8_t> cells(static_cast<std::size_t>(width) *
                                    static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            cells[static_cast<std::size_t>(x) + static_cast<std::size_t>(width) * y] =
                ((x + y) / band) % 2 == 0 ? 1 : 0;
    Crossword cw;
    cw.setPicture(width, height, std::move(cells));
    cw.updateLines();
    return cw;
}

// Square blocks of `block` cells, coloured and white in turn.
inline Crossword checkerboard(int width, int height, int block) {
    std::vector<std::uint8_t> cells(static_cast<std::size_t>(width) *
                                    static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            cells[static_cast<std::size_t>(x) + static_cast<std::size_t>(width) * y] =
                (x / block + y / block) % 2 == 0 ? 1 : 0;
    Crossword cw;
    cw.setPicture(width, height, std::move(cells));
    cw.updateLines();
    return cw;
}

} // namespace vek2
