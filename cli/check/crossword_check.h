#pragma once
// The work of the command-line checker for one file: load it as the editor
// would, check it and report in text or as one JSON line.
#include "check_codes.h"
#include "crossword.h"
#include "puzzle_file.h"

#include <atomic>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace vek2 {

class Clock;

struct CheckOptions {
    bool json = false;        // one JSON object per file instead of text
    bool clues = false;       // add the clue lines to the JSON object
    bool solve = true;        // solve the files that pass the check
    bool trials = false;      // solving option: trial and error
    bool edges = false;       // solving option: edge probing
    bool ignoreCheck = false; // solve also the files the check refuses
    bool unique = false;      // also check that the picture is the only solution
    int suggest = 0;          // repair suggestions wanted; 0: no search
    bool grade = false;       // the difficulty grade and the cells per technique
    bool explain = false;     // the grade and the solution step by step
    // The text of a reader's field for the next hint (--hint FIELD).
    std::optional<std::string> hintField;
    double timeLimit = 0;         // wall-clock seconds for all the work on a file; 0: none
    const Clock* clock = nullptr; // none: a steady clock
    // Set (from any thread) to stop the work on every file at once.
    const std::atomic<bool>* stop = nullptr;
    // Which puzzle of a set or pack (from 0); none: the file's only or first.
    std::optional<int> puzzleIndex;
    // With unique: stop at the verdict and another solution, without the map.
    bool uniqueVerdictOnly = false;
};

// Exit status of the checker, the worst over all files: refused also covers
// a file whose solving did not reach the picture.
enum class CheckStatus { Passed = 0, Refused = 1, Unreadable = 2 };

// A file as the checker reads it: the crossword and what the reader
// repaired, or why it could not be read (then no crossword).
struct LoadedCrossword {
    std::optional<Crossword> crossword;
    std::vector<ReadingWarning> warnings;
    std::string error;
    std::string errorCode; // FileError::code()
    bool stopped = false;  // the time limit or the stop ended the reading
};

// Every file the checker reads comes through here: puzzle `puzzleIndex` of
// a set (none: the file's only or first); a clue-only puzzle gets its
// picture from the complete solver within timeLimit seconds (0: none) or
// until stop is set, and what the reading noticed or repaired becomes the
// warnings.
LoadedCrossword loadForCheck(const std::string& path, std::optional<int> puzzleIndex = {},
                             double timeLimit = 0, const std::atomic<bool>* stop = nullptr);
// The same for a puzzle read from path already.
LoadedCrossword loadForCheck(LoadedPuzzle puzzle, const std::string& path, double timeLimit = 0,
                             const std::atomic<bool>* stop = nullptr);

struct FileCheck {
    CheckStatus status = CheckStatus::Passed;
    // The work was stopped (options.stop) before it was done: the report is
    // not the file's.
    bool interrupted = false;
};

// The report goes to out; in text, why the file could not be read and what
// its reading noticed go to err (the JSON object holds them).
FileCheck checkFile(const std::string& path, const CheckOptions& options, std::ostream& out,
                    std::ostream& err);
// The same for puzzle options.puzzleIndex of a set read from path already,
// so that a set is read once and not once for each of its puzzles.
FileCheck checkFile(const std::string& path, const LoadedPuzzle& puzzle,
                    const CheckOptions& options, std::ostream& out, std::ostream& err);
// The report of a file that could not be read, for the reason given.
FileCheck checkUnread(const std::string& path, const FileError& error, const CheckOptions& options,
                      std::ostream& out, std::ostream& err);
// Both with the messages in the report.
inline FileCheck checkFile(const std::string& path, const CheckOptions& options,
                           std::ostream& out) {
    return checkFile(path, options, out, out);
}
inline FileCheck checkFile(const std::string& path, const LoadedPuzzle& puzzle,
                           const CheckOptions& options, std::ostream& out) {
    return checkFile(path, puzzle, options, out, out);
}

} // namespace vek2
