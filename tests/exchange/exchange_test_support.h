#pragma once
// What the interchange tests share: the published puzzles and a puzzle
// read from text in either format.
#include "crossword.h"
#include "crossword_file.h"
#include "exchange_puzzle.h"

#include <wx/dir.h>
#include <wx/filefn.h>
#include <wx/string.h>

#include <string>
#include <vector>

namespace vek2 {

inline std::vector<std::string> publishedPuzzles() {
    std::vector<std::string> names;
    if (!wxDirExists(VEK2_SAMPLE_PUZZLES))
        return names;
    wxArrayString files;
    wxDir::GetAllFiles(VEK2_SAMPLE_PUZZLES, &files, "*.vek", wxDIR_FILES);
    for (const wxString& f : files)
        names.push_back(std::string(f.utf8_str()));
    std::sort(names.begin(), names.end());
    return names;
}

inline Crossword loadVek(const std::string& path) {
    Crossword cw;
    Load(cw, wxString::FromUTF8(path));
    return cw;
}

} // namespace vek2
