#pragma once
// Fitting a crossword to the printable area of a sheet of paper: one page
// at the largest cell size up to a comfortable maximum, or, when its clues
// would become smaller than 6 pt, sheets that fit together into one (see
// sheet_layout.h) at the largest cell that needs no more of them.
#include "page_layout.h"

#include <string>
#include <vector>

namespace vek2 {

struct PrintLimits {
    double maxCell = 8.0; // mm: larger cells only waste paper
    // mm; never below readableCellSize, which 0 stands for. A maxCell below
    // it is raised to it, with a warning.
    double minCell = 0;
    bool title = false;    // leave room for a title line
    std::size_t notes = 0; // and for this many note lines under it
};

// More sheets than this for one puzzle are refused: a poster of some two
// by three metres of A4 is as far as scissors and glue go.
constexpr std::size_t kMaxSheets = 100;

struct PrintPlan {
    double cellSize = 0; // mm, the same on every sheet
    // The page (one window of the whole field) or the field cells of each
    // sheet, row by row (none on a sheet of clues alone); empty: it cannot
    // be printed, and `refusal` says why.
    std::vector<FieldWindow> pages;
    int across = 1; // sheets side by side
    // The clue areas of the whole puzzle, in cells.
    int rowClueCells = 0, columnClueCells = 0;
    // Sheets: where they cut the page they make together (its clue areas
    // first, then the field), in its cells, from 0 to the page's end.
    std::vector<int> columnCuts, rowCuts;
    // What the reader of the print should know: a cell made larger than
    // asked, a puzzle on several sheets.
    std::vector<std::string> warnings;
    std::string refusal;

    bool split() const { return pages.size() > 1; }
    int down() const { return across > 0 ? static_cast<int>(pages.size()) / across : 0; }
};

// areaWidth, areaHeight: the printable area in mm. Sheets cut the field at
// multiples of five cells where a sheet holds five or more, so that the
// bold lines stay where a reader expects them, and as evenly as that
// allows; clue areas too large for a sheet go on over the next. The plan is
// empty when more than kMaxSheets would be needed.
PrintPlan planPrint(const PuzzleSheet& sheet, double areaWidth, double areaHeight,
                    const PrintLimits& limits = {});

// What every printed page says besides the grid.
struct PrintWords {
    std::string title;  // UTF-8; empty: no title line
    std::string credit; // the author and copyright line; empty: none
    std::string grade;  // the difficulty grade's line; empty: none

    // The lines under the grid, in order.
    std::vector<std::string> notes() const;
};

// The plan with the room its pages need for the title and the credit line.
PrintPlan planPrinted(const PuzzleSheet& sheet, double areaWidth, double areaHeight,
                      const PrintWords& words, PrintLimits limits = {});

// Page `index` (from 0) of the parts printed one after the other by the
// plan: the grid at the plan's cell size, without margins, in mm; a sheet
// of a split plan with its strips, cut marks, map and the line naming it.
// The print command and the PDF on paper both draw these pages.
PageLayout plannedPage(const PuzzleSheet& sheet, const PrintPlan& plan,
                       const std::vector<PagePart>& parts, std::size_t index,
                       const PrintWords& words);

// The warning that a cell was made larger than asked, so that no clue is
// smaller than 6 pt (the page grows, or more sheets are needed).
std::string raisedCellWarning(double asked, double used);

} // namespace vek2
