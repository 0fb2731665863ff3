#pragma once
// The clue of one column or row, derived from the picture: its runs of equal
// colour in line order, plus the two attributes a crossword file may carry
// (the numbers given unordered, and numbers hidden as "*").
#include <cstddef>
#include <cstdint>
#include <vector>

namespace vek2 {

struct ClueBlock {
    int length = 0;          // cells in the run (0 only in the empty entry of digitAt)
    int start = 0;           // index along the line of the run's first cell
    std::uint8_t colour = 0; // palette index 1..8 (16 while a solving run is shown)
};

struct ClueLine {
    std::vector<ClueBlock> blocks;
    bool mixed = false;        // numbers shown sorted, solved by the unordered-line solver
    std::vector<int> asterisk; // block indices from the line's start shown as "*"
    int length = 0;            // cells in the line

    bool isAsterisk(int blockIndex) const;

    // Entry to draw at position a counted from the field outwards: position 0
    // is the last block. Beyond the blocks: length 0. A mixed line shows its
    // lengths sorted (largest farthest from the field) in colour 16; an
    // asterisk block has length -1.
    ClueBlock digitAt(int a) const;

    // Longest the block may be: its own length, or for an asterisk block all
    // the slack of the line (asterisk blocks counted as 1).
    int maxBlockLength(int blockIndex) const;

    // Whether each block is hidden, and the longest each may be, for all
    // blocks at once in time linear in the line: asking block by block
    // would scan the asterisk list for every block.
    std::vector<bool> hiddenBlocks() const;
    std::vector<int> maxBlockLengths() const;
};

// The clue of `length` cells whose values at(0) .. at(length - 1) gives: the
// runs of one non-zero colour in line order, no author's marks.
template <typename CellAt> ClueLine clueLineFrom(int length, CellAt at) {
    ClueLine line;
    line.length = length;
    std::uint8_t current = 0;
    int runStart = 0;
    int runLength = 0;
    for (int i = 0; i <= length; ++i) {
        // One step past the end closes the last run.
        const std::uint8_t value = i == length ? 0 : at(i);
        if (value == current) {
            ++runLength;
            continue;
        }
        if (current != 0)
            line.blocks.push_back(ClueBlock{runLength, runStart, current});
        current = value;
        runStart = i;
        runLength = 1;
    }
    return line;
}

// The same for the cells first[0], first[step], ...
ClueLine clueLineOf(const std::uint8_t* first, std::ptrdiff_t step, int length);

// Hides the number blockIndex (counted from the line's start) as "*", or
// shows it again; the list stays sorted.
void toggleHidden(ClueLine& line, int blockIndex);

// The numbers of both lines, lengths and colours in line order, are equal.
bool sameNumbers(const ClueLine& a, const ClueLine& b);

// A line rebuilt after the cells changed keeps the author's marks of the line
// it replaces: the mixed flag always, the hidden numbers only while the line's
// numbers are the same (a hidden mark belongs to a number, and an author who
// set it by hand must not lose it to an edit elsewhere in the picture).
void carryMarks(ClueLine& rebuilt, const ClueLine& before);

} // namespace vek2
