#pragma once
// Every change an author can make to a crossword, as a value: the document
// checks it against the crossword as it stands, applies it as one step of
// the history and names it in the Edit menu. Nothing else changes the
// picture, the marks or the puzzle's info of an open document, so what can
// happen to a crossword is this closed list and no more.
#include "puzzle_info.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace vek2 {

class Crossword;

struct CellPaint {
    int x = 0;
    int y = 0;
    std::uint8_t colour = 0;
    bool operator==(const CellPaint& o) const { return x == o.x && y == o.y && colour == o.colour; }
};

namespace edits {

// The cells of a rectangle (corners included) in one colour.
struct PaintRectangle {
    int x = 0;
    int y = 0;
    int width = 1;
    int height = 1;
    std::uint8_t colour = 0;
};
// Single cells, each in its own colour: a stroke of the pen.
struct PaintCells {
    std::vector<CellPaint> cells;
};
// A flood fill from a cell; keepOutline leaves the area's border as it is.
struct Fill {
    int x = 0;
    int y = 0;
    std::uint8_t colour = 0;
    bool keepOutline = false;
};
// Moves the rectangle, which lies inside the field, by (dx, dy).
struct MoveArea {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    int dx = 0;
    int dy = 0;
};
// Adds (or, negative, takes away) rows and columns on each side.
struct AddMargins {
    int top = 0;
    int right = 0;
    int bottom = 0;
    int left = 0;
};
// A new field of background cells.
struct NewField {
    int width = 0;
    int height = 0;
};
struct Mirror {};
struct Negative {};
// Maps every used colour value v onto colourMap[v] (the palette index in its
// low seven bits), as the colour choice leaves it.
struct MapColours {
    std::vector<std::int32_t> colourMap;
};
// Hides the number of a block as "*" or shows it again.
struct ToggleHidden {
    bool isRow = false;
    std::size_t line = 0;
    int block = 0;
};
// Gives a line's numbers unordered, or in order again.
struct ToggleMixed {
    bool isRow = false;
    std::size_t line = 0;
};
// The cells of a repair suggestion the author chose.
struct ApplyRepair {
    std::vector<CellPaint> changes;
};
// The puzzle's title, author, copyright and the rest.
struct SetInfo {
    PuzzleInfo info;
};
// What a block of cells put over an area is, for the history.
enum class PutReason {
    paste, // cells from the clipboard
    cut,   // the area emptied after a copy
    erase, // the area emptied
    move,  // pasted cells moved on before they settled
};
// A rectangle inside the field given cell by cell, row by row (width x
// height palette indices 0..8): what the area shows afterwards.
struct PutCells {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> cells;
    PutReason reason = PutReason::paste;
};

} // namespace edits

using FieldEdit =
    std::variant<edits::PaintRectangle, edits::PaintCells, edits::Fill, edits::MoveArea,
                 edits::AddMargins, edits::NewField, edits::Mirror, edits::Negative,
                 edits::MapColours, edits::ToggleHidden, edits::ToggleMixed, edits::ApplyRepair,
                 edits::SetInfo, edits::PutCells>;

// What the history says an edit was, for the Edit menu.
enum class EditName {
    drawing,
    fill,
    move,
    resize,
    newField,
    mirror,
    negative,
    colours,
    hiddenNumber,
    numberOrder,
    repair,
    info,
    paste,
    cut,
    erase,
};

EditName nameOf(const FieldEdit& edit);
// The name in the interface language, in lower case ("заливка").
std::string editNameText(EditName name);

// The colour map a choice of colours starts from: for every palette value
// used on the field its own colour (a colour reference), -1 for the others,
// background kept as 0.
std::vector<std::int32_t> coloursInUse(const Crossword& crossword);

// Why the edit cannot be applied to the crossword as it stands (UTF-8, in
// the interface language), or empty when it can.
std::string editProblem(const Crossword& crossword, const FieldEdit& edit);

} // namespace vek2
