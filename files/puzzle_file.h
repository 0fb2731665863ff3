#pragma once
// Reading any puzzle file every program reads, by its format: the editor's
// .vek, webpbn .xml (a set of puzzles), .non (a pack of puzzles) and .cwd.
// A file is read once, whole, however many puzzles it holds.
#include "crossword.h"
#include "exchange_puzzle.h"
#include "file_format.h"

#include <optional>
#include <string>
#include <vector>

namespace vek2 {

struct LoadedPuzzle {
    // The clues and, when the file has one, the picture; the info's title is
    // the file's name when the file gives none (with the puzzle's number in
    // a set of several). The notes say what the reader noticed.
    ExchangePuzzle puzzle;
    // A .vek file's crossword itself, which keeps the author's line marks.
    std::optional<Crossword> crossword;
    // What the .vek reader repaired in a damaged file, one sentence each.
    std::vector<std::string> repairs;
};

// Every puzzle of the file, in file order (at least one). Throws FileError,
// naming the file: also for a format that is not read.
std::vector<LoadedPuzzle> readPuzzleFile(const std::string& path);

// The same for the bytes of a file in `format` read elsewhere (standard
// input), named `shownName` in messages and titled `title` when they give
// none.
std::vector<LoadedPuzzle> readPuzzleBytes(const std::string& bytes, FileFormat format,
                                          const std::string& shownName, const std::string& title);

// Every puzzle on standard input, in `format`.
std::vector<LoadedPuzzle> readStandardInputPuzzles(FileFormat format);

// Puzzle `index` (from 0) of those read from path; without an index the
// first, with a note when there are several. Throws FileError naming the
// count when there is no such puzzle.
LoadedPuzzle choosePuzzle(std::vector<LoadedPuzzle> puzzles, const std::string& path,
                          std::optional<int> index);

// The same, read from the file.
LoadedPuzzle readPuzzle(const std::string& path, std::optional<int> index = std::nullopt);

// The crossword of a puzzle that has its picture: the .vek file's own or
// one built from the picture, with the puzzle's info.
Crossword crosswordOfLoaded(const LoadedPuzzle& loaded);

// The name a puzzle of this file is called by when it has no title: the
// file's name without folder and extension, in valid UTF-8.
std::string puzzleNameOf(const std::string& path);

} // namespace vek2
