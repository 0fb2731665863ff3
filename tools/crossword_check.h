#pragma once
// The work of the command-line checker for one file: load it as the editor
// would, check it and report in text or as one JSON line.
#include <ostream>
#include <string>

struct CheckOptions {
    bool json = false;  // one JSON object per file instead of text
    bool clues = false; // add the clue lines to the JSON object
};

// Exit status of the checker, the worst over all files.
enum CheckStatus { kCheckPassed = 0, kCheckRefused = 1, kCheckUnreadable = 2 };

CheckStatus checkFile(const std::string& path, const CheckOptions& options, std::ostream& out);
