#pragma once
// The bare ".cwd" clue format of black-and-white puzzles:
//
//   10        the height (rows)
//   5         the width (columns)
//   2         one line per row, top to bottom: the lengths separated by
//   2 1       spaces, "0" for a row without blocks
//   ...
//              an empty line
//   3         one line per column, left to right
//   ...
//
// It holds clues only: no picture, no colours, no title.
#include "exchange_puzzle.h"

#include <string>

namespace vek2 {

// fileName only names the file in messages. Throws FileError naming the
// file and the line.
ExchangePuzzle readCwd(const std::string& text, const std::string& fileName);

// Throws FileError for a puzzle of more colours than black.
std::string cwdText(const ExchangePuzzle& puzzle);

} // namespace vek2
