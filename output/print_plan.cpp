#include "print_plan.h"

#include <algorithm>
#include <cmath>

namespace vek2 {

namespace {

constexpr double kTitleRows = 2.0; // the title block of the page layout, in cells

int mostBlocks(const std::vector<ClueLine>& lines) {
    std::size_t most = 0;
    for (const ClueLine& line : lines)
        most = std::max(most, line.blocks.size());
    return static_cast<int>(most);
}

// Cells of the field that fit beside `clues` clue cells in `cells` cells,
// rounded down to a multiple of five when there is room for five.
int fieldCellsPerPage(double cells, int clues) {
    const int room = static_cast<int>(std::floor(cells + 1e-9)) - clues;
    return room >= 5 ? room - room % 5 : room;
}

// Pages of `count` cells each holding at most `chunk`: as even as the
// multiples of five allow.
int evenChunk(int total, int chunk) {
    const int pages = (total + chunk - 1) / chunk;
    int even = (total + pages - 1) / pages;
    if (chunk % 5 == 0)
        even = std::min(chunk, (even + 4) / 5 * 5);
    return even;
}

} // namespace

PrintPlan planPrint(const PuzzleSheet& sheet, double areaWidth, double areaHeight,
                    const PrintLimits& limits) {
    PrintPlan plan;
    if (!sheet.columns || !sheet.rows || sheet.width <= 0 || sheet.height <= 0 ||
        !(areaWidth > 0) || !(areaHeight > 0))
        return plan;
    const int dx = mostBlocks(*sheet.rows);
    const int dy = mostBlocks(*sheet.columns);
    const double title = limits.title ? kTitleRows : 0;
    const double across = dx + sheet.width;
    const double down = dy + sheet.height + title;

    const double whole = std::min({areaWidth / across, areaHeight / down, limits.maxCell});
    if (whole >= limits.minCell) {
        plan.cellSize = whole;
        plan.pages.push_back(FieldWindow{});
        return plan;
    }

    const int chunkX = fieldCellsPerPage(areaWidth / limits.minCell, dx);
    const int chunkY = fieldCellsPerPage(areaHeight / limits.minCell - title, dy);
    if (chunkX < 1 || chunkY < 1)
        return plan;
    const int stepX = evenChunk(sheet.width, std::min(chunkX, sheet.width));
    const int stepY = evenChunk(sheet.height, std::min(chunkY, sheet.height));
    plan.cellSize =
        std::min({areaWidth / (dx + stepX), areaHeight / (dy + stepY + title), limits.maxCell});
    for (int y = 0; y < sheet.height; y += stepY)
        for (int x = 0; x < sheet.width; x += stepX)
            plan.pages.push_back(FieldWindow{x, y, std::min(stepX, sheet.width - x),
                                             std::min(stepY, sheet.height - y)});
    return plan;
}

} // namespace vek2
