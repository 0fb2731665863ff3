#pragma once
// The export benchmarks' puzzle: many short blocks, so lots of numbers, the
// expensive part of a page; in four colours the most of them.
#include "crossword.h"

#include <random>
#include <vector>

namespace vek2 {

inline Crossword busyPicture(int side, bool colour) {
    std::mt19937 random(20240613);
    std::vector<std::uint8_t> drawn(static_cast<std::size_t>(side) *
                                    static_cast<std::size_t>(side));
    for (std::uint8_t& cell : drawn)
        cell = random() % 2 ? 0 : colour ? static_cast<std::uint8_t>(1 + random() % 4) : 1;
    Crossword cw;
    cw.setPicture(side, side, std::move(drawn));
    cw.updateLines();
    return cw;
}

} // namespace vek2
