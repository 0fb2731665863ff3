/*
 * Keeps what one more known cell makes a line decide, in a flat table with one slot for each line,
 * position and value. A slot refers to a stretch of one shared list, and its answer counts only
 * while the version stored with it equals the one asked for.
 */
#include "line_implications.h"

namespace vek2 {

namespace {
// About 100 MB of kept cells at the most; beyond, everything is forgotten
// at once.
constexpr std::size_t kMostCellsKept = std::size_t{12} << 20;
} // namespace

LineImplications::LineImplications(const std::vector<int>& lengths, int values)
    : values_(static_cast<std::size_t>(values)) {
    first_.reserve(lengths.size());
    for (int length : lengths) {
        first_.push_back(slots_);
        // Lengths 5 and 3 with three values give first slots 0 and 15 of 24; value 1 at position 2
        // of the second line is slot 15 + 2 * 3 + 1 = 22.
        slots_ += static_cast<std::size_t>(length) * values_;
    }
    kept_ = slots_ * sizeof(Entry) <= kMostBytes;
}

bool LineImplications::find(std::size_t id, int at, SolCell value, unsigned long version,
                            Implication& found) const {
    if (entries_.empty() || !holds(value))
        return false;
    const Entry& entry = entries_[slot(id, at, value)];
    if (entry.version != version)
        return false;
    found.contradiction = entry.contradiction;
    // These pointers reach into decided_, so they hold only until the next keep, which may move or
    // clear it.
    found.begin = decided_.data() + entry.from;
    found.end = found.begin + entry.count;
    return true;
}

void LineImplications::keep(std::size_t id, int at, SolCell value, unsigned long version,
                            bool contradiction, const std::vector<Decided>& decided) {
    if (!holds(value))
        return;
    if (entries_.empty())
        entries_.resize(slots_);
    if (decided_.size() + decided.size() > kMostCellsKept) {
        // The slots must be voided along with the list, or their old offsets would lead to other
        // cells; ~0UL therefore must not be a real version.
        for (Entry& entry : entries_)
            entry.version = ~0UL;
        decided_.clear();
    }
    Entry& entry = entries_[slot(id, at, value)];
    entry.version = version;
    entry.contradiction = contradiction;
    entry.from = static_cast<std::uint32_t>(decided_.size());
    entry.count = static_cast<std::uint32_t>(decided.size());
    decided_.insert(decided_.end(), decided.begin(), decided.end());
}

} // namespace vek2
