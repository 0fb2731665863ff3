#pragma once
// The stable codes of the checker's JSON beside its texts, which are in the
// program's language: what the check before publishing refused, why a file
// was not read, what its reading noticed. Programs read the codes.
#include "check_json.h"
#include "crossword.h"

#include <string>

namespace vek2 {

class FileError;

// {"code": "solid-column", "line": 7, "text": "Сплошной столбец! (столбец 7)"},
// the line counted from 1 as the window says it, null where no one line is
// to blame; null for a picture that passes.
Json checkJson(const Crossword& crossword, const PublicationProblem& problem);

// {"code": "not-found", "text": "…"}.
Json errorJson(const std::string& code, const std::string& text);

// What a reading noticed: "repaired" (a damaged .vek file mended), "note"
// (what the format could not give as it is: merged colours, skipped parts,
// the other puzzles of a set), "clue-search" (the picture came from the
// clues and is not known to be the only one).
struct ReadingWarning {
    std::string code;
    std::string text;
};
Json warningJson(const ReadingWarning& warning);

} // namespace vek2
