#pragma once
// What a solving run asks of its surroundings, so that the window, the
// checker and the tests each answer in their own way. The run knows no
// keyboard and shows nothing: whoever watches it sets the stop flag, and an
// error that ended it comes back with the outcome.
#include "clock.h"

#include <atomic>

namespace vek2 {

struct SolveEnvironment {
    // Set (from any thread) to stop the run at the next point the loops look
    // at it; none: only the grid's own flag stops it.
    const std::atomic<bool>* stop = nullptr;
    // Paces the refreshes between trials; none: a steady clock.
    const Clock* clock = nullptr;
};

} // namespace vek2
