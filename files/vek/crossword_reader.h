#pragma once
// Reading the ".vek" format from expat's events as they come: no document tree
// is built, so the work is linear in the file, nesting is bounded as it goes,
// and a file larger than its field could need is refused as soon as the root
// names the field's size.
#include "byte_source.h"
#include "crossword.h"
#include "file_error.h"

#include <functional>

#include <string>
#include <string_view>
#include <vector>

namespace vek2 {

// A crossword as read, and what the reader repaired on the way: a damaged
// file is read as it always was (stored files rely on it), but each repair
// is said in one sentence (UTF-8, in the interface language): a picture
// text shorter or longer than the field, more than one lines section, a
// line number outside the field. Empty for a sound file.
struct ReadCrossword {
    Crossword crossword;
    std::vector<std::string> repairs;
};

// Reads a whole crossword file into a fresh crossword with its clue lines and
// line attributes; shownPath names the file in messages (UTF-8). Throws
// FileError.
// A reading that `stop` ended (it is asked, in a file of more than a few
// megabytes, between pieces of the file and before the clue lines are built).
class ReadingStopped : public FileError {
public:
    explicit ReadingStopped(const std::string& message) : FileError(message, "stopped") {}
};

ReadCrossword readCrosswordFile(ByteSource& source, const std::string& shownPath,
                                const std::function<bool()>& stop = {});
Crossword readCrossword(ByteSource& source, const std::string& shownPath);

// The same from a text in memory.
ReadCrossword readCrosswordFile(std::string_view text, const std::string& shownPath);
Crossword readCrossword(std::string_view text, const std::string& shownPath);

} // namespace vek2
