#pragma once
// A page of pictures of one field in turn (the steps of a solution): each
// frame the cells known so far, empty ones dotted, the frame's own new cells
// marked, and its caption underneath; laid out in rows across the page.
#include "page_layout.h"

#include <cstdint>
#include <string>
#include <vector>

namespace vek2 {

struct FieldFrame {
    // -1 not known, 0 empty, 1..8 a palette colour; width x height.
    std::vector<std::int8_t> cells;
    std::vector<std::uint8_t> fresh; // 1: marked as this frame's
    std::string caption;             // UTF-8
};

struct FramesOptions {
    double cellSize = 2; // in the output's unit (mm, or pixels)
    int columns = 0;     // frames in a row; 0: about as many rows as columns
    std::string title;   // above the frames; empty: none
    double margin = 0;   // white space round it all; 0: two cells
};

// Throws std::invalid_argument for a field without cells, frames of another
// size, or a cell size that is not positive.
PageLayout framesPage(int width, int height, const std::vector<FieldFrame>& frames,
                      const FramesOptions& options);

} // namespace vek2
