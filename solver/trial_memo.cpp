// Trials that came out consistent, remembered with the lines they read, so
// that a later round of trials skips those whose lines are all as they were.
#include "solve_grid.h"

namespace vek2 {

bool SolveGrid::trialsRemembered() const {
    // Colour trials read every line for the colour masks.
    if (colourPuzzle || !work_.empty() || overwrites() != 0)
        return false;
    for (std::size_t id = 0; id < keys_.size(); ++id)
        if (gridNews_[id] || inWork_[id] || lineById(id).version() != noVariantsAt_[id])
            return false;
    return true;
}

int SolveGrid::queueKey(std::size_t id) const {
    // A dirty key is taken again before the trial's first pass.
    return keyDirty_[id] ? lineById(id).orderKey() : keys_[id];
}

bool SolveGrid::knownConsistent(const TrialKey& trial) const {
    const auto found = consistentTrials_.find(trial);
    if (found == consistentTrials_.end())
        return false;
    for (const LineStamp& stamp : found->second) {
        const std::size_t id = idOf(*stamp.line);
        const SolLineBase& now = lineById(id);
        if (&now != stamp.line.get() || now.version() != stamp.version ||
            settledAt_[id] != stamp.settledAt || noVariantsAt_[id] != stamp.noVariantsAt ||
            queueKey(id) != stamp.key)
            return false;
    }
    return true;
}

void SolveGrid::rememberConsistent(const TrialKey& trial, const std::vector<std::uint8_t>& read) {
    std::vector<LineStamp>& stamps = consistentTrials_[trial];
    stamps.clear();
    for (std::size_t id = 0; id < read.size(); ++id) {
        if (!read[id])
            continue;
        const std::shared_ptr<SolLineBase>& line =
            id < width ? columnLines[id] : rowLines[id - width];
        stamps.push_back(
            LineStamp{line, line->version(), settledAt_[id], noVariantsAt_[id], queueKey(id)});
    }
}

} // namespace vek2
