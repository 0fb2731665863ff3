#include "solve_grid.h"

#include "consistency_error.h"
#include "sol_line.h"
#include "sol_line_mixed.h"

#include <algorithm>

namespace vek2 {

namespace {

std::shared_ptr<SolLineBase> makeLine(const ClueLine& clue, const std::vector<SolCell>& author,
                                      bool isRow, int number) {
    if (clue.mixed)
        return std::make_shared<SolLineMixed>(clue, author, isRow, number);
    return std::make_shared<SolLine>(clue, author, isRow, number);
}

constexpr unsigned long kUnsettled = ~0UL;

// What each step adds to the difficulty count: a pass in which line logic got
// stuck, an edge probe that moved on, a trial that refuted an assumption.
constexpr int kStuckPassWeight = 1;
constexpr int kEdgeProbeWeight = 100;
constexpr int kTrialWeight = 1000;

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
    // One working storage for all lines, instead of one grown to each
    // line's size and kept.
    const SolLineBase* first = width > 0    ? columnLines.front().get()
                               : height > 0 ? rowLines.front().get()
                                            : nullptr;
    for (const auto* lines : {&columnLines, &rowLines})
        for (const std::shared_ptr<SolLineBase>& line : *lines)
            if (first && line.get() != first)
                line->shareScratch(*first);
    cells.assign(static_cast<std::size_t>(width) * height, kUnknown);
    colourPuzzle =
        std::any_of(picture.begin(), picture.end(), [](std::uint8_t v) { return v > 1; });
    const std::size_t n = static_cast<std::size_t>(width) + height;
    gridNews_.assign(n, 1);
    settledAt_.assign(n, kUnsettled);
    noVariantsAt_.assign(n, kUnsettled);
    inWork_.assign(n, 1);
    inPass_.assign(n, 0);
    newsFrom_.assign(n, 0);
    newsTo_.resize(n);
    for (std::size_t id = 0; id < n; ++id)
        newsTo_[id] = (id < width ? static_cast<int>(height) : static_cast<int>(width)) - 1;
    keyDirty_.assign(n, 0);
    for (std::size_t id = 0; id < n; ++id)
        work_.push_back(id);
    pool_ = std::make_shared<LinePool>();
    pool_->spare.resize(n);
}

SolveGrid::SolveGrid(const SolveGrid& other) : SolveGrid(other, Sharing{}) {
    const std::size_t n = static_cast<std::size_t>(width) + height;
    for (std::size_t id = 0; id < n; ++id)
        own(id);
}

SolveGrid::SolveGrid(const SolveGrid& other, Sharing)
    : cells(other.cells), width(other.width), height(other.height),
      colourPuzzle(other.colourPuzzle), gridNews_(other.gridNews_), newsFrom_(other.newsFrom_),
      newsTo_(other.newsTo_), settledAt_(other.settledAt_), noVariantsAt_(other.noVariantsAt_),
      keys_(other.keys_), order_(other.order_), pos_(other.pos_), inWork_(other.inWork_),
      work_(other.work_), inPass_(other.inPass_), keyDirty_(other.keyDirty_),
      keyDirtyList_(other.keyDirtyList_), pool_(other.pool_), isCopy_(true),
      checksOff_(other.checksOff_), environment_(other.environment_) {
    // The lines are shared until they are changed (own()).
    columnLines = other.columnLines;
    rowLines = other.rowLines;
}

SolveGrid::~SolveGrid() {
    if (!isCopy_ || !pool_)
        return;
    // The lines this copy changed and nobody else holds become spares.
    const std::size_t n = static_cast<std::size_t>(width) + height;
    for (std::size_t id = 0; id < n; ++id) {
        std::shared_ptr<SolLineBase>& line = id < width ? columnLines[id] : rowLines[id - width];
        if (line.use_count() == 1)
            pool_->spare[id].push_back(std::move(line));
    }
}

SolLineBase& SolveGrid::own(std::size_t id) {
    if (readLog_)
        (*readLog_)[id] = 1;
    std::shared_ptr<SolLineBase>& line = id < width ? columnLines[id] : rowLines[id - width];
    // A trial may hold the only reference to a line of the solving grid
    // (a settled trial kept after the grid copied the line for itself); it
    // still copies it before changing it, with the self-checks off.
    if (line.use_count() > 1 || (checksOff_ && line->checkSolution)) {
        std::shared_ptr<SolLineBase> copy;
        std::vector<std::shared_ptr<SolLineBase>>& spares = pool_->spare[id];
        if (!spares.empty()) {
            copy = std::move(spares.back());
            spares.pop_back();
            copy->copyFrom(*line, !checksOff_);
        } else {
            copy = checksOff_ ? line->trialCopy() : line->clone();
        }
        line = std::move(copy);
    }
    return *line;
}

std::vector<const SolLineBase*> SolveGrid::queue() const {
    std::vector<const SolLineBase*> lines;
    for (std::size_t id : order_)
        lines.push_back(&lineById(id));
    return lines;
}

const SolLineBase& SolveGrid::lineById(std::size_t id) const {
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
        const std::size_t crossing =
            line.isRow ? static_cast<std::size_t>(i) : width + static_cast<std::size_t>(i);
        gridNews_[crossing] = 1;
        newsFrom_[crossing] = std::min(newsFrom_[crossing], line.number);
        newsTo_[crossing] = std::max(newsTo_[crossing], line.number);
        addWork(crossing);
    }
}

std::size_t SolveGrid::idOf(const SolLineBase& line) const {
    return line.isRow ? width + static_cast<std::size_t>(line.number)
                      : static_cast<std::size_t>(line.number);
}

void SolveGrid::addWork(std::size_t id) {
    if (readLog_)
        (*readLog_)[id] = 1;
    if (!inWork_[id]) {
        inWork_[id] = 1;
        work_.push_back(id);
    }
    // Later in the pass under way: it is reached in this pass.
    if (passPosition_ >= 0 && pos_[id] > static_cast<std::size_t>(passPosition_) && !inPass_[id]) {
        inPass_[id] = 1;
        pass_.push(std::make_pair(pos_[id], id));
    }
}

void SolveGrid::touch(SolLineBase& line) {
    const std::size_t id = idOf(line);
    addWork(id);
    if (!keyDirty_[id]) {
        keyDirty_[id] = 1;
        keyDirtyList_.push_back(id);
    }
}

void SolveGrid::fillQueue() {
    // Fewest remaining possibilities first; equal keys keep columns before
    // rows and lower numbers first: the order by (key, line id). Between two
    // passes few keys change, so the order is mended rather than rebuilt.
    const std::size_t n = static_cast<std::size_t>(width) + height;
    std::vector<std::size_t>& moved = movedIds_;
    moved.clear();
    const bool fresh = order_.size() != n;
    if (fresh) {
        keys_.assign(n, 0);
        for (std::size_t id = 0; id < n; ++id)
            keys_[id] = lineById(id).orderKey();
    } else {
        for (std::size_t id : keyDirtyList_) {
            const int key = lineById(id).orderKey();
            if (key != keys_[id])
                moved.push_back(id);
            keys_[id] = key;
        }
    }
    for (std::size_t id : keyDirtyList_)
        keyDirty_[id] = 0;
    keyDirtyList_.clear();
    const auto before = [&](std::size_t a, std::size_t b) {
        const unsigned ka = static_cast<unsigned>(keys_[a]), kb = static_cast<unsigned>(keys_[b]);
        return ka < kb || (ka == kb && a < b);
    };
    if (fresh) {
        order_.resize(n);
        for (std::size_t id = 0; id < n; ++id)
            order_[id] = id;
        std::sort(order_.begin(), order_.end(), before);
    } else if (moved.size() * 8 > n) {
        // Many keys moved, mostly a short way (a trial's passes): the old
        // order is nearly right, and an insertion sort costs in proportion
        // to how far the lines move, up to a limit beyond which a sort
        // costs less. Keys and ids order the lines totally: either way ends
        // in the same order.
        std::size_t steps = 0;
        const std::size_t limit = 4 * n;
        for (std::size_t k = 1; k < n && steps <= limit; ++k) {
            const std::size_t id = order_[k];
            std::size_t j = k;
            for (; j > 0 && before(id, order_[j - 1]); --j)
                order_[j] = order_[j - 1];
            order_[j] = id;
            steps += k - j;
        }
        if (steps > limit)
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
    } else if (pos_.size() == n) {
        return; // the same order as before
    }
    pos_.resize(n);
    for (std::size_t k = 0; k < n; ++k)
        pos_[order_[k]] = k;
}

bool SolveGrid::testLines() {
    // Only the lines with news from the grid or work left can change; they
    // are taken in queue order, and a line that gets news from a line before
    // it in the queue is taken later in the same pass.
    bool setAny = false;
    while (!pass_.empty())
        pass_.pop();
    for (std::size_t id : work_) {
        if (inWork_[id] && !inPass_[id]) {
            inPass_[id] = 1;
            pass_.push(std::make_pair(pos_[id], id));
        }
        inWork_[id] = 0;
    }
    work_.clear();
    while (!pass_.empty() && !stopAsked()) {
        const std::size_t id = pass_.top().second;
        passPosition_ = static_cast<long>(pass_.top().first);
        pass_.pop();
        inPass_[id] = 0;
        // Nothing new from the grid and nothing left to do since the line
        // was last settled: running it again would change nothing.
        if (!gridNews_[id] && lineById(id).version() == settledAt_[id])
            continue;
        SolLineBase* line = &own(id);
        line->changed.clear();
        // Cells outside the news are as the line last saw them.
        const std::size_t step = line->isRow ? 1 : width;
        const std::size_t first = cellIndex(*line, 0); // beyond the cells in a line of length 0
        for (int i = newsFrom_[id]; i <= newsTo_[id]; ++i) {
            const SolCell value = cells[first + static_cast<std::size_t>(i) * step];
            if (line->cells[static_cast<std::size_t>(i)] != value)
                line->setSol(i, value, "testLines");
        }
        gridNews_[id] = 0;
        newsFrom_[id] = line->length;
        newsTo_[id] = -1;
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
        const bool settled = !updated && line->version() == before;
        settledAt_[id] = settled ? before : kUnsettled;
        touch(*line);
        if (settled && !gridNews_[id]) {
            // touch() put it back to work; it has none.
            inWork_[id] = 0;
        }
    }
    passPosition_ = -1;
    // Lines left for the next pass: those stopped before, those with news
    // from a line after them, those not settled.
    while (!pass_.empty()) {
        const std::size_t id = pass_.top().second;
        pass_.pop();
        inPass_[id] = 0;
        if (!inWork_[id]) {
            inWork_[id] = 1;
            work_.push_back(id);
        }
    }
    // Keep each line once, and only those still with work.
    std::size_t kept = 0;
    for (std::size_t id : work_)
        if (inWork_[id] == 1) {
            inWork_[id] = 2;
            work_[kept++] = id;
        }
    work_.resize(kept);
    for (std::size_t id : work_)
        inWork_[id] = 1;
    return setAny;
}

bool SolveGrid::stopAsked() {
    if (!poll_)
        return stopRequested();
    Poll& poll = *poll_;
    if (poll.refresher && !stopRequested()) {
        const double now = poll.clock->now();
        if (now - poll.last >= kPollInterval) {
            poll.last = now;
            poll.refresher->refresh();
        }
    }
    return stopRequested();
}

bool SolveGrid::testColours() {
    if (!colourPuzzle)
        return false;
    std::vector<int> table(static_cast<std::size_t>(width) * height, 0);
    // A stop asked before this step came lets it finish, as it always has;
    // one asked while it runs ends it.
    const bool stoppedBefore = stopRequested();
    const auto stopNow = [&] { return !stoppedBefore && stopAsked(); };
    for (unsigned x = 0; x < width; ++x) {
        if (stopNow())
            return false;
        const std::vector<int> masks = columnLines[x]->colourMasks();
        for (unsigned y = 0; y < height; ++y)
            table[x + static_cast<std::size_t>(width) * y] |= masks[y];
    }
    for (unsigned y = 0; y < height; ++y) {
        if (stopNow())
            return false;
        const std::vector<int> masks = rowLines[y]->colourMasks();
        for (unsigned x = 0; x < width; ++x)
            table[x + static_cast<std::size_t>(width) * y] &= masks[x];
    }
    bool removed = false;
    std::vector<int> masks;
    for (unsigned x = 0; x < width && !stopNow(); ++x) {
        masks.assign(height, 0);
        for (unsigned y = 0; y < height; ++y)
            masks[y] = table[x + static_cast<std::size_t>(width) * y];
        SolLineBase& line = own(x);
        if (line.applyColourMasks(masks)) {
            removed = true;
            touch(line);
        }
    }
    for (unsigned y = 0; y < height && !stopNow(); ++y) {
        masks.assign(table.begin() + static_cast<std::ptrdiff_t>(width) * y,
                     table.begin() + static_cast<std::ptrdiff_t>(width) * (y + 1));
        SolLineBase& line = own(width + static_cast<std::size_t>(y));
        if (line.applyColourMasks(masks)) {
            removed = true;
            touch(line);
        }
    }
    return removed;
}

bool SolveGrid::testVariants() {
    const SolLineBase::StopCheck stopCheck = [this] { return stopAsked(); };
    for (std::size_t id : order_) {
        // The walk gives the same answer as long as the line is unchanged.
        // A line passed over costs nothing: only a walk is worth a look at
        // the clock.
        if (lineById(id).version() == noVariantsAt_[id])
            continue;
        if (stopAsked())
            break;
        SolLineBase& line = own(id);
        if (line.checkVariants(stopCheck)) {
            touch(line);
            writeToGrid(line);
            line.changed.clear();
            return true;
        }
        noVariantsAt_[id] = line.version();
    }
    return false;
}

int SolveGrid::solve(Refreshable* refresher, bool allowTrials, bool allowEdgeTests) {
    int count = 0;
    stop = false;
    const SteadyClock steady;
    Poll poll{this, refresher, environment_.clock ? environment_.clock : &steady, 0};
    poll.last = poll.clock->now();
    poll_ = &poll;
    // The poll lives as long as this call.
    struct Unpoll {
        SolveGrid& grid;
        ~Unpoll() { grid.poll_ = nullptr; }
    } unpoll{*this};
    settledTrials_.clear();
    for (std::vector<unsigned long>& quiet : edgeQuiet_)
        quiet.clear();
    std::vector<unsigned long> probed;
    try {
        for (;;) {
            if (stopRequested())
                break;
            if (refresher)
                refresher->refresh();
            fillQueue();
            if (testLines())
                continue;
            count += kStuckPassWeight; // line logic is stuck
            if (testColours() || testVariants())
                continue;
            if (stopRequested())
                break;
            if (allowEdgeTests && height > 0 && width > 0) {
                SolLineBase* const edges[] = {rowLines.back().get(), columnLines.back().get(),
                                              columnLines.front().get(), rowLines.front().get()};
                bool edged = false;
                for (std::size_t e = 0; e < 4 && !edged; ++e) {
                    SolLineBase* const edge = edges[e];
                    // A probe that found nothing finds nothing again while
                    // the lines it reads stay as they were.
                    edgeProbeVersions(*edge, probed);
                    if (probed == edgeQuiet_[e])
                        continue;
                    const bool parallelRows = edge->isRow;
                    if (edge->testEdge(parallelRows ? rowLines : columnLines,
                                       parallelRows ? columnLines : rowLines,
                                       [this] { return stopAsked(); })) {
                        touch(*edge);
                        edged = true;
                    } else if (!stopRequested()) {
                        edgeQuiet_[e] = probed;
                    }
                }
                if (edged) {
                    // A probe's removals may lie within what a settled
                    // trial allows.
                    settledTrials_.clear();
                    count += kEdgeProbeWeight;
                    continue;
                }
            }
            if (allowTrials && tryPositions(refresher)) {
                count += kTrialWeight;
                continue;
            }
            break;
        }
    } catch (const ConsistencyError& e) {
        lastMessage_ = e.what();
    }
    return stopRequested() ? -1 : count;
}

void SolveGrid::edgeProbeVersions(const SolLineBase& edge, std::vector<unsigned long>& out) const {
    // Besides the clues of the crossing lines, which never change, a probe
    // reads the edge line and the lines next to it.
    out.assign(1, edge.version());
    const std::size_t count = edge.isRow ? height : width;
    const std::size_t base = edge.isRow ? width : 0;
    for (int d = 1; d <= SolLineBase::kEdgeDepth; ++d) {
        const long target = edge.number == 0 ? d : edge.number - d;
        out.push_back(target >= 0 && static_cast<std::size_t>(target) < count
                          ? lineById(base + static_cast<std::size_t>(target)).version()
                          : kUnsettled);
    }
}

void updateSolvedMask(const SolveGrid& grid, const std::vector<std::uint8_t>& picture,
                      std::vector<bool>& mask) {
    mask.resize(picture.size());
    for (std::size_t i = 0; i < picture.size(); ++i)
        mask[i] = i < grid.cells.size() && grid.cells[i] == static_cast<SolCell>(picture[i]);
}

} // namespace vek2
