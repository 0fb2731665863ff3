#pragma once
// The export benchmarks' puzzle: many short blocks, so lots of numbers, the
// expensive part of a page; in four colours the most of them.
#include "crossword.h"

#include <random>

namespace vek2 {

inline Crossword busyPicture(int side, bool colour) {
    Crossword cw;
    cw.newField(side, side);
    std::mt19937 random(20240613);
    for (std::uint8_t& cell : cw.cells)
        cell = random() % 2 ? 0 : colour ? static_cast<std::uint8_t>(1 + random() % 4) : 1;
    cw.updateLines();
    return cw;
}

} // namespace vek2
