/*
 * Tells whether a trial found consistent would run the same again. remember stamps each line
 * marked as read with its version and queue state, and known compares those stamps with the
 * present, failing at the first difference.
 */
#include "consistent_trials.h"

namespace vek2 {

bool ConsistentTrials::known(const Key& trial, const LineSet& lines, const LineQueue& queue) const {
    const auto found = trials_.find(trial);
    if (found == trials_.end())
        return false;
    for (const LineStamp& stamp : found->second) {
        const std::size_t id = lines.idOf(*stamp.line);
        const SolLineBase& now = lines[id];
        // The stamp shares ownership of its line, so the old object stays alive and no new line
        // can appear at its address.
        if (&now != stamp.line.get() || now.version() != stamp.version ||
            queue.settledVersion(id) != stamp.settledAt ||
            queue.noVariantsVersion(id) != stamp.noVariantsAt ||
            queue.nextKey(id, lines) != stamp.key)
            return false;
    }
    return true;
}

void ConsistentTrials::remember(const Key& trial, const std::vector<std::uint8_t>& read,
                                const LineSet& lines, const LineQueue& queue) {
    std::vector<LineStamp>& stamps = trials_[trial];
    stamps.clear();
    for (std::size_t id = 0; id < read.size(); ++id) {
        if (!read[id])
            continue;
        const std::shared_ptr<SolLineBase>& line = lines.held(id);
        stamps.push_back(LineStamp{line, line->version(), queue.settledVersion(id),
                                   queue.noVariantsVersion(id), queue.nextKey(id, lines)});
    }
}

} // namespace vek2
