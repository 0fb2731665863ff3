/*
 * Turns each clue block into a colour and a length range: a shown 5 becomes 5..5, a hidden number
 * of at most 7 becomes 1..7.
 */
#include "line_blocks.h"

#include <algorithm>

namespace vek2 {

std::vector<LineBlock> lineBlocks(const ClueLine& clue) {
    std::vector<LineBlock> blocks;
    blocks.reserve(clue.blocks.size());
    for (std::size_t i = 0; i < clue.blocks.size(); ++i) {
        const ClueBlock& b = clue.blocks[i];
        const bool hidden = clue.isAsterisk(static_cast<int>(i));
        const int longest = hidden ? clue.maxBlockLength(static_cast<int>(i)) : b.length;
        blocks.push_back(LineBlock{b.colour, hidden ? 1 : b.length, std::max(longest, 1)});
    }
    return blocks;
}

} // namespace vek2
