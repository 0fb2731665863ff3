#pragma once
// Runs tasks 0 .. count-1 on a few worker threads, in index order as far as
// the threads allow, while the calling thread keeps polling the watch (and
// so the progress callback). Each task writes only its own result; nothing
// else is shared.
#include "watch.h"

#include <functional>

namespace vek2 {

// Returns the number of tasks started (all of them unless the watch said
// stop, after which no task is started and the running ones are awaited;
// they see the stop through quit).
std::size_t runTasks(std::size_t count, int threads, Watch& watch, std::atomic<bool>& quit,
                     const std::function<void(std::size_t)>& task);

} // namespace vek2
