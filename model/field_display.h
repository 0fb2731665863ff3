#pragma once
// How the field is shown beside the picture itself: a solving run's progress
// over it, and the difficulty the last run counted (shown in the status
// bar). Nothing here is the picture: a
// change of it is no edit and leaves the revision as it is.
#include <vector>

namespace vek2 {

struct FieldDisplay {
    bool solvedShown = false; // cells whose solvedMask bit is clear are seen as unsolved
    std::vector<bool> solvedMask;
    int difficulty = 0;     // of the last solving run
    bool liveHatch = false; // the live verdict's ambiguous cells are hatched
};

} // namespace vek2
