#pragma once
// Fitting a crossword to the printable area of a sheet of paper: one page
// at the largest cell size up to a comfortable maximum, or, when the cells
// would become too small to read, the field split over several pages, each
// with the clues of its own columns and rows.
#include "page_layout.h"

#include <vector>

namespace vek2 {

struct PrintLimits {
    double maxCell = 8.0;  // mm: larger cells only waste paper
    double minCell = 3.0;  // mm: smaller numbers are hard to read
    bool title = false;    // leave room for a title line on every page
    std::size_t notes = 0; // and for this many note lines under it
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

// What every printed page says besides the grid.
struct PrintWords {
    std::string title;  // UTF-8; empty: no title line
    std::string credit; // the author and copyright line; empty: none
};

// The plan with the room its pages need: the title, the credit line and,
// should the field not fit one page, the line that names each page's part
// of the field.
PrintPlan planPrinted(const PuzzleSheet& sheet, double areaWidth, double areaHeight,
                      const PrintWords& words, PrintLimits limits = {});

// Page `index` (from 0) of the parts printed one after the other by the
// plan: the grid of its window at the plan's cell size, without margins, in
// mm. A page of a split field names its columns and rows and marks the edges
// that go on elsewhere. The print command and the PDF on paper both draw
// these pages.
PageLayout plannedPage(const PuzzleSheet& sheet, const PrintPlan& plan,
                       const std::vector<PagePart>& parts, std::size_t index,
                       const PrintWords& words);

} // namespace vek2
