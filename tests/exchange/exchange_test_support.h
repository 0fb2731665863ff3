#pragma once
// What the interchange tests share: the published puzzles and a puzzle
// read from text in either format.
#include "crossword.h"
#include "crossword_files.h"
#include "exchange_puzzle.h"

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace vek2 {

inline std::vector<std::string> publishedPuzzles() {
    std::vector<std::string> names;
    std::error_code missing;
    for (const auto& entry : std::filesystem::directory_iterator(VEK2_SAMPLE_PUZZLES, missing))
        if (entry.path().extension() == ".vek")
            names.push_back(entry.path().string());
    std::sort(names.begin(), names.end());
    return names;
}

inline Crossword loadVek(const std::string& path) {
    Crossword cw;
    files::load(cw, path);
    return cw;
}

} // namespace vek2
