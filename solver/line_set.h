#pragma once
// The line solvers of one grid, one per column and one per row, numbered
// columns first. A trial's set shares every line with the set it was copied
// from until it changes it; the lines it changed go back to a pool of spares
// shared by the run, since filling an old copy costs less than a new one.
#include "clue_line.h"
#include "sol_line_base.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

namespace vek2 {

class LineSet {
public:
    LineSet() = default;
    // author: the picture's cells, row by row, width = columns.size().
    // stopBuilding, when given, is asked every few lines; true throws
    // SolveBuildStopped.
    LineSet(const std::vector<ClueLine>& columns, const std::vector<ClueLine>& rows,
            const std::vector<std::uint8_t>& author,
            const std::function<bool()>& stopBuilding = {});
    // Shares every line with other.
    struct Sharing {};
    LineSet(const LineSet& other, Sharing);
    LineSet(const LineSet&) = delete;
    LineSet& operator=(const LineSet&) = delete;
    // A copy that shared lines gives those it alone holds to the spares.
    ~LineSet();

    std::size_t size() const { return columns_.size() + rows_.size(); }
    std::size_t columnCount() const { return columns_.size(); }
    const SolLineBase& operator[](std::size_t id) const { return *slot(id); }
    const SolLineBase::Lines& columns() const { return columns_; }
    const SolLineBase::Lines& rows() const { return rows_; }
    std::size_t idOf(const SolLineBase& line) const {
        return line.isRow() ? columns_.size() + static_cast<std::size_t>(line.number())
                            : static_cast<std::size_t>(line.number());
    }
    // The line as held, for a record that must see whether it is the very
    // object it was.
    const std::shared_ptr<SolLineBase>& held(std::size_t id) const { return slot(id); }

    // The line for changing: a line shared with another set (or kept by a
    // trial) is copied first, without the self-checks in a trial's set.
    SolLineBase& own(std::size_t id) {
        std::shared_ptr<SolLineBase>& line = slot(id);
        // A trial may hold the only reference to a line of the solving grid
        // (a settled trial kept after the grid copied the line for itself);
        // it still copies it before changing it, with the self-checks off.
        if (line.use_count() > 1 || (checksOff_ && line->checksSolution()))
            return copyForChange(id);
        return *line;
    }
    // The line for changing where it is, shared or not.
    SolLineBase& inPlace(std::size_t id) { return *slot(id); }

    // From now on lines copied for changing have no self-checks (a trial).
    void dropChecks() { checksOff_ = true; }
    bool checksOff() const { return checksOff_; }
    // Known cells written over with another value, in all lines.
    unsigned long overwrites() const;
    // Whether this set still shares line id with other.
    bool shares(const LineSet& other, std::size_t id) const {
        return slot(id).get() == other.slot(id).get();
    }

private:
    struct Pool {
        std::vector<std::vector<std::shared_ptr<SolLineBase>>> spare; // by line id
    };
    SolLineBase& copyForChange(std::size_t id);
    const std::shared_ptr<SolLineBase>& slot(std::size_t id) const {
        return id < columns_.size() ? columns_[id] : rows_[id - columns_.size()];
    }
    std::shared_ptr<SolLineBase>& slot(std::size_t id) {
        return id < columns_.size() ? columns_[id] : rows_[id - columns_.size()];
    }

    SolLineBase::Lines columns_;
    SolLineBase::Lines rows_;
    std::shared_ptr<Pool> pool_;
    bool isCopy_ = false;
    bool checksOff_ = false;
};

} // namespace vek2
