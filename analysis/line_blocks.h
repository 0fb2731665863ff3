#pragma once
// The blocks of a clue line as the solvers read them: colour and the range of
// lengths (a hidden number may be 1 .. its greatest length).
#include "clue_line.h"

#include <cstdint>
#include <vector>

namespace vek2 {

struct LineBlock {
    std::uint8_t colour = 0;
    int minLength = 0;
    int maxLength = 0; // above minLength only for a hidden number
};

// Hidden numbers have the lengths 1 .. maxBlockLength, as in the line solvers.
std::vector<LineBlock> lineBlocks(const ClueLine& clue);

} // namespace vek2
