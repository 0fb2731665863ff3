#pragma once
// The ".vek" crossword file: XML in UTF-8 with the picture as one text of
// pixel characters and, when any clue line carries them, the "mixed" and
// "asterisk" attributes of the lines.
#include "crossword.h"
#include "file_error.h"

#include <string>
#include <vector>

class wxString;

namespace vek2 {

// Writes the crossword to path atomically (see saveAtomically: a symbolic
// link stays a link, permissions stay, a read-only file is refused). The
// picture is written, never a solving run on show, and the crossword's
// display is left as it is. Throws CrosswordFileError when the file cannot
// be written, and ConsistencyError for a cell value above 8; then nothing is
// written.
void Save(const Crossword& crossword, const wxString& path);

// Reads path into crossword. Only a regular file is read, and only up to the
// size its field could need. On any failure it throws CrosswordFileError and
// leaves crossword untouched. Returns what it repaired in a damaged file
// (see ReadCrossword), for a warning.
std::vector<std::string> Load(Crossword& crossword, const wxString& path);

// True when the file name's extension (the text after its last ".") is
// exactly "vek"; other files are refused with "Неизвестное расширение файла!".
bool hasVekExtension(const wxString& path);

// The text Save would write, for tests and for the writer itself.
std::string crosswordXml(const Crossword& crossword, const wxString& baseName);

} // namespace vek2
