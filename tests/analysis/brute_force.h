#pragma once
// The reference for the complete solver: every picture whose lines fit the
// clue lines, found by trying every row that fits its row clue and checking
// the columns. Written apart from the library, for tiny fields only.
#include "puzzle.h"

#include <cstdint>
#include <vector>

namespace vek2 {

using Cells = std::vector<std::uint8_t>;

// The runs of one colour in order fit the clue: in clue order, or for a
// mixed line in some order; a hidden number stands for 1 .. its greatest
// length.
bool fitsLine(const ClueLine& clue, const Cells& line);

// All solutions, or none with gaveUp set when more than `limit` row
// combinations would have to be tried.
struct Solutions {
    std::vector<Cells> pictures;
    bool gaveUp = false;
};
Solutions allSolutions(const vek2::Puzzle& puzzle, long long limit = 200'000);

} // namespace vek2
