#include "print_plan.h"
#include "formatted.h"
#include "translate.h"

#include "sheet_layout.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>

namespace vek2 {

namespace {

// The thinnest line on paper: two printer dots at 600 dpi, one at 300.
constexpr double kMinThinLineMm = 0.1;

int mostBlocks(const std::vector<ClueLine>& lines) {
    std::size_t most = 0;
    for (const ClueLine& line : lines)
        most = std::max(most, line.blocks.size());
    return static_cast<int>(most);
}

std::string millimetres(double mm) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", mm);
    return text;
}

// One side of the sheets: the field cells each holds. The first sheet also
// holds `lead` cells (its clues, and above them the header), every sheet but
// the last the strip its neighbour is glued on.
class Side {
public:
    Side(int total, double room, double lead) : total_(total), room_(room), lead_(lead) {}

    // The field cells of each sheet, none of them more than `most`; empty
    // when the first sheet holds no field cell at all.
    std::vector<int> cut(int most) const {
        std::vector<int> cells;
        int done = 0;
        while (done < total_) {
            const bool first = cells.empty();
            const int rest = total_ - done;
            if (rest <= capacity(first, true)) {
                cells.push_back(rest);
                break;
            }
            int cap = capacity(first, false);
            // Cuts at multiples of five keep the bold lines where they were.
            if (cap >= 5)
                cap -= cap % 5;
            cap = std::min(cap, most);
            if (cap < 1)
                return {};
            cells.push_back(cap);
            done += cap;
        }
        return cells;
    }

    // As few sheets as the room allows, their cells as even as the
    // multiples of five let them be.
    std::vector<int> evenCut() const {
        const std::vector<int> fewest = cut(total_);
        if (fewest.size() <= 1)
            return fewest;
        std::vector<int> best = fewest;
        for (int most = 5; most < total_; most += 5) {
            const std::vector<int> cells = cut(most);
            if (cells.size() == fewest.size() && *std::max_element(cells.begin(), cells.end()) <
                                                     *std::max_element(best.begin(), best.end()))
                best = cells;
        }
        return best;
    }

private:
    int capacity(bool first, bool last) const {
        const double cells = room_ - (first ? lead_ : 0) - (last ? 0 : kSheetOverlap);
        return static_cast<int>(std::floor(cells + 1e-9));
    }

    int total_;
    double room_, lead_;
};

struct Sheets {
    std::vector<int> columns, rows; // field cells of each column and row of sheets
    bool fit() const { return !columns.empty() && !rows.empty(); }
    std::size_t count() const { return columns.size() * rows.size(); }
    // Cuts off the multiples of five: where a sheet holds fewer than five.
    int ragged() const {
        int cuts = 0;
        for (const std::vector<int>* side : {&columns, &rows})
            for (std::size_t i = 0; i + 1 < side->size(); ++i)
                cuts += (*side)[i] % 5 != 0;
        return cuts;
    }
    // As good as `other`: no more sheets, and no more ragged cuts.
    bool asGoodAs(const Sheets& other) const {
        return fit() && count() <= other.count() && ragged() <= other.ragged();
    }
};

Sheets sheetsAt(const PuzzleSheet& sheet, double areaWidth, double areaHeight, double header,
                int dx, int dy, double cell) {
    // The room of a sheet less its fixed parts, in cells.
    const double across = (areaWidth - 2 * kSheetCutRoom) / cell;
    const double down = (areaHeight - 2 * kSheetCutRoom - kSheetFooter) / cell;
    Sheets sheets;
    sheets.columns = Side(sheet.width, across, dx).evenCut();
    sheets.rows = Side(sheet.height, down, dy + header).evenCut();
    return sheets;
}

std::string range(int from, int to) {
    return from + 1 == to ? std::to_string(to)
                          : std::to_string(from + 1) + "–" + std::to_string(to);
}

} // namespace

std::string raisedCellWarning(double asked, double used) {
    return formatted(tr("клетки %s мм дали бы числа мельче 6 пт: клетки стали %s мм"),
                     millimetres(asked).c_str(), millimetres(used).c_str());
}

PrintPlan planPrint(const PuzzleSheet& sheet, double areaWidth, double areaHeight,
                    const PrintLimits& limits) {
    PrintPlan plan;
    if (!sheet.columns || !sheet.rows || sheet.width <= 0 || sheet.height <= 0 ||
        !(areaWidth > 0) || !(areaHeight > 0)) {
        plan.refusal = tr("на листе нет места");
        return plan;
    }
    const int dx = mostBlocks(*sheet.rows);
    const int dy = mostBlocks(*sheet.columns);
    plan.rowClueCells = dx;
    plan.columnClueCells = dy;
    const double header = headerCells(limits.title, limits.notes);
    const double smallest = std::max(limits.minCell, readableCellSize(sheet));
    double largest = limits.maxCell;
    if (largest < smallest) {
        plan.warnings.push_back(raisedCellWarning(largest, smallest));
        largest = smallest;
    }

    const double whole = std::min(
        {areaWidth / (dx + sheet.width), areaHeight / (dy + sheet.height + header), largest});
    if (whole >= smallest) {
        plan.cellSize = whole;
        plan.pages.push_back(FieldWindow{});
        return plan;
    }

    const Sheets fewest = sheetsAt(sheet, areaWidth, areaHeight, header, dx, dy, smallest);
    if (!fewest.fit()) {
        plan.refusal =
            formatted(tr("числа одной строки или одного столбца шире листа даже при клетках %s мм"),
                      millimetres(smallest).c_str());
        return plan;
    }
    if (fewest.count() > kMaxSheets) {
        plan.refusal = formatted(tr("нужно %d листов, больше %d"), static_cast<int>(fewest.count()),
                                 static_cast<int>(kMaxSheets));
        return plan;
    }
    // The largest cell that needs no more sheets (their count only grows
    // with the cell) and cuts the field no worse.
    double low = smallest, high = largest;
    for (int step = 0; step < 40 && high - low > 1e-4; ++step) {
        const double middle = (low + high) / 2;
        const Sheets at = sheetsAt(sheet, areaWidth, areaHeight, header, dx, dy, middle);
        (at.asGoodAs(fewest) ? low : high) = middle;
    }
    plan.cellSize = low;
    const Sheets chosen = sheetsAt(sheet, areaWidth, areaHeight, header, dx, dy, low);
    plan.across = static_cast<int>(chosen.columns.size());
    int y = 0;
    for (int rows : chosen.rows) {
        int x = 0;
        for (int columns : chosen.columns) {
            plan.pages.push_back(FieldWindow{x, y, columns, rows});
            x += columns;
        }
        y += rows;
    }
    plan.warnings.push_back(formatted(
        tr("кроссворд %d × %d не помещается на одну страницу с числами не мельче 6 пт: он "
           "напечатан на %d листах (%d в ширину, %d в высоту), которые склеиваются в один"),
        sheet.width, sheet.height, static_cast<int>(plan.pages.size()), plan.across, plan.down()));
    return plan;
}

PrintPlan planPrinted(const PuzzleSheet& sheet, double areaWidth, double areaHeight,
                      const PrintWords& words, PrintLimits limits) {
    limits.title = !words.title.empty();
    limits.notes = words.credit.empty() ? 0 : 1;
    return planPrint(sheet, areaWidth, areaHeight, limits);
}

PageLayout plannedPage(const PuzzleSheet& sheet, const PrintPlan& plan,
                       const std::vector<PagePart>& parts, std::size_t index,
                       const PrintWords& words) {
    const std::size_t perPart = plan.pages.size();
    const PagePart part = parts.at(index / perPart);
    std::string title = words.title;
    if (!title.empty() && part == PagePart::Answer)
        title += tr(" — ответ");
    std::vector<std::string> notes;
    if (!words.credit.empty())
        notes.push_back(words.credit);

    if (perPart == 1) {
        LayoutOptions options;
        options.part = part;
        options.cellSize = plan.cellSize;
        options.margin = 0;
        options.window = plan.pages.front();
        options.minThinLine = kMinThinLineMm;
        options.title = title;
        options.notes = notes;
        return layoutPage(sheet, options);
    }

    const std::size_t at = index % perPart;
    SheetOptions options;
    options.part = part;
    options.cellSize = plan.cellSize;
    options.window = plan.pages.at(at);
    options.across = plan.across;
    options.down = plan.down();
    options.column = static_cast<int>(at) % plan.across;
    options.row = static_cast<int>(at) / plan.across;
    options.rowClueCells = plan.rowClueCells;
    options.columnClueCells = plan.columnClueCells;
    options.title = title;
    options.notes = notes;
    options.minThinLine = kMinThinLineMm;
    const FieldWindow& w = options.window;
    const std::string columns = range(w.x, w.x + w.width);
    const std::string rows = range(w.y, w.y + w.height);
    const int number = static_cast<int>(at) + 1;
    const int count = static_cast<int>(perPart);
    options.footer =
        title.empty()
            ? formatted(tr("Лист %d из %d: столбцы %s из %d, строки %s из %d"), number, count,
                        columns.c_str(), sheet.width, rows.c_str(), sheet.height)
            : formatted(tr("%s, лист %d из %d: столбцы %s из %d, строки %s из %d"), title.c_str(),
                        number, count, columns.c_str(), sheet.width, rows.c_str(), sheet.height);
    return layoutSheet(sheet, options);
}

} // namespace vek2
