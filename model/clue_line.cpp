/*
 * Answers questions about a clue line: which entry to draw at a place, how long a block can get,
 * and which marks survive a rebuild. Blocks are indexed from the line's start, while drawing
 * counts from its end. Hidden blocks are kept as a list of indices, which maxBlockLengths first
 * spreads into one flag per block.
 */
#include "clue_line.h"

#include "palette.h"

#include <algorithm>
#include <functional>

namespace vek2 {

bool ClueLine::isAsterisk(int blockIndex) const {
    return std::find(asterisk.begin(), asterisk.end(), blockIndex) != asterisk.end();
}

ClueBlock ClueLine::digitAt(int a) const {
    const int n = static_cast<int>(blocks.size());
    if (a < 0 || a >= n)
        return ClueBlock{};
    const int c = n - 1 - a;
    ClueBlock result = blocks[static_cast<std::size_t>(c)];
    if (mixed) {
        std::vector<int> lengths;
        lengths.reserve(blocks.size());
        for (const ClueBlock& b : blocks)
            lengths.push_back(b.length);
        // Largest first, so c picks the smallest at position 0: lengths 2, 5, 3 show 2 there and 5
        // at position 2.
        std::sort(lengths.begin(), lengths.end(), std::greater<int>());
        result.colour = kUnsolvedColour;
        result.length = lengths[static_cast<std::size_t>(c)];
    }
    if (isAsterisk(c))
        result.length = -1;
    return result;
}

int ClueLine::maxBlockLength(int blockIndex) const {
    return maxBlockLengths()[static_cast<std::size_t>(blockIndex)];
}

std::vector<bool> ClueLine::hiddenBlocks() const {
    std::vector<bool> hidden(blocks.size(), false);
    // Indices that name no block of this line are skipped.
    for (int a : asterisk)
        if (a >= 0 && static_cast<std::size_t>(a) < blocks.size())
            hidden[static_cast<std::size_t>(a)] = true;
    return hidden;
}

std::vector<int> ClueLine::maxBlockLengths() const {
    const std::vector<bool> hidden = hiddenBlocks();
    int sum = 0;
    for (std::size_t j = 0; j < blocks.size(); ++j) {
        // sum is the shortest stretch the blocks can fill, with a gap cell between neighbours of
        // one colour. In 10 cells, a hidden block and a 2 of the same colour need 1 + 1 + 2 = 4,
        // so the hidden one may reach 10 - 4 + 1 = 7.
        sum += hidden[j] ? 1 : blocks[j].length;
        if (j > 0 && blocks[j].colour == blocks[j - 1].colour)
            sum += 1;
    }
    std::vector<int> longest(blocks.size());
    for (std::size_t j = 0; j < blocks.size(); ++j)
        longest[j] = hidden[j] ? length - sum + 1 : blocks[j].length;
    return longest;
}

ClueLine clueLineOf(const std::uint8_t* first, std::ptrdiff_t step, int length) {
    return clueLineFrom(length, [&](int i) { return first[i * step]; });
}

void toggleHidden(ClueLine& line, int blockIndex) {
    const auto at = std::lower_bound(line.asterisk.begin(), line.asterisk.end(), blockIndex);
    if (at != line.asterisk.end() && *at == blockIndex)
        line.asterisk.erase(at);
    else
        line.asterisk.insert(at, blockIndex);
}

// start is left out, so a run that only shifted still counts as the same number.
bool sameNumbers(const ClueLine& a, const ClueLine& b) {
    return std::equal(a.blocks.begin(), a.blocks.end(), b.blocks.begin(), b.blocks.end(),
                      [](const ClueBlock& p, const ClueBlock& q) {
                          return p.length == q.length && p.colour == q.colour;
                      });
}

void carryMarks(ClueLine& rebuilt, const ClueLine& before) {
    rebuilt.mixed = before.mixed;
    if (sameNumbers(rebuilt, before))
        rebuilt.asterisk = before.asterisk;
}

} // namespace vek2
