#pragma once
// A crossword as the interchange formats hold it: the clue lines and, when
// the file has one, the picture that solves them.
#include "clue_line.h"

#include <cstdint>
#include <string>
#include <vector>

namespace vek2 {

class Crossword;

struct ExchangePuzzle {
    int width = 0;
    int height = 0;
    // The clues as the file gives them, colours as palette indices 1..8.
    // Without a picture a block's start is its leftmost possible place.
    std::vector<ClueLine> columns;
    std::vector<ClueLine> rows;
    // The picture row by row (palette indices 0..8); empty when the file
    // has clues only, which the caller must solve.
    std::vector<std::uint8_t> cells;
    std::string title; // UTF-8, may be empty
    // What the reader should tell the user, in Russian (UTF-8): colours that
    // became one palette colour, clues that do not match the picture, parts
    // of the file that were skipped.
    std::vector<std::string> notes;

    bool hasPicture() const { return !cells.empty(); }
};

// The crossword's picture and current clue lines (with their mixed and
// hidden attributes, which the interchange formats cannot hold).
ExchangePuzzle exchangePuzzleOf(const Crossword& crossword, const std::string& title);

// A crossword holding the puzzle's picture, its lines derived from it.
// Raises std::invalid_argument for a puzzle without a picture.
Crossword crosswordOf(const ExchangePuzzle& puzzle);

// True when the two lines have the same lengths and colours in order.
bool sameClues(const ClueLine& a, const ClueLine& b);

} // namespace vek2
