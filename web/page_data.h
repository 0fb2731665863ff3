#pragma once
// One puzzle as the page's script reads it: a JSON object with the size, the
// clue entries as the reader sees them and the words of the puzzle's info.
// The picture is never written, so that the page cannot give the answer
// away: the script checks the reader's picture against the clues alone.
#include "clue_puzzle.h"
#include "puzzle_info.h"

#include <string>

namespace vek2 {

// Each clue line is an array of its entries from the line's start (the
// outer end) to the field. An entry is its length, 0 for a number hidden as
// "*"; in a colour puzzle it is length * 16 + colour (palette index 1..8).
// A line whose numbers are given unordered ("mixedColumns", "mixedRows")
// lists them as the field shows them, largest first. Raises
// std::invalid_argument when the lines do not match the size.
std::string puzzleData(const Puzzle& puzzle, const PuzzleInfo& info);

} // namespace vek2
