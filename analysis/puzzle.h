#pragma once
// What the analysis works on: the clue lines of a crossword exactly as the
// line solvers read them (colours, mixed lines, hidden numbers) and the
// author's picture they were derived from.
#include "clue_line.h"
#include "clue_puzzle.h"

#include <functional>
#include <optional>
#include <string>

namespace vek2 {

class Crossword;

// The crossword's picture and its clue lines, which must be current.
Puzzle puzzleOf(const Crossword& crossword);

// Empty when the lines fit the field (one line per column and row, each as
// long as the field, blocks of a positive length and colour), else why not
// (UTF-8, Russian). Lines from the model always fit.
std::string puzzleShapeError(const Puzzle& puzzle);

// The picture's own clues satisfy every line: the runs of an ordered line
// are its blocks in order, those of a mixed line are its blocks in some
// order, and a hidden number stands for any length from 1 to its greatest.
bool pictureFitsClues(const Puzzle& puzzle);
// The same, asking `stop` every few hundred lines (a field of 4096 x 4096
// takes a fifth of a second); nothing when it said stop.
std::optional<bool> pictureFitsClues(const Puzzle& puzzle, const std::function<bool()>& stop);
bool lineFits(const ClueLine& clue, const ClueLine& runs);

} // namespace vek2
