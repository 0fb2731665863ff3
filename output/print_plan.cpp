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

// The longest clue decides how many cells the clue area takes beside the field; 0 when there are
// no lines.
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

// One side of the sheets, in cells of the page the sheets make together:
// `lead` cells of clues, then `field` cells of the field. The first sheet
// also holds `header` cells above them; every sheet but the last the strip
// its neighbour is glued on.
class Side {
public:
    Side(int lead, int field, double room, double header)
        : lead_(lead), field_(field), room_(room), header_(header) {}

    // Where the sheets are cut, from 0 to lead + field, none of them
    // holding more than `most` field cells; empty when a sheet would hold
    // no cell at all.
    std::vector<int> cut(int most) const {
        const int end = lead_ + field_;
        std::vector<int> cuts{0};
        while (cuts.back() < end) {
            const bool first = cuts.size() == 1;
            const int at = cuts.back();
            if (end - at <= capacity(first, true)) {
                cuts.push_back(end);
                break;
            }
            const int cells = capacity(first, false);
            if (cells < 1)
                return {};
            int next = at + cells;
            if (next > lead_) {
                const int from = std::max(at - lead_, 0);
                int to = std::min(next - lead_, from + most);
                // Cuts at multiples of five keep the bold lines where they
                // were; a sheet of clues that has no room for five field
                // cells ends with the clues.
                if (to - to % 5 > from)
                    to -= to % 5;
                else if (at < lead_)
                    to = 0;
                next = lead_ + to;
            }
            cuts.push_back(next);
        }
        return cuts;
    }

    // As few sheets as the room allows, holding as even a part of the
    // field as the multiples of five let them.
    std::vector<int> evenCut() const {
        const std::vector<int> fewest = cut(field_);
        if (fewest.size() <= 2)
            return fewest;
        std::vector<int> best = fewest;
        for (int most = 5; most < field_; most += 5) {
            const std::vector<int> cuts = cut(most);
            if (cuts.size() == fewest.size() && largestPart(cuts) < largestPart(best))
                best = cuts;
        }
        return best;
    }

    // Cuts within the field off its multiples of five.
    int ragged(const std::vector<int>& cuts) const {
        int count = 0;
        for (std::size_t i = 1; i + 1 < cuts.size(); ++i)
            count += cuts[i] > lead_ && (cuts[i] - lead_) % 5 != 0;
        return count;
    }

private:
    int capacity(bool first, bool last) const {
        const double cells = room_ - (first ? header_ : 0) - (last ? 0 : kSheetOverlap);
        return static_cast<int>(std::floor(cells + 1e-9));
    }

    int largestPart(const std::vector<int>& cuts) const {
        int largest = 0;
        for (std::size_t i = 1; i < cuts.size(); ++i)
            largest =
                std::max(largest, std::max(cuts[i] - lead_, 0) - std::max(cuts[i - 1] - lead_, 0));
        return largest;
    }

    int lead_, field_;
    double room_, header_;
};

struct Sheets {
    std::vector<int> columns, rows; // the cuts across and down
    int ragged = 0;
    bool fit() const { return columns.size() > 1 && rows.size() > 1; }
    std::size_t count() const { return (columns.size() - 1) * (rows.size() - 1); }
    // As good as `other`: no more sheets, and no more ragged cuts.
    bool asGoodAs(const Sheets& other) const {
        return fit() && count() <= other.count() && ragged <= other.ragged;
    }
};

Sheets sheetsAt(const PuzzleSheet& sheet, double areaWidth, double areaHeight, double header,
                int dx, int dy, double cell) {
    const Side across(dx, sheet.width, areaWidth / cell, 0);
    const Side down(dy, sheet.height, (areaHeight - kSheetFooter) / cell, header);
    Sheets sheets;
    sheets.columns = across.evenCut();
    sheets.rows = down.evenCut();
    sheets.ragged = across.ragged(sheets.columns) + down.ragged(sheets.rows);
    return sheets;
}

// Turns a half-open range counted from 0 into one counted from 1 with both ends included: (20, 40)
// gives "21–40", (40, 41) gives "41".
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
        plan.refusal = formatted(tr("на листе нет места даже для одной клетки в %s мм"),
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
    plan.columnCuts = chosen.columns;
    plan.rowCuts = chosen.rows;
    plan.across = static_cast<int>(chosen.columns.size()) - 1;
    for (std::size_t r = 0; r + 1 < chosen.rows.size(); ++r)
        for (std::size_t k = 0; k + 1 < chosen.columns.size(); ++k) {
            const int x0 = std::max(chosen.columns[k] - dx, 0);
            const int x1 = std::max(chosen.columns[k + 1] - dx, 0);
            const int y0 = std::max(chosen.rows[r] - dy, 0);
            const int y1 = std::max(chosen.rows[r + 1] - dy, 0);
            plan.pages.push_back(FieldWindow{x0, y0, x1 - x0, y1 - y0});
        }
    plan.warnings.push_back(formatted(
        tr("кроссворд %d × %d не помещается на одну страницу с числами не мельче 6 пт: он "
           "напечатан на %d листах (%d в ширину, %d в высоту), которые склеиваются в один"),
        sheet.width, sheet.height, static_cast<int>(plan.pages.size()), plan.across, plan.down()));
    return plan;
}

std::vector<std::string> PrintWords::notes() const {
    std::vector<std::string> lines;
    for (const std::string* line : {&credit, &grade})
        if (!line->empty())
            lines.push_back(*line);
    return lines;
}

PrintPlan planPrinted(const PuzzleSheet& sheet, double areaWidth, double areaHeight,
                      const PrintWords& words, PrintLimits limits) {
    limits.title = !words.title.empty();
    limits.notes = words.notes().size();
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
    const std::vector<std::string> notes = words.notes();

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
    const int column = static_cast<int>(at) % plan.across;
    const int row = static_cast<int>(at) / plan.across;
    SheetOptions options;
    options.part = part;
    options.cellSize = plan.cellSize;
    options.rowClueCells = plan.rowClueCells;
    options.columnClueCells = plan.columnClueCells;
    options.left = plan.columnCuts.at(static_cast<std::size_t>(column));
    options.right = plan.columnCuts.at(static_cast<std::size_t>(column) + 1);
    options.top = plan.rowCuts.at(static_cast<std::size_t>(row));
    options.bottom = plan.rowCuts.at(static_cast<std::size_t>(row) + 1);
    options.across = plan.across;
    options.down = plan.down();
    options.column = column;
    options.row = row;
    options.title = title;
    options.notes = notes;
    options.minThinLine = kMinThinLineMm;
    const int number = static_cast<int>(at) + 1;
    const int count = static_cast<int>(perPart);
    options.footer = title.empty()
                         ? formatted(tr("Лист %d из %d"), number, count)
                         : formatted(tr("%s, лист %d из %d"), title.c_str(), number, count);
    // A sheet of clues alone names no part of the field.
    const FieldWindow& w = plan.pages.at(at);
    if (w.width > 0 && w.height > 0)
        options.footer +=
            formatted(tr(": столбцы %s из %d, строки %s из %d"), range(w.x, w.x + w.width).c_str(),
                      sheet.width, range(w.y, w.y + w.height).c_str(), sheet.height);
    return layoutSheet(sheet, options);
}

} // namespace vek2
