/*
 * Builds one solver per column and row and lets copies of the set share them by pointer.
 * Construction makes the lines from clues and picture, then joins their working storage and opens
 * a pool of spares. In a sharing copy, own() leads to copyForChange, which swaps a private line
 * into the slot while other holders keep the old one. The copy's destructor feeds the pool that
 * later calls draw from.
 */
#include "line_set.h"
#include "solve_environment.h"

#include "sol_line.h"
#include "sol_line_mixed.h"

namespace vek2 {

namespace {

std::shared_ptr<SolLineBase> makeLine(const ClueLine& clue, const std::vector<SolCell>& author,
                                      bool isRow, int number) {
    if (clue.mixed)
        return std::make_shared<SolLineMixed>(clue, author, isRow, number);
    return std::make_shared<SolLine>(clue, author, isRow, number);
}

} // namespace

LineSet::LineSet(const std::vector<ClueLine>& columns, const std::vector<ClueLine>& rows,
                 const std::vector<std::uint8_t>& picture,
                 const std::function<bool()>& stopBuilding) {
    const std::size_t width = columns.size(), height = rows.size();
    constexpr std::size_t kLinesBetweenStops = 64;
    // The count restarts for the rows: with 130 columns it asks before columns 0, 64 and 128, then
    // again before row 0.
    const auto stopNow = [&](std::size_t built) {
        if (stopBuilding && built % kLinesBetweenStops == 0 && stopBuilding())
            throw SolveBuildStopped();
    };
    // Row by row: at width 5, cell (2, 3) is index 17. Cells past the end of a short picture count
    // as empty.
    const auto pictureAt = [&](std::size_t x, std::size_t y) -> SolCell {
        const std::size_t i = x + width * y;
        return i < picture.size() ? static_cast<SolCell>(picture[i]) : kEmpty;
    };
    for (std::size_t x = 0; x < width; ++x) {
        stopNow(x);
        std::vector<SolCell> author(height);
        for (std::size_t y = 0; y < height; ++y)
            author[y] = pictureAt(x, y);
        columns_.push_back(makeLine(columns[x], author, false, static_cast<int>(x)));
    }
    for (std::size_t y = 0; y < height; ++y) {
        stopNow(y);
        std::vector<SolCell> author(width);
        for (std::size_t x = 0; x < width; ++x)
            author[x] = pictureAt(x, y);
        rows_.push_back(makeLine(rows[y], author, true, static_cast<int>(y)));
    }
    // One working storage for all lines, instead of one grown to each
    // line's size and kept.
    const SolLineBase* first = width > 0    ? columns_.front().get()
                               : height > 0 ? rows_.front().get()
                                            : nullptr;
    for (const auto* lines : {&columns_, &rows_})
        for (const std::shared_ptr<SolLineBase>& line : *lines)
            if (first && line.get() != first)
                line->shareScratch(*first);
    pool_ = std::make_shared<Pool>();
    // One list per line id, so a spare is only refilled from a line of its own slot.
    pool_->spare.resize(size());
}

LineSet::LineSet(const LineSet& other, Sharing)
    : columns_(other.columns_), rows_(other.rows_), pool_(other.pool_), isCopy_(true),
      checksOff_(other.checksOff_) {}

LineSet::~LineSet() {
    if (!isCopy_ || !pool_)
        return;
    // The lines this copy changed and nobody else holds become spares.
    for (std::size_t id = 0; id < size(); ++id) {
        std::shared_ptr<SolLineBase>& line = slot(id);
        // A count of one means no other set or record holds the line; a shared one is merely
        // released.
        if (line.use_count() == 1)
            pool_->spare[id].push_back(std::move(line));
    }
}

SolLineBase& LineSet::copyForChange(std::size_t id) {
    std::shared_ptr<SolLineBase>& line = slot(id);
    std::shared_ptr<SolLineBase> copy;
    std::vector<std::shared_ptr<SolLineBase>>& spares = pool_->spare[id];
    if (!spares.empty()) {
        copy = std::move(spares.back());
        spares.pop_back();
        copy->copyFrom(*line, !checksOff_);
    } else {
        copy = checksOff_ ? line->trialCopy() : line->clone();
    }
    // The old line is let go only after it was copied from; references taken to it earlier don't
    // follow the slot.
    line = std::move(copy);
    return *line;
}

// A shared line counts in each set holding it.
unsigned long LineSet::overwrites() const {
    unsigned long total = 0;
    for (const auto& line : columns_)
        total += line->overwrites();
    for (const auto& line : rows_)
        total += line->overwrites();
    return total;
}

} // namespace vek2
