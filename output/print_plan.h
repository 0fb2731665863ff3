#pragma once
// Fitting a crossword to the printable area of a sheet of paper: one page
// at the largest cell size up to a comfortable maximum, or, when the cells
// would become too small to read, the field split over several pages, each
// with the clues of its own columns and rows.
#include "page_layout.h"

#include <vector>

namespace vek2 {

struct PrintLimits {
    double maxCell = 8.0; // mm: larger cells only waste paper
    double minCell = 3.0; // mm: smaller numbers are hard to read
    bool title = false;   // leave room for a title line on every page
};

struct PrintPlan {
    double cellSize = 0;            // mm, the same on every page
    std::vector<FieldWindow> pages; // in reading order; empty: it cannot be printed
};

// areaWidth, areaHeight: the printable area in mm. Pages split the field at
// multiples of five cells where the page holds five or more, so that the
// bold lines stay where a reader expects them. The plan is empty when even
// one cell with its clues does not fit at the minimum cell size.
PrintPlan planPrint(const PuzzleSheet& sheet, double areaWidth, double areaHeight,
                    const PrintLimits& limits = {});

} // namespace vek2
