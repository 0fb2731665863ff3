#include "sheet_layout.h"

#include "paper_sheet.h"

#include <algorithm>

namespace vek2 {

namespace {

// In mm unless said otherwise.
constexpr Rgb kStripColour{225, 225, 225};
constexpr Rgb kBlack{0, 0, 0};
constexpr double kTickGap = 1;                      // between a cut mark and the grid
constexpr double kFooterTop = kSheetCutReach + 0.5; // the map and its line below that
constexpr double kMapTile = 3;                      // the largest square of the map
constexpr double kMapMaxWidth = 45;                 //
constexpr double kMapLine = 0.15;                   //
constexpr double kMapGap = 2.5;                     // between the map and its line
constexpr double kFooterFont = 2.6;                 // about 7 pt
constexpr double kJoinMark = 0.6;                   // of a cell, as on a split page

double thinLine(double cell, double minThin) {
    return std::max(cell / 40, minThin);
}

void addLine(PageLayout& page, double x1, double y1, double x2, double y2, double width) {
    page.lines.push_back(GridLine{x1, y1, x2, y2, width, LineWeight::Thin});
}

// The squares of the map, this sheet's filled.
void addMap(PageLayout& page, const SheetOptions& o, double left, double top, double tile) {
    page.cells.push_back(FilledCell{left + o.column * tile, top + o.row * tile, tile, kBlack});
    const double right = left + o.across * tile, bottom = top + o.down * tile;
    for (int i = 0; i <= o.across; ++i)
        addLine(page, left + i * tile, top, left + i * tile, bottom, kMapLine);
    for (int i = 0; i <= o.down; ++i)
        addLine(page, left, top + i * tile, right, top + i * tile, kMapLine);
}

static_assert(kSheetCutReach < kMinPaperMargin, "the cut marks stand in the paper's margin");

// The part of `page` within [x0, x1] x [y0, y1], moved so that (x0, y0)
// becomes the origin: lines cut at the edges, cells and texts that stand
// within it.
PageLayout cropped(const PageLayout& page, double x0, double y0, double x1, double y1) {
    constexpr double kSlack = 1e-6;
    PageLayout part;
    part.cellSize = page.cellSize;
    part.width = x1 - x0;
    part.height = y1 - y0;
    for (const FilledCell& c : page.cells)
        if (c.x >= x0 - kSlack && c.x + c.size <= x1 + kSlack && c.y >= y0 - kSlack &&
            c.y + c.size <= y1 + kSlack)
            part.cells.push_back(FilledCell{c.x - x0, c.y - y0, c.size, c.colour});
    for (const PageText& t : page.texts)
        if (t.centreX >= x0 && t.centreX < x1 && t.centreY >= y0 && t.centreY < y1) {
            PageText moved = t;
            moved.centreX -= x0;
            moved.centreY -= y0;
            part.texts.push_back(std::move(moved));
        }
    // Keeps the part of [from, to] within [low, high]; false when none is.
    const auto clip = [](double& from, double& to, double low, double high) {
        const double first = std::max(std::min(from, to), low);
        const double last = std::min(std::max(from, to), high);
        from = first;
        to = last;
        return first < last;
    };
    for (GridLine l : page.lines) {
        if (l.vertical()) {
            if (l.x1 < x0 - kSlack || l.x1 > x1 + kSlack || !clip(l.y1, l.y2, y0, y1))
                continue;
        } else if (l.y1 < y0 - kSlack || l.y1 > y1 + kSlack || !clip(l.x1, l.x2, x0, x1)) {
            continue;
        }
        l.x1 -= x0;
        l.x2 -= x0;
        l.y1 -= y0;
        l.y2 -= y0;
        part.lines.push_back(l);
    }
    return part;
}

// The range of field cells [from, to) within page cells [first, last)
// that begin after `clues` cells of clues.
std::pair<int, int> fieldPart(int first, int last, int clues) {
    return {std::max(first - clues, 0), std::max(last - clues, 0)};
}

} // namespace

double sheetWidth(int cells, bool strip, double cell) {
    return cell * (cells + (strip ? kSheetOverlap : 0));
}

double sheetHeight(double headerCells, int cells, bool strip, double cell) {
    return cell * headerCells + sheetWidth(cells, strip, cell) + kSheetFooter;
}

PageLayout layoutSheet(const PuzzleSheet& sheet, const SheetOptions& o) {
    const double c = o.cellSize;
    const bool first = o.column == 0 && o.row == 0;
    const bool right = o.column + 1 < o.across, below = o.row + 1 < o.down;
    const double header = o.row == 0 ? headerCells(!o.title.empty(), o.notes.size()) * c : 0;

    // The field cells of the sheet, with its part of the clue areas: laid
    // out as a window of the field (of one cell at least, where the sheet
    // holds clues alone), then cut to what the sheet holds.
    const int dx = o.rowClueCells, dy = o.columnClueCells;
    // Plain names, not a structured binding: a lambda below takes them, which
    // C++17 allows only for variables.
    const std::pair<int, int> across0 = fieldPart(o.left, o.right, dx);
    const std::pair<int, int> down0 = fieldPart(o.top, o.bottom, dy);
    const int x0 = across0.first, x1 = across0.second;
    const int y0 = down0.first, y1 = down0.second;
    LayoutOptions grid;
    grid.part = o.part;
    grid.cellSize = c;
    grid.margin = 0;
    grid.window = FieldWindow{x0, y0, std::max(x1 - x0, 1), std::max(y1 - y0, 1)};
    grid.minThinLine = o.minThinLine;
    grid.rowClueCells = o.left < dx ? dx : 0;
    grid.columnClueCells = o.top < dy ? dy : 0;
    grid.framedWindow = false;
    // Where a cell of the whole page stands in that window's layout.
    const auto across = [&](int p) { return (p < dx ? p : grid.rowClueCells + p - dx - x0) * c; };
    const auto down = [&](int q) { return (q < dy ? q : grid.columnClueCells + q - dy - y0) * c; };
    const PageLayout g = cropped(layoutPage(sheet, grid), across(o.left), down(o.top),
                                 across(o.right), down(o.bottom));

    const double strip = kSheetOverlap * c;
    const double boxWidth = g.width + (right ? strip : 0);
    const double boxHeight = g.height + (below ? strip : 0);
    PageLayout page;
    page.cellSize = c;
    page.width = boxWidth;
    page.height = header + boxHeight + kSheetFooter;
    const double gx = 0, gy = header;
    if (first)
        addHeader(page, o.title, o.notes, page.width / 2, 0, page.width, c);

    // The strips on which the neighbours are glued, the corner with them.
    for (int k = 0; right && k * strip < boxHeight - 1e-9; ++k)
        page.cells.push_back(FilledCell{gx + g.width, gy + k * strip, strip, kStripColour});
    for (int k = 0; below && k * strip < g.width - 1e-9; ++k)
        page.cells.push_back(FilledCell{gx + k * strip, gy + g.height, strip, kStripColour});
    placeOn(page, g, gx, gy);

    // Triangles in the strips, pointing where the page goes on.
    const double inset = (strip - kJoinMark * c / 2) / 2;
    if (right)
        page.marks.push_back(
            JoinMark{gx + g.width + inset, gy + g.height / 2, kJoinMark * c, JoinSide::Right});
    if (below)
        page.marks.push_back(
            JoinMark{gx + g.width / 2, gy + g.height + inset, kJoinMark * c, JoinSide::Bottom});
    // Cut marks where this sheet is trimmed to lie on its neighbour's strip:
    // its left and top edges, continued into the margin (and, below the
    // grid, into the room above the map).
    const double thin = thinLine(c, o.minThinLine);
    const double near = kTickGap, far = kSheetCutReach;
    if (o.column > 0) {
        addLine(page, gx, gy - far, gx, gy - near, thin);
        addLine(page, gx, gy + boxHeight + near, gx, gy + boxHeight + far, thin);
    }
    if (o.row > 0) {
        addLine(page, gx - far, gy, gx - near, gy, thin);
        addLine(page, gx + boxWidth + near, gy, gx + boxWidth + far, gy, thin);
    }

    // The map and its line, clear of the cut mark below the grid.
    const double footerTop = gy + boxHeight + kFooterTop;
    const double footer = kSheetFooter - kFooterTop;
    const double tile = std::min({kMapTile, footer / o.down, kMapMaxWidth / o.across});
    addMap(page, o, gx, footerTop + (footer - tile * o.down) / 2, tile);
    const double noteLeft = gx + tile * o.across + kMapGap;
    if (!o.footer.empty())
        page.texts.push_back(PageText{o.footer, noteLeft, footerTop + footer / 2, kFooterFont,
                                      std::max(page.width - noteLeft, 1.0), kBlack, TextRole::Note,
                                      TextAlign::Left});
    return page;
}

} // namespace vek2
