// How each of the author's edits changes a crossword. Coordinates are
// checked before anything changes, so an edit is applied whole or not at all.
#include "consistency_error.h"
#include "crossword.h"
#include "overloaded.h"
#include "palette.h"

namespace vek2 {

namespace {

[[noreturn]] void outside() {
    throw ConsistencyError("wrong coordinates in realPos!");
}

void requireCell(const Crossword& cw, int x, int y) {
    if (x < 0 || y < 0 || x >= cw.sizex() || y >= cw.sizey())
        outside();
}

void requireCells(const Crossword& cw, const std::vector<CellPaint>& cells) {
    for (const CellPaint& c : cells)
        requireCell(cw, c.x, c.y);
}

// An area may end exactly at the border: in a field 10 wide, x 7 with width 3 gives 10 and passes,
// while x 8 gives 11 and throws. A width or height of 0 passes too.
void requireRectangle(const Crossword& cw, int x, int y, int width, int height) {
    if (x < 0 || y < 0 || width < 0 || height < 0 || x + width > cw.sizex() ||
        y + height > cw.sizey())
        outside();
}

} // namespace

// Checks the whole edit before change touches a cell. Kinds without a handler of their own pass
// through the catch-all, so a new kind that names cells needs one here; the compiler will not ask
// for it.
void Crossword::requireInside(const FieldEdit& edit) const {
    std::visit(
        Overloaded{
            [&](const edits::PaintRectangle& r) {
                if (r.width <= 0 || r.height <= 0)
                    outside();
                requireRectangle(*this, r.x, r.y, r.width, r.height);
            },
            [&](const edits::PaintCells& p) { requireCells(*this, p.cells); },
            [&](const edits::ApplyRepair& r) { requireCells(*this, r.changes); },
            [&](const edits::Fill& f) { requireCell(*this, f.x, f.y); },
            [&](const edits::MoveArea& m) { requireRectangle(*this, m.x, m.y, m.width, m.height); },
            [&](const edits::PutCells& p) {
                requireRectangle(*this, p.x, p.y, p.width, p.height);
                // change walks p.cells with an iterator that has no end check, so the count must
                // be exact. The sides are known not to be negative by now, which the conversion to
                // size_t needs.
                if (p.cells.size() != static_cast<std::size_t>(p.width) * p.height)
                    throw ConsistencyError("wrong cell count in PutCells!");
                for (const std::uint8_t v : p.cells)
                    if (v >= kPaletteColours)
                        throw ConsistencyError("wrong colour in PutCells!");
            },
            [](const auto&) {},
        },
        edit);
}

// Carries out the edit without checking it, so requireInside must have accepted it first. There is
// no catch-all: a kind added to FieldEdit does not compile until it is handled here.
void Crossword::change(const FieldEdit& edit) {
    std::visit(
        Overloaded{
            [&](const edits::PaintRectangle& r) {
                for (int x = r.x; x < r.x + r.width; ++x)
                    for (int y = r.y; y < r.y + r.height; ++y)
                        setCell(x, y, r.colour);
            },
            [&](const edits::PaintCells& p) {
                // Painted in list order, so when a cell occurs twice its last colour stays.
                for (const CellPaint& c : p.cells)
                    setCell(c.x, c.y, c.colour);
            },
            [&](const edits::ApplyRepair& r) {
                for (const CellPaint& c : r.changes)
                    setCell(c.x, c.y, c.colour);
            },
            [&](const edits::Fill& f) { fill(f.x, f.y, f.colour, f.keepOutline); },
            [&](const edits::MoveArea& m) { moveArea(m.x, m.y, m.width, m.height, m.dx, m.dy); },
            [&](const edits::AddMargins& m) { addMargins(m.top, m.right, m.bottom, m.left); },
            [&](const edits::NewField& f) { newField(f.width, f.height); },
            [&](const edits::Mirror&) { mirror(); },
            [&](const edits::Negative&) { negative(); },
            [&](const edits::MapColours& m) { applyColourMap(m.colourMap, cells()); },
            [&](const edits::ToggleHidden& t) { toggleHidden(t.isRow, t.line, t.block); },
            [&](const edits::ToggleMixed& t) { toggleMixed(t.isRow, t.line); },
            [&](const edits::SetInfo& i) { setInfo(i.info); },
            [&](const edits::PutCells& p) {
                // One change of the area, not one a cell: a paste may be as
                // large as the field.
                auto value = p.cells.begin();
                // Rows outside and columns inside, because that is the order p.cells is stored in.
                for (int y = p.y; y < p.y + p.height; ++y)
                    for (int x = p.x; x < p.x + p.width; ++x)
                        picture_.setCell(x, y, *value++);
                // The loop wrote to picture_ directly, so the change has to be reported here.
                // cellsChanged takes inclusive corners: x 2 with width 3 is 2..4. An empty area
                // changed nothing and would give x1 < x0.
                if (p.width > 0 && p.height > 0)
                    cellsChanged(p.x, p.y, p.x + p.width - 1, p.y + p.height - 1);
            },
        },
        edit);
}

} // namespace vek2
