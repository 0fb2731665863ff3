/*
 * Decides how a crossword is divided over sheets of paper and builds the layout of each resulting
 * page. planPrint does the arithmetic, planPrinted calls it with room for the texts, and
 * plannedPage turns one entry of the finished plan into a page. The same words should go to
 * planPrinted and plannedPage, since the cell size was chosen for their title and notes.
 */
#include "print_plan.h"
#include "formatted.h"
#include "translate.h"

#include <algorithm>
#include <cmath>

namespace vek2 {

namespace {

// The thinnest line on paper: two printer dots at 600 dpi, one at 300.
constexpr double kMinThinLineMm = 0.1;

// The longest clue decides how many cells the clue area takes beside the field; 0 when there are
// no lines.
int mostBlocks(const std::vector<ClueLine>& lines) {
    std::size_t most = 0;
    for (const ClueLine& line : lines)
        most = std::max(most, line.blocks.size());
    return static_cast<int>(most);
}

// Cells of the field that fit beside `clues` clue cells in `cells` cells,
// rounded down to a multiple of five when there is room for five.
int fieldCellsPerPage(double cells, int clues) {
    // The small addition keeps a quotient such as 59.9999999999 from losing a cell. With 60 cells
    // and 17 for clues, room is 43 and the result 40; a room of 4 stays 4, and the result may be
    // zero or negative.
    const int room = static_cast<int>(std::floor(cells + 1e-9)) - clues;
    return room >= 5 ? room - room % 5 : room;
}

// Pages of `count` cells each holding at most `chunk`: as even as the
// multiples of five allow.
int evenChunk(int total, int chunk) {
    // Takes the fewest pages, then spreads the cells over them. For 50 cells and a chunk of 40
    // that is 2 pages of 25, not 40 and 10. For 47 and 20 it is 3 pages with an even share of 16,
    // rounded up to 20, so the last page gets 7.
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
    const double title = headerCells(limits.title, limits.notes);
    const double across = dx + sheet.width;
    const double down = dy + sheet.height + title;

    // The largest cell at which the field, clues and header fit both ways, capped at maxCell.
    const double whole = std::min({areaWidth / across, areaHeight / down, limits.maxCell});
    if (whole >= limits.minCell) {
        plan.cellSize = whole;
        plan.pages.push_back(FieldWindow{});
        return plan;
    }

    // At the smallest allowed cell a page holds the most field cells. Every page repeats the clue
    // area, and the header takes height only.
    const int chunkX = fieldCellsPerPage(areaWidth / limits.minCell, dx);
    const int chunkY = fieldCellsPerPage(areaHeight / limits.minCell - title, dy);
    if (chunkX < 1 || chunkY < 1)
        return plan;
    const int stepX = evenChunk(sheet.width, std::min(chunkX, sheet.width));
    const int stepY = evenChunk(sheet.height, std::min(chunkY, sheet.height));
    // The steps are often smaller than the chunks, so the cells can grow again to fill the page.
    plan.cellSize =
        std::min({areaWidth / (dx + stepX), areaHeight / (dy + stepY + title), limits.maxCell});
    // The last page of a row or column takes what is left of the field.
    for (int y = 0; y < sheet.height; y += stepY)
        for (int x = 0; x < sheet.width; x += stepX)
            plan.pages.push_back(FieldWindow{x, y, std::min(stepX, sheet.width - x),
                                             std::min(stepY, sheet.height - y)});
    return plan;
}

} // namespace vek2

namespace vek2 {

namespace {

// Turns a half-open range counted from 0 into one counted from 1 with both ends included: (20, 40)
// gives "21–40", (40, 41) gives "41".
std::string range(int from, int to) {
    return from + 1 == to ? std::to_string(to)
                          : std::to_string(from + 1) + "–" + std::to_string(to);
}

} // namespace

PrintPlan planPrinted(const PuzzleSheet& sheet, double areaWidth, double areaHeight,
                      const PrintWords& words, PrintLimits limits) {
    limits.title = !words.title.empty();
    limits.notes = words.credit.empty() ? 0 : 1;
    PrintPlan plan = planPrint(sheet, areaWidth, areaHeight, limits);
    if (plan.pages.size() > 1) {
        // A split page needs one note more, which may make the cells smaller.
        ++limits.notes;
        plan = planPrint(sheet, areaWidth, areaHeight, limits);
    }
    return plan;
}

PageLayout plannedPage(const PuzzleSheet& sheet, const PrintPlan& plan,
                       const std::vector<PagePart>& parts, std::size_t index,
                       const PrintWords& words) {
    // The plan must not be empty, since index is divided by its page count. With 3 pages per part,
    // index 4 is the second page of the second part.
    const std::size_t perPart = plan.pages.size();
    LayoutOptions options;
    options.part = parts.at(index / perPart);
    options.cellSize = plan.cellSize;
    options.margin = 0;
    options.window = plan.pages.at(index % perPart);
    options.minThinLine = kMinThinLineMm;
    if (!words.title.empty()) {
        options.title = words.title;
        if (options.part == PagePart::Answer)
            options.title += tr(" — ответ");
        if (perPart > 1)
            options.title +=
                " (" + std::to_string(index % perPart + 1) + "/" + std::to_string(perPart) + ")";
    }
    if (!words.credit.empty())
        options.notes.push_back(words.credit);
    if (perPart > 1) {
        const FieldWindow& w = options.window;
        options.notes.push_back(formatted(tr("Столбцы %s из %d, строки %s из %d"),
                                          range(w.x, w.x + w.width).c_str(), sheet.width,
                                          range(w.y, w.y + w.height).c_str(), sheet.height));
        options.joinMarks = true;
    }
    return layoutPage(sheet, options);
}

} // namespace vek2
