#pragma once
// What a solving run asks of its surroundings, so that the window, the
// checker and the tests each answer in their own way. The run knows no
// keyboard and shows nothing: whoever watches it sets the stop flag, and an
// error that ended it comes back with the outcome.
#include "clock.h"

#include <atomic>
#include <functional>
#include <stdexcept>

namespace vek2 {

struct SolveEnvironment {
    // Set (from any thread) to stop the run at the next point the loops look
    // at it; none: only the grid's own flag stops it.
    const std::atomic<bool>* stop = nullptr;
    // Paces the refreshes between trials; none: a steady clock.
    const Clock* clock = nullptr;
    // Asked now and then while the run's lines are built, which takes a
    // while on the largest fields (4096 x 4096: a quarter of a second); true
    // ends the building with SolveBuildStopped. None: built whole.
    std::function<bool()> stopBuilding;
};

// The run was not built: stopBuilding said so.
class SolveBuildStopped : public std::runtime_error {
public:
    SolveBuildStopped() : std::runtime_error("solving run not built: stopped") {}
};

} // namespace vek2
