#pragma once
// A crossword as a printed page: the geometry of the field, the clue areas,
// the grid and the numbers in physical units (millimetres for paper and
// vector files, pixels for raster images), independent of any drawing
// library. Every output (PDF, SVG, PNG, the toolkit's printing) draws this
// one description, so they all look the same.
#include "clue_line.h"
#include "clue_puzzle.h"
#include "palette.h"

#include <cstdint>
#include <string>
#include <vector>

namespace vek2 {

class Crossword;

// What a page is made from: the clue lines and, when known, the picture.
// Views into the caller's data, which must outlive the layout call.
struct PuzzleSheet {
    int width = 0;
    int height = 0;
    const std::vector<ClueLine>* columns = nullptr; // width lines, left to right
    const std::vector<ClueLine>* rows = nullptr;    // height lines, top to bottom
    // The answer, row by row; nullptr when only the clues are known.
    const std::vector<std::uint8_t>* cells = nullptr;
};

// The crossword's clue lines, which must be current, and cells.
PuzzleSheet sheetOf(const Crossword& crossword);
// The puzzle's clue lines and, when it has one, its picture.
PuzzleSheet sheetOf(const Puzzle& puzzle);

enum class PagePart {
    Puzzle, // the blank field with its clues
    Answer, // the same page with the picture in the field
};

// A part of the field, for printing a large crossword over several pages.
struct FieldWindow {
    int x = 0, y = 0;
    int width = -1, height = -1; // -1: up to the field's edge
};

struct LayoutOptions {
    PagePart part = PagePart::Puzzle;
    double cellSize = 5.0; // side of one cell, in the output's unit
    double margin = 10.0;  // white space round the content
    std::string title;     // UTF-8 line above the grid; empty: none
    // Smaller lines under the title (the author and copyright, the part of
    // the field a page shows), UTF-8.
    std::vector<std::string> notes;
    FieldWindow window;
    // The thinnest grid line, in the output's unit: on paper a line must
    // stay visible however small the cells (0: a fortieth of a cell).
    double minThinLine = 0;
    // Marks outside the field's edges that continue on another page, so
    // that a reader sees where the pages join.
    bool joinMarks = false;
    // The clue areas beside the window, in cells: -1, as many as the
    // window's lines need; a sheet of a puzzle on several sheets takes the
    // whole puzzle's on the outer sheets, so that they line up, and none
    // inside.
    int rowClueCells = -1;
    int columnClueCells = -1;
    // The window's edges drawn bold as a frame; off where the grid goes on
    // beyond them on another sheet.
    bool framedWindow = true;
};

// The smallest clue that is still read with ease: 6 pt, in mm.
constexpr double kMinClueFontMm = 6 * 25.4 / 72;

// The font size of a clue's text in a cell of `cell` (its unit).
double clueFontSize(const std::string& text, double cell);
// The smallest cell, in mm, at which every clue of the sheet is at least
// kMinClueFontMm.
double readableCellSize(const PuzzleSheet& sheet);

// Height of the title and notes above the grid, in cells.
double headerCells(bool title, std::size_t notes);

enum class LineWeight { Thin, Medium, Bold };

// A grid line, square-capped: it reaches half its width past both ends,
// so that bold lines meet in full corners.
struct GridLine {
    double x1, y1, x2, y2;
    double width;
    LineWeight weight;
    bool vertical() const { return x1 == x2; }
};

struct FilledCell {
    double x, y, size;
    Rgb colour;
};

enum class TextRole { Clue, Title, Note };

// Where centreX stands in a text: its middle, or its left or right end.
enum class TextAlign { Centre, Left, Right };

struct PageText {
    std::string text; // UTF-8
    double centreX, centreY;
    double size;     // font size (em)
    double maxWidth; // the text is squeezed when wider than this
    Rgb colour;
    TextRole role;
    TextAlign align = TextAlign::Centre;
};

enum class JoinSide { Left, Right, Top, Bottom };

// A triangle with its base on (x, y) pointing to the side where the field
// goes on; size is the length of its base.
struct JoinMark {
    double x, y, size;
    JoinSide side;
};

struct PageLayout {
    double width = 0, height = 0; // the whole page, margins included
    double cellSize = 0;
    Rgb background{255, 255, 255};
    Rgb lineColour{0, 0, 0};
    std::vector<FilledCell> cells; // coloured cells, drawn first
    std::vector<GridLine> lines;   // then the grid
    std::vector<PageText> texts;   // then the numbers and the title
    std::vector<JoinMark> marks;   // in the line colour
};

// The title and the note lines under it, centred on centreX from `top`
// down, squeezed to `width`, in the proportions of a cell of `cell`; they
// take headerCells(...) cells.
void addHeader(PageLayout& page, const std::string& title, const std::vector<std::string>& notes,
               double centreX, double top, double width, double cell);

// Adds `part` to `page` moved by (dx, dy); page keeps its size and colours.
void placeOn(PageLayout& page, const PageLayout& part, double dx, double dy);

// Raises std::invalid_argument when the sheet has no lines for its size, the
// answer is asked for without cells, or the cell size is not positive.
PageLayout layoutPage(const PuzzleSheet& sheet, const LayoutOptions& options);

// Text of a clue entry as the canvas shows it: "*" for a hidden number.
std::string clueText(int number);

} // namespace vek2
