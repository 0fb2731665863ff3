#pragma once
// Draws a crossword as the canvas shows it: the cells, the clue numbers
// beside the field, the editing previews, the grid and the selection's
// marquee, on any device context (the canvas, a memory bitmap, a printer
// page).
#include "digit_tiles.h"
#include "editing_state.h"
#include "field_geometry.h"
#include "window_tools.h"

#include <array>

class wxDC;

namespace vek2 {

class Crossword;
struct PublicationProblem;

// The clue numbers of one, two, three and four digits, each in the largest
// font that keeps it clear of its neighbours.
constexpr int kClueFontSizes = 4;
using ClueFonts = std::array<DigitTiles, kClueFontSizes>;

class FieldPainter {
public:
    // Draws the crossword laid out by geometry (made for it); the clue lines
    // must be up to date. A printer page (300 dpi or more) gets the cell size
    // that fills it.
    // problemLine: the line the check before publishing refuses, framed in
    // red, or none.
    void paint(wxDC& dc, const Crossword& crossword, const EditingState& editing, EditTool tool,
               const FieldGeometry& geometry, const PublicationProblem* problemLine = nullptr);

private:
    ClueFonts clueFonts_; // clue numbers rendered once per font
};

} // namespace vek2
