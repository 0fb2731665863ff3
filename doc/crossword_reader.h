#pragma once
// Reading the ".vek" format from expat's events as they come: no document tree
// is built, so the work is linear in the file, nesting is bounded as it goes,
// and a file larger than its field could need is refused as soon as the root
// names the field's size.
#include "byte_source.h"
#include "crossword.h"

#include <string>
#include <string_view>

namespace vek2 {

// Reads a whole crossword file into a fresh crossword with its clue lines and
// line attributes; shownPath names the file in messages (UTF-8). Throws
// CrosswordFileError.
Crossword readCrossword(ByteSource& source, const std::string& shownPath);

// The same from a text in memory.
Crossword readCrossword(std::string_view text, const std::string& shownPath);

} // namespace vek2
