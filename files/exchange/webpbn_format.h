#pragma once
// The webpbn XML puzzle format, the one the common command-line solvers
// read: a <puzzleset> with <puzzle> elements, each declaring its colours
// (<color name=".." char="..">rgb</color>), its column and row clues
// (<clues type="columns|rows"> of <line> of <count color="..">n</count>)
// and optionally its picture (<solution type="goal"><image> rows of colour
// characters between "|"</image></solution>). A puzzle with a picture and no
// clues gets the clues of its picture. The puzzle's <title>, <author>,
// <copyright>, <description>, <source> and <id> are its info.
//
// Not held by the format, so lost on the way out: the mixed flag of a line
// and the numbers hidden as "*" (the real numbers are written).
#include "exchange_puzzle.h"

#include <string>
#include <vector>

namespace vek2 {

// Reads the first puzzle of the document; fileName only names the file in
// messages. Throws FileError naming the file and the line. Entity
// declarations are refused, so reading takes time and memory in proportion
// to the text.
ExchangePuzzle readWebpbn(const std::string& text, const std::string& fileName);
// Every puzzle of the set, in file order (at least one).
std::vector<ExchangePuzzle> readWebpbnSet(const std::string& text, const std::string& fileName);

// The puzzle as a puzzle set of one puzzle: the used colours, the clues and,
// when the puzzle has a picture, the picture as the goal solution.
std::string webpbnXml(const ExchangePuzzle& puzzle);

} // namespace vek2
