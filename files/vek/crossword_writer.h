#pragma once
// Writing the ".vek" crossword file: XML in UTF-8 with the picture as one
// text of pixel characters and, when any clue line carries them, the
// "mixed" and "asterisk" attributes of the lines; the puzzle's info in
// attributes of the root after the six it always had, which the reader of
// the release before skips.
#include "crossword.h"

#include <string>

namespace vek2 {

// The text of the file. The picture is written, never a solving run on
// show. baseName names the puzzle when it has no title (the name of the
// file without its folder and extension). Throws ConsistencyError for a cell
// value above 8.
std::string vekText(const Crossword& crossword, const std::string& baseName);

} // namespace vek2
