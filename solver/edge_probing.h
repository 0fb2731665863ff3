#pragma once
// The edge probe as a step of the solving run: the four edge lines (last
// row, last column, first column, first row) are probed in turn until one
// loses a start. A probe that found nothing finds nothing again while the
// lines it reads stay as they were, so each edge remembers their versions.
#include "line_set.h"

#include <cstddef>
#include <functional>
#include <vector>

namespace vek2 {

class EdgeProbing {
public:
    // Forgets what the probes found (a new solving run).
    void clear();
    // Probes the edges of lines, whose edge lines change in place; true when
    // one lost a start, whose id is then in changed. stopAsked polls between
    // two starts; stopRequested only asks.
    bool run(LineSet& lines, const SolLineBase::StopCheck& stopAsked,
             const std::function<bool()>& stopRequested, std::size_t& changed);

private:
    // The versions of the lines a probe of edge reads.
    void versions(const LineSet& lines, const SolLineBase& edge,
                  std::vector<unsigned long>& out) const;
    // Per edge, the versions of the lines it reads when it last found nothing.
    std::vector<unsigned long> quiet_[4];
    std::vector<unsigned long> probed_;
};

} // namespace vek2
