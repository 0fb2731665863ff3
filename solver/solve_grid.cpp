#include "solve_grid.h"

#include "consistency_error.h"
#include "sol_line.h"
#include "sol_line_mixed.h"

#include <algorithm>

namespace {

std::unique_ptr<SolLineBase> makeLine(const ClueLine& clue, const std::vector<SolCell>& author,
                                      bool isRow, int number) {
    if (clue.mixed)
        return std::make_unique<SolLineMixed>(clue, author, isRow, number);
    return std::make_unique<SolLine>(clue, author, isRow, number);
}

std::unique_ptr<SolLineBase> copyLine(const SolLineBase& line) {
    if (const auto* mixed = dynamic_cast<const SolLineMixed*>(&line))
        return std::make_unique<SolLineMixed>(*mixed);
    return std::make_unique<SolLine>(dynamic_cast<const SolLine&>(line));
}

constexpr unsigned long kUnsettled = ~0UL;

} // namespace

SolveGrid::SolveGrid(const std::vector<ClueLine>& columns, const std::vector<ClueLine>& rows,
                     const std::vector<std::uint8_t>& picture)
    : width(static_cast<unsigned>(columns.size())), height(static_cast<unsigned>(rows.size())) {
    const auto pictureAt = [&](unsigned x, unsigned y) -> SolCell {
        const std::size_t i = x + static_cast<std::size_t>(width) * y;
        return i < picture.size() ? static_cast<SolCell>(picture[i]) : kEmpty;
    };
    for (unsigned x = 0; x < width; ++x) {
        std::vector<SolCell> author(height);
        for (unsigned y = 0; y < height; ++y)
            author[y] = pictureAt(x, y);
        columnLines.push_back(makeLine(columns[x], author, false, static_cast<int>(x)));
    }
    for (unsigned y = 0; y < height; ++y) {
        std::vector<SolCell> author(width);
        for (unsigned x = 0; x < width; ++x)
            author[x] = pictureAt(x, y);
        rowLines.push_back(makeLine(rows[y], author, true, static_cast<int>(y)));
    }
    cells.assign(static_cast<std::size_t>(width) * height, kUnknown);
    colourPuzzle =
        std::any_of(picture.begin(), picture.end(), [](std::uint8_t v) { return v > 1; });
    gridNews_.assign(width + height, 1);
    settledAt_.assign(width + height, kUnsettled);
    noVariantsAt_.assign(width + height, kUnsettled);
}

SolveGrid::SolveGrid(const SolveGrid& other)
    : cells(other.cells), width(other.width), height(other.height),
      colourPuzzle(other.colourPuzzle), gridNews_(other.gridNews_), settledAt_(other.settledAt_),
      noVariantsAt_(other.noVariantsAt_), keys_(other.keys_), keyVersion_(other.keyVersion_),
      order_(other.order_), environment_(other.environment_) {
    columnLines.reserve(other.columnLines.size());
    for (const auto& line : other.columnLines)
        columnLines.push_back(copyLine(*line));
    rowLines.reserve(other.rowLines.size());
    for (const auto& line : other.rowLines)
        rowLines.push_back(copyLine(*line));
}

SolveGrid::~SolveGrid() = default;

SolLineBase& SolveGrid::lineById(std::size_t id) {
    return id < width ? *columnLines[id] : *rowLines[id - width];
}

std::size_t SolveGrid::cellIndex(const SolLineBase& line, int i) const {
    return line.isRow ? static_cast<std::size_t>(i) +
                            static_cast<std::size_t>(width) * static_cast<std::size_t>(line.number)
                      : static_cast<std::size_t>(line.number) +
                            static_cast<std::size_t>(width) * static_cast<std::size_t>(i);
}

void SolveGrid::writeToGrid(SolLineBase& line) {
    for (int i : line.changed) {
        const std::size_t at = cellIndex(line, i);
        const SolCell value = line.cells[static_cast<std::size_t>(i)];
        if (cells[at] == value)
            continue;
        cells[at] = value;
        // The crossing line has not seen this cell yet.
        gridNews_[line.isRow ? static_cast<std::size_t>(i) : width + static_cast<std::size_t>(i)] =
            1;
    }
}

void SolveGrid::fillQueue() {
    // Fewest remaining possibilities first; equal keys keep columns before
    // rows and lower numbers first: the order by (key, line id). Between two
    // passes few keys change, so the order is mended rather than rebuilt.
    const std::size_t n = static_cast<std::size_t>(width) + height;
    keys_.resize(n);
    keyVersion_.resize(n, kUnsettled);
    std::vector<std::size_t>& moved = movedIds_;
    moved.clear();
    for (std::size_t id = 0; id < n; ++id) {
        SolLineBase& line = lineById(id);
        if (keyVersion_[id] == line.version())
            continue;
        keyVersion_[id] = line.version();
        const int key = line.orderKey();
        if (key != keys_[id] || order_.size() != n)
            moved.push_back(id);
        keys_[id] = key;
    }
    const auto before = [&](std::size_t a, std::size_t b) {
        const unsigned ka = static_cast<unsigned>(keys_[a]), kb = static_cast<unsigned>(keys_[b]);
        return ka < kb || (ka == kb && a < b);
    };
    if (order_.size() != n || moved.size() * 8 > n) {
        order_.resize(n);
        for (std::size_t id = 0; id < n; ++id)
            order_[id] = id;
        std::sort(order_.begin(), order_.end(), before);
    } else if (!moved.empty()) {
        isMoved_.assign(n, 0);
        for (std::size_t id : moved)
            isMoved_[id] = 1;
        order_.erase(std::remove_if(order_.begin(), order_.end(),
                                    [&](std::size_t id) { return isMoved_[id] != 0; }),
                     order_.end());
        std::sort(moved.begin(), moved.end(), before);
        const std::size_t kept = order_.size();
        order_.insert(order_.end(), moved.begin(), moved.end());
        std::inplace_merge(order_.begin(), order_.begin() + static_cast<std::ptrdiff_t>(kept),
                           order_.end(), before);
    }
    queue_.clear();
    for (std::size_t id : order_)
        queue_.push_back(&lineById(id));
}

bool SolveGrid::testLines() {
    bool setAny = false;
    for (SolLineBase* line : queue_) {
        if (stop)
            break;
        const std::size_t id = line->isRow ? width + static_cast<std::size_t>(line->number)
                                           : static_cast<std::size_t>(line->number);
        // Nothing new from the grid and nothing left to do since the line
        // was last settled: running it again would change nothing.
        if (!gridNews_[id] && line->version() == settledAt_[id])
            continue;
        line->changed.clear();
        for (int i = 0; i < line->length; ++i) {
            const SolCell value = cells[cellIndex(*line, i)];
            if (line->cells[static_cast<std::size_t>(i)] != value)
                line->setSol(i, value, "testLines");
        }
        gridNews_[id] = 0;
        unsigned long before = 0;
        bool updated = false;
        do {
            before = line->version();
            updated = line->updateLine();
            if (updated) {
                writeToGrid(*line);
                line->changed.clear();
                setAny = true;
            }
        } while (line->prunePositions());
        settledAt_[id] = !updated && line->version() == before ? before : kUnsettled;
    }
    return setAny;
}

bool SolveGrid::testColours() {
    if (!colourPuzzle)
        return false;
    std::vector<int> table(static_cast<std::size_t>(width) * height, 0);
    for (unsigned x = 0; x < width; ++x) {
        const std::vector<int> masks = columnLines[x]->colourMasks();
        for (unsigned y = 0; y < height; ++y)
            table[x + static_cast<std::size_t>(width) * y] |= masks[y];
    }
    for (unsigned y = 0; y < height; ++y) {
        const std::vector<int> masks = rowLines[y]->colourMasks();
        for (unsigned x = 0; x < width; ++x)
            table[x + static_cast<std::size_t>(width) * y] &= masks[x];
    }
    bool removed = false;
    std::vector<int> masks;
    for (unsigned x = 0; x < width; ++x) {
        masks.assign(height, 0);
        for (unsigned y = 0; y < height; ++y)
            masks[y] = table[x + static_cast<std::size_t>(width) * y];
        removed = columnLines[x]->applyColourMasks(masks) || removed;
    }
    for (unsigned y = 0; y < height; ++y) {
        masks.assign(table.begin() + static_cast<std::ptrdiff_t>(width) * y,
                     table.begin() + static_cast<std::ptrdiff_t>(width) * (y + 1));
        removed = rowLines[y]->applyColourMasks(masks) || removed;
    }
    return removed;
}

bool SolveGrid::testVariants() {
    for (SolLineBase* line : queue_) {
        if (stop)
            break;
        const std::size_t id = line->isRow ? width + static_cast<std::size_t>(line->number)
                                           : static_cast<std::size_t>(line->number);
        // The walk gives the same answer as long as the line is unchanged.
        if (line->version() == noVariantsAt_[id])
            continue;
        if (line->checkVariants()) {
            writeToGrid(*line);
            line->changed.clear();
            return true;
        }
        noVariantsAt_[id] = line->version();
    }
    return false;
}

int SolveGrid::solve(Refreshable* refresher, bool allowTrials, bool allowEdgeTests) {
    int count = 0;
    stop = false;
    try {
        for (;;) {
            if (stop)
                break;
            if (refresher)
                refresher->refresh();
            fillQueue();
            if (testLines())
                continue;
            ++count; // line logic is stuck
            if (environment_.keys && environment_.keys->isDown(Key::Escape)) {
                stop = true;
                break;
            }
            if (testColours() || testVariants())
                continue;
            if (stop)
                break;
            if (allowEdgeTests && height > 0 && width > 0) {
                const bool edged = rowLines.back()->testEdge(rowLines, columnLines) ||
                                   columnLines.back()->testEdge(columnLines, rowLines) ||
                                   columnLines.front()->testEdge(columnLines, rowLines) ||
                                   rowLines.front()->testEdge(rowLines, columnLines);
                if (edged) {
                    count += 100;
                    continue;
                }
            }
            if (allowTrials && tryPositions(refresher)) {
                count += 1000;
                continue;
            }
            break;
        }
    } catch (const ConsistencyError& e) {
        lastMessage_ = e.what();
        if (environment_.showMessage)
            environment_.showMessage(e.what());
    }
    return stop ? -1 : count;
}

void updateSolvedMask(const SolveGrid& grid, const std::vector<std::uint8_t>& picture,
                      std::vector<bool>& mask) {
    mask.resize(picture.size());
    for (std::size_t i = 0; i < picture.size(); ++i)
        mask[i] = i < grid.cells.size() && grid.cells[i] == static_cast<SolCell>(picture[i]);
}
