/*
 * Compares a snapshot of line versions with the one stored for each edge, and calls testEdge only
 * where they differ. A success ends the run at once and leaves that edge's snapshot as it was.
 */
#include "edge_probing.h"

#include "line_queue.h"

namespace vek2 {

void EdgeProbing::clear() {
    // An empty list never equals a snapshot, which holds at least the edge's own version, so the
    // next run tests every edge.
    for (std::vector<unsigned long>& quiet : quiet_)
        quiet.clear();
}

bool EdgeProbing::run(LineSet& lines, const SolLineBase::StopCheck& stopAsked,
                      const std::function<bool()>& stopRequested, std::size_t& changed) {
    const std::size_t width = lines.columnCount(), count = lines.size();
    // Without both columns and rows, the ids below would not name four edges.
    if (width == 0 || width == count)
        return false;
    // Columns come first: 5 columns and 4 rows give ids 8, 4, 0, 5.
    const std::size_t edges[] = {count - 1, width - 1, 0, width};
    for (std::size_t e = 0; e < 4; ++e) {
        SolLineBase& edge = lines.inPlace(edges[e]);
        versions(lines, edge, probed_);
        if (probed_ == quiet_[e])
            continue;
        const bool parallelRows = edge.isRow();
        if (edge.testEdge(parallelRows ? lines.rows() : lines.columns(),
                          parallelRows ? lines.columns() : lines.rows(), stopAsked)) {
            changed = edges[e];
            return true;
        }
        // A stopped probe also returns false, so its result proves nothing and must not be stored.
        if (!stopRequested())
            quiet_[e] = probed_;
    }
    return false;
}

void EdgeProbing::versions(const LineSet& lines, const SolLineBase& edge,
                           std::vector<unsigned long>& out) const {
    // Besides the clues of the crossing lines, which never change, a probe
    // reads the edge line and the lines next to it.
    out.assign(1, edge.version());
    const std::size_t count = edge.isRow() ? lines.rows().size() : lines.columns().size();
    const std::size_t base = edge.isRow() ? lines.columnCount() : 0;
    for (int d = 1; d <= SolLineBase::kEdgeDepth; ++d) {
        const long target = edge.number() == 0 ? d : edge.number() - d;
        // Targets outside the grid still add an entry, keeping each depth at its own index.
        out.push_back(target >= 0 && static_cast<std::size_t>(target) < count
                          ? lines[base + static_cast<std::size_t>(target)].version()
                          : LineQueue::kNever);
    }
}

} // namespace vek2
