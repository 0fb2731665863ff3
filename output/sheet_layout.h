#pragma once
// One sheet of a puzzle too big for a page, printed on sheets that fit
// together into one: the row clues only on the left column of sheets, the
// column clues only on the top row, the grid going on from sheet to sheet.
// A sheet with a neighbour to its right or below carries a grey strip of one
// cell there, on which the neighbour is glued once trimmed at its cut marks
// (on its left and top edges); under the grid a small map of the sheets
// shows which one it is.
#include "page_layout.h"

#include <string>
#include <vector>

namespace vek2 {

// Room round the grid of a sheet for its cut marks, and under it for the
// map of the sheets and its line, in mm.
constexpr double kSheetCutRoom = 4;
constexpr double kSheetFooter = 9;
// The strip a neighbour is glued on, in cells.
constexpr int kSheetOverlap = 1;

struct SheetOptions {
    PagePart part = PagePart::Puzzle;
    double cellSize = 5; // mm
    FieldWindow window;  // the field cells of this sheet
    int across = 1, down = 1;
    int column = 0, row = 0; // of this sheet, from 0
    // The whole puzzle's clue areas, in cells.
    int rowClueCells = 0, columnClueCells = 0;
    // Above the grid of the first sheet; the rest of the top row keeps the
    // room, so that the grids line up.
    std::string title;
    std::vector<std::string> notes;
    // The line beside the map, which names the sheet.
    std::string footer;
    double minThinLine = 0;
};

// The content's size in mm, without margins: across (clue cells, field
// cells, a strip or not) and down (the same and the header above the
// grid, in cells).
double sheetWidth(int clueCells, int fieldCells, bool strip, double cell);
double sheetHeight(double headerCells, int clueCells, int fieldCells, bool strip, double cell);

PageLayout layoutSheet(const PuzzleSheet& sheet, const SheetOptions& options);

} // namespace vek2
