#pragma once
// A crossword as clues and picture alone, without the editor's state: what
// the complete solver analyses and what the interchange files hold.
#include "clue_line.h"

#include <cstdint>
#include <vector>

namespace vek2 {

struct Puzzle {
    int width = 0;  // columns.size()
    int height = 0; // rows.size()
    std::vector<ClueLine> columns;
    std::vector<ClueLine> rows;
    // width x height, cell (x, y) at x + width * y; empty when only the clues
    // are known.
    std::vector<std::uint8_t> picture;

    std::size_t cellCount() const { return picture.size(); }
};

} // namespace vek2
