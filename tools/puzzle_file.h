#pragma once
// Any puzzle file the command-line programs read, by its extension: the
// editor's .vek, webpbn .xml (a set of puzzles), .non (a pack of puzzles)
// and .cwd. A puzzle that comes with clues only gets its picture from the
// complete solver, as the editor opens it.
#include "clue_solution.h"
#include "crossword.h"
#include "exchange_puzzle.h"

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace vek2 {

// A file that cannot be read; what() names it, in the interface language.
class PuzzleFileError : public std::runtime_error {
public:
    explicit PuzzleFileError(const std::string& message) : std::runtime_error(message) {}
};

struct LoadedPuzzle {
    // The clues and, when the file has one, the picture; the info's title is
    // the file's name when the file gives none (with the puzzle's number in
    // a set of several).
    ExchangePuzzle puzzle;
    // A .vek file's crossword itself, which keeps the author's line marks.
    std::optional<Crossword> crossword;
};

// True for the extensions loadPuzzles reads (without regard to case).
bool isPuzzlePath(const std::string& path);

// Every puzzle of the file, in file order. Throws PuzzleFileError.
std::vector<LoadedPuzzle> loadPuzzles(const std::string& path);

// Puzzle `index` (from 0) of the file; a file of several without an index
// gives its first with a note. Throws PuzzleFileError, naming the count when
// there is no such puzzle.
LoadedPuzzle loadPuzzle(const std::string& path, std::optional<int> index = std::nullopt);

// Finds the picture of a puzzle that has clues only (the complete solver),
// bounded by timeLimit seconds (0: none). The verdict tells whether it is
// the only one.
ClueSolution solvePuzzle(const Puzzle& puzzle, double timeLimit = 0);

// Why a clue-only puzzle got no single picture, for the user: no picture
// fits, several do, or the search was stopped. `name` names the file.
std::string cluesVerdictMessage(const ClueSolution& solution, const std::string& name);

// The crossword of a puzzle that has its picture: the .vek file's own or
// one built from the picture, with the puzzle's info.
Crossword crosswordOfLoaded(const LoadedPuzzle& loaded);

// How many puzzles the file holds: 1 for a .vek file and for a file that
// cannot be read (its reading then tells why).
int puzzleCount(const std::string& path);

// The crossword of puzzle `index` of the file, as the editor opens it: a
// clue-only puzzle gets the picture the complete solver finds (within
// timeLimit seconds, 0: none), and `notes` say when the clues allow more
// than one. Throws PuzzleFileError, also when no picture was found.
Crossword loadCrossword(const std::string& path, std::optional<int> index, double timeLimit,
                        std::vector<std::string>& notes);

// Clues that give no single picture where one is needed (the converter's
// status 1).
class NoSinglePicture : public PuzzleFileError {
public:
    NoSinglePicture(const std::string& message, bool severalPictures)
        : PuzzleFileError(message), several(severalPictures) {}
    bool several; // the clues allow several pictures: `any` would take one
};

// Gives a puzzle of clues only the picture of its clues: the only one, or
// with `any` one of several (said in `notes`); a puzzle with its picture
// stays as it is. `name` names the file. Throws NoSinglePicture.
void solveForPicture(ExchangePuzzle& puzzle, bool any, const std::string& name,
                     std::vector<std::string>& notes);

} // namespace vek2
