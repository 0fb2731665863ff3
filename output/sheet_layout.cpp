#include "sheet_layout.h"

#include <algorithm>

namespace vek2 {

namespace {

// In mm unless said otherwise.
constexpr Rgb kStripColour{225, 225, 225};
constexpr Rgb kBlack{0, 0, 0};
constexpr double kTickGap = 1;      // between a cut mark and the grid
constexpr double kTickEnd = 0.5;    // between a cut mark and the room's edge
constexpr double kMapTile = 3;      // the largest square of the map
constexpr double kMapMaxWidth = 45; //
constexpr double kMapLine = 0.15;   //
constexpr double kMapGap = 2.5;     // between the map and its line
constexpr double kFooterFont = 2.6; // about 7 pt
constexpr double kJoinMark = 0.6;   // of a cell, as on a split page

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

} // namespace

double sheetWidth(int clueCells, int fieldCells, bool strip, double cell) {
    return 2 * kSheetCutRoom + cell * (clueCells + fieldCells + (strip ? kSheetOverlap : 0));
}

double sheetHeight(double headerCells, int clueCells, int fieldCells, bool strip, double cell) {
    return cell * headerCells + 2 * kSheetCutRoom +
           cell * (clueCells + fieldCells + (strip ? kSheetOverlap : 0)) + kSheetFooter;
}

PageLayout layoutSheet(const PuzzleSheet& sheet, const SheetOptions& o) {
    const double c = o.cellSize;
    const bool first = o.column == 0 && o.row == 0;
    const bool right = o.column + 1 < o.across, below = o.row + 1 < o.down;
    const double header = o.row == 0 ? headerCells(!o.title.empty(), o.notes.size()) * c : 0;

    LayoutOptions grid;
    grid.part = o.part;
    grid.cellSize = c;
    grid.margin = 0;
    grid.window = o.window;
    grid.minThinLine = o.minThinLine;
    grid.rowClueCells = o.column == 0 ? o.rowClueCells : 0;
    grid.columnClueCells = o.row == 0 ? o.columnClueCells : 0;
    grid.framedWindow = false;
    const PageLayout g = layoutPage(sheet, grid);

    const double strip = kSheetOverlap * c;
    const double boxWidth = g.width + (right ? strip : 0);
    const double boxHeight = g.height + (below ? strip : 0);
    PageLayout page;
    page.cellSize = c;
    page.width = 2 * kSheetCutRoom + boxWidth;
    page.height = header + 2 * kSheetCutRoom + boxHeight + kSheetFooter;
    const double gx = kSheetCutRoom, gy = header + kSheetCutRoom;
    if (first)
        addHeader(page, o.title, o.notes, page.width / 2, 0, page.width, c);

    // The strips on which the neighbours are glued, the corner with them.
    for (int k = 0; right && k * strip < boxHeight - 1e-9; ++k)
        page.cells.push_back(FilledCell{gx + g.width, gy + k * strip, strip, kStripColour});
    for (int k = 0; below && k * strip < g.width - 1e-9; ++k)
        page.cells.push_back(FilledCell{gx + k * strip, gy + g.height, strip, kStripColour});
    placeOn(page, g, gx, gy);

    // Triangles in the strips, pointing where the field goes on.
    const double fieldLeft = gx + grid.rowClueCells * c;
    const double fieldTop = gy + grid.columnClueCells * c;
    const double inset = (strip - kJoinMark * c / 2) / 2;
    if (right)
        page.marks.push_back(JoinMark{gx + g.width + inset, (fieldTop + gy + g.height) / 2,
                                      kJoinMark * c, JoinSide::Right});
    if (below)
        page.marks.push_back(JoinMark{(fieldLeft + gx + g.width) / 2, gy + g.height + inset,
                                      kJoinMark * c, JoinSide::Bottom});

    // Cut marks where this sheet is trimmed to lie on its neighbour's strip:
    // its left and top edges, continued into the room round the grid.
    const double thin = thinLine(c, o.minThinLine);
    const double near = kTickGap, far = kSheetCutRoom - kTickEnd;
    if (o.column > 0) {
        addLine(page, gx, gy - far, gx, gy - near, thin);
        addLine(page, gx, gy + boxHeight + near, gx, gy + boxHeight + far, thin);
    }
    if (o.row > 0) {
        addLine(page, gx - far, gy, gx - near, gy, thin);
        addLine(page, gx + boxWidth + near, gy, gx + boxWidth + far, gy, thin);
    }

    const double footerTop = gy + boxHeight + kSheetCutRoom;
    const double tile =
        std::min({kMapTile, (kSheetFooter - 2) / o.down, kMapMaxWidth / o.across});
    addMap(page, o, gx, footerTop + (kSheetFooter - tile * o.down) / 2, tile);
    const double noteLeft = gx + tile * o.across + kMapGap;
    if (!o.footer.empty())
        page.texts.push_back(PageText{o.footer, noteLeft, footerTop + kSheetFooter / 2,
                                      kFooterFont, std::max(page.width - noteLeft, 1.0), kBlack,
                                      TextRole::Note, TextAlign::Left});
    return page;
}

} // namespace vek2
