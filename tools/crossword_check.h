#pragma once
// The work of the command-line checker for one file: load it as the editor
// would, check it and report in text or as one JSON line.
#include <optional>
#include <ostream>
#include <string>

namespace vek2 {

class Clock;

struct CheckOptions {
    bool json = false;            // one JSON object per file instead of text
    bool clues = false;           // add the clue lines to the JSON object
    bool solve = true;            // solve the files that pass the check
    bool trials = false;          // solving option: trial and error
    bool edges = false;           // solving option: edge probing
    bool ignoreCheck = false;     // solve also the files the check refuses
    bool unique = false;          // also check that the picture is the only solution
    int suggest = 0;              // repair suggestions wanted; 0: no search
    double timeLimit = 0;         // seconds after which a run stops as Skip would; 0: none
    const Clock* clock = nullptr; // none: a steady clock
    // Which puzzle of a set or pack (from 0); none: the file's only or first.
    std::optional<int> puzzleIndex;
};

// Exit status of the checker, the worst over all files: refused also covers
// a file whose solving did not reach the picture.
enum class CheckStatus { Passed = 0, Refused = 1, Unreadable = 2 };

CheckStatus checkFile(const std::string& path, const CheckOptions& options, std::ostream& out);

} // namespace vek2
