#pragma once
// The name proposed for a crossword made from a picture file.
#include <string>

namespace vek2 {

// The picture's path with its extension replaced by ".vek" (appended when the
// file name has none). Only the file name's own extension counts, so a dot in
// a folder name never moves the crossword out of the picture's folder.
std::string proposedCrosswordName(const std::string& picturePath);

} // namespace vek2
