#pragma once
// Trials that came out consistent, with what they read of the grid, so that
// a later round of trials passes over those whose lines are all as they
// were. A trial reads only the lines it changes or puts to work (the others
// are settled and without variants, and only their unchanging keys and cells
// take part in its order and its loop check); when each of those is the very
// object it was, at the same version and with the same queue state, the
// trial runs exactly as before.
#include "line_queue.h"
#include "line_set.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace vek2 {

class ConsistentTrials {
public:
    using Key = std::pair<std::size_t, int>; // line id, start number

    void clear() { trials_.clear(); }
    // The trial came out consistent and every line it read is as it was.
    bool known(const Key& trial, const LineSet& lines, const LineQueue& queue) const;
    // The trial came out consistent, reading the lines marked in read.
    void remember(const Key& trial, const std::vector<std::uint8_t>& read, const LineSet& lines,
                  const LineQueue& queue);

private:
    struct LineStamp {
        std::shared_ptr<const SolLineBase> line; // held: a change copies it
        unsigned long version, settledAt, noVariantsAt;
        int key;
    };
    std::map<Key, std::vector<LineStamp>> trials_;
};

} // namespace vek2
