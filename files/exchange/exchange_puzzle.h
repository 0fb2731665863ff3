#pragma once
// A crossword as the interchange formats hold it: the clue lines, the
// picture when the file has one, and what the file says about the puzzle.
// It is the analysis's Puzzle with the file's words added, so a puzzle read
// from a file goes to the complete solver as it is.
#include "clue_puzzle.h"
#include "puzzle_info.h"

#include <string>
#include <vector>

namespace vek2 {

class Crossword;

// The clues as the file gives them, colours as palette indices 1..8.
// Without a picture (an empty `picture`, which the caller must solve) a
// block's start is its leftmost possible place.
struct ExchangePuzzle : Puzzle {
    PuzzleInfo info;
    // What the reader should tell the user, in the interface language
    // (UTF-8): colours that became palette colours, clues that do not match
    // the picture, parts of the file that were skipped.
    std::vector<std::string> notes;
    // Several colours of the file became one palette colour (said in the
    // notes); clues of such colours may allow no picture any more.
    bool coloursMerged = false;
    // Lines of a .non file whose keywords the program has no use for
    // ("license", a solver's saved work), as the file gave them, written
    // back to a .non file unchanged.
    std::vector<std::string> keptNonLines;

    bool hasPicture() const { return !picture.empty(); }
};

// The crossword's picture, current clue lines (with their mixed and hidden
// attributes, which the interchange formats cannot hold) and its info, the
// title defaulting to `name`.
ExchangePuzzle exchangePuzzleOf(const Crossword& crossword, const std::string& name);

// A crossword holding the puzzle's picture and info, its lines derived from
// the picture. Raises std::invalid_argument for a puzzle without a picture.
Crossword crosswordOf(const ExchangePuzzle& puzzle);

// True when the two lines have the same lengths and colours in order.
bool sameClues(const ClueLine& a, const ClueLine& b);

} // namespace vek2
