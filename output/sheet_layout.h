#pragma once
// One sheet of a puzzle too big for a page, printed on sheets that fit
// together into the one page it would be on paper large enough: the row
// clues stand only on the left of it, the column clues only on its top, and
// the grid goes on from sheet to sheet (clue areas wider or taller than a
// sheet go on over the next sheets too). A sheet with a neighbour to its
// right or below carries a grey strip of one cell there, on which the
// neighbour is glued once trimmed at its cut marks (on its left and top
// edges); under the grid a small map of the sheets shows which one it is.
#include "page_layout.h"

#include <string>
#include <vector>

namespace vek2 {

// Under the grid of a sheet: the room for the ends of its cut marks and
// then the map of the sheets with its line, in mm.
constexpr double kSheetFooter = 10;
// How far the cut marks reach out of the grid, in mm: elsewhere than below
// it they stand in the paper's margin, outside the sheet's layout.
constexpr double kSheetCutReach = 4;
// The strip a neighbour is glued on, in cells.
constexpr int kSheetOverlap = 1;

struct SheetOptions {
    PagePart part = PagePart::Puzzle;
    double cellSize = 5; // mm
    // The whole puzzle's clue areas, in cells: the whole page is
    // rowClueCells + width cells across, columnClueCells + height down,
    // the clues first.
    int rowClueCells = 0, columnClueCells = 0;
    // The cells of that page this sheet holds: [left, right) x [top, bottom).
    int left = 0, right = 0, top = 0, bottom = 0;
    int across = 1, down = 1;
    int column = 0, row = 0; // of this sheet, from 0
    // Above the grid of the first sheet; the rest of the top row keeps the
    // room, so that the grids line up.
    std::string title;
    std::vector<std::string> notes;
    // The line beside the map, which names the sheet.
    std::string footer;
    double minThinLine = 0;
};

// The content's size in mm, without margins and the cut marks: across
// (cells of the page, a strip or not) and down (the same and the header
// above the grid, in cells).
double sheetWidth(int cells, bool strip, double cell);
double sheetHeight(double headerCells, int cells, bool strip, double cell);

PageLayout layoutSheet(const PuzzleSheet& sheet, const SheetOptions& options);

} // namespace vek2
