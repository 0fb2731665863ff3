#pragma once
// Checks both interchange readers make on what they read.
#include "exchange_puzzle.h"

#include <string>
#include <vector>

namespace vek2 {

// Throws a parse error at `line` unless width x height is a field the
// editor allows, at least one cell.
void checkFieldSize(long width, long height, const std::string& fileName, long line);

// Where the clue lines of one direction came from: the file line of each,
// and the file's own colour of each block (an id per distinct file colour).
// Two file colours may share a palette colour, and only the file's colours
// tell whether neighbouring blocks need a gap.
struct LineOrigins {
    std::vector<long> fileLines;
    std::vector<std::vector<int>> colourIds;
};

// Every clue must fit its line; the file line of each clue names it in the
// message. Then the blocks get their starts: from the picture when there is
// one (with a note when the file's clues differ from it), otherwise packed
// to the left.
void finishPuzzle(ExchangePuzzle& puzzle, const std::string& fileName, const LineOrigins& columns,
                  const LineOrigins& rows);

// The first puzzle of a file that may hold several, with a note when it
// does.
ExchangePuzzle firstOfSet(std::vector<ExchangePuzzle> puzzles, const std::string& fileName);

} // namespace vek2
