#pragma once
// The one road of every program to and from files: opening any puzzle file
// as a crossword, and saving a crossword in any format, always through the
// same bounded reading and the same atomic writer. No toolkit is needed.
#include "analysis_control.h"
#include "clue_solution.h"
#include "crossword.h"
#include "exchange_puzzle.h"
#include "file_error.h"
#include "file_format.h"
#include "puzzle_file.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vek2::files {

struct OpenOptions {
    // Puzzle `index` (from 0) of a set; none: the only or first one, with a
    // note when there are several.
    std::optional<int> index;
    // The search for the picture of a clue-only puzzle: its stop flag, time
    // limit and progress. The stop flag and the time limit end the reading
    // of a large .vek file as well (ReadingStopped).
    AnalysisControl search;
};

struct Opened {
    Crossword crossword; // with the puzzle's info
    // What the reader repaired in a damaged .vek file, one sentence each.
    std::vector<std::string> repairs;
    // What the reader noticed (merged colours, skipped parts, the other
    // puzzles of a set).
    std::vector<std::string> notes;
    // The search, when the picture came from the clues, and what it found
    // when the picture is not known to be the only one (else empty).
    std::optional<ClueSolution> fromClues;
    std::string cluesNote;
};

// Opens the file as a crossword; a clue-only puzzle gets the picture the
// complete solver finds. Paths are the system's bytes; messages show them
// printable. Throws FileError, and NoSinglePicture when the clues gave no
// picture.
Opened open(const std::string& path, const OpenOptions& options = {});

// The same for a puzzle already read from path.
Opened open(LoadedPuzzle puzzle, const std::string& path, const AnalysisControl& search = {});

// Opens the file into crossword, which stays as it was when the file cannot
// be opened; returns what the reader repaired. Throws as open does.
std::vector<std::string> load(Crossword& crossword, const std::string& path);

struct SaveOptions {
    // The puzzle's name when it has no title; empty: the file's name.
    std::string name;
    // Interchange formats only: the clues without the picture.
    bool cluesOnly = false;
};

// Writes the crossword in `format` (none: the path's): .vek, .xml, .non,
// .cwd or .g. Returns what the format could not hold, one sentence each.
// Throws FileError, and ConsistencyError for a cell value above 8; then the
// file is as it was.
std::vector<std::string> save(const std::string& path, const Crossword& crossword,
                              std::optional<FileFormat> format = std::nullopt,
                              const SaveOptions& options = {});

// A puzzle of the interchange formats as it is, with or without its picture
// (.vek needs the picture).
std::vector<std::string> save(const std::string& path, const ExchangePuzzle& puzzle,
                              std::optional<FileFormat> format = std::nullopt);

// What save writes, for a place that is not a file (standard output):
// shown names it in messages and gives the puzzle's name when it has none.
// Throws as save does.
struct FileText {
    std::string bytes;
    std::vector<std::string> losses; // what the format could not hold
};
FileText crosswordText(const std::string& shown, const Crossword& crossword, FileFormat format,
                       const SaveOptions& options = {});
FileText puzzleText(const std::string& shown, const ExchangePuzzle& puzzle, FileFormat format);

// Bytes made elsewhere (a printed page, a book) through the same writer.
void saveBytes(const std::string& path, std::string_view bytes);

} // namespace vek2::files
