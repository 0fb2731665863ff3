#pragma once
// A reader's partial field for the checker's hint: a text file of the
// puzzle's rows, one line a row, one character a cell: "." or "0" empty,
// "#" colour 1, "1" to "8" that colour, "?" or a space not decided. Lines
// and cells missing at the end are not decided.
#include "sol_cell.h"

#include <string>
#include <vector>

namespace vek2 {

// The file's bytes, refused beyond what the largest field could need.
// Throws FileError.
std::string readFieldFile(const std::string& path);

struct Field {
    std::vector<SolCell> cells; // width x height, kUnknown where not decided
    std::string error;          // why the text is no field of this size (Russian)
};
Field fieldOf(const std::string& text, int width, int height);

} // namespace vek2
