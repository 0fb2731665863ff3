#pragma once
// A field of random cells (half of them black, fixed seed) with its clue
// lines: the most numbers a field of its size can carry, for the web page's
// figures at the largest field the program opens.
#include "clue_puzzle.h"

#include <random>

namespace vek2 {

inline Puzzle fieldOfNoise(int width, int height) {
    Puzzle p;
    p.width = width;
    p.height = height;
    std::mt19937 random(4096);
    p.picture.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (std::uint8_t& cell : p.picture)
        cell = static_cast<std::uint8_t>(random() & 1u);
    for (int x = 0; x < width; ++x)
        p.columns.push_back(clueLineOf(p.picture.data() + x, width, height));
    for (int y = 0; y < height; ++y)
        p.rows.push_back(
            clueLineOf(p.picture.data() + static_cast<std::ptrdiff_t>(y) * width, 1, width));
    return p;
}

} // namespace vek2
