/*
 * Folds stop flags, a deadline and the progress callback's answer into one stop mark that is never
 * cleared, so a stop holds even if its flag is reset. Both poll and expired pass the clock's time
 * to stopAt; poll also reports progress when due. Marks and counters are atomic because helper
 * threads use them during the run.
 */
#include "watch.h"

#include <algorithm>
#include <ctime>

namespace vek2 {

Watch::Watch(const AnalysisControl& control)
    : control_(control), clock_(control.clock ? *control.clock : steady_), start_(clock_.now()),
      nextProgress_(start_) {
    // Limits beyond a year are no limit.
    if (control.timeLimit > 0 && control.timeLimit < 3.0e7) {
        hasDeadline_ = true;
        deadline_ = start_ + control.timeLimit;
    }
    // endsAt is a time on the clock, timeLimit a span from the start; the earlier end wins: start
    // 100, limit 30 and endsAt 120 give 120.
    if (control.endsAt > 0) {
        deadline_ = hasDeadline_ ? std::min(deadline_, control.endsAt) : control.endsAt;
        hasDeadline_ = true;
    }
}

bool Watch::stopSeen() const {
    if (stopped_.load(std::memory_order_relaxed))
        return true;
    if ((control_.stop && control_.stop->load(std::memory_order_relaxed)) ||
        (alsoStop_ && alsoStop_->load(std::memory_order_relaxed))) {
        stopped_.store(true);
        return true;
    }
    return false;
}

bool Watch::stopAt(double now) const {
    if (stopSeen())
        return true;
    // Flags come first, so a stop already seen is not marked as a timeout.
    if (hasDeadline_ && now >= deadline_) {
        timedOut_.store(true);
        stopped_.store(true);
        return true;
    }
    return false;
}

bool Watch::expired() const {
    // The clock is read at every look, stopped or not: a test's counting
    // clock then counts the looks.
    return stopAt(clock_.now());
}

bool Watch::poll() {
    const double now = clock_.now();
    if (stopAt(now))
        return true;
    if (control_.progress && now >= nextProgress_) {
        // Counted from now, so a late poll causes one report, not a burst: interval 0.5, due 1.0,
        // polled at 3.2 gives 3.7.
        nextProgress_ = now + control_.progressInterval;
        if (control_.progress(progress()))
            stopped_.store(true);
    }
    // Asks again because the callback may have just requested a stop.
    return stopSeen();
}

void Watch::setStage(AnalysisStage stage, long long total) {
    stage_.store(stage);
    done_.store(0);
    total_.store(total);
}

AnalysisProgress Watch::progress() const {
    AnalysisProgress p;
    p.stage = stage_.load();
    p.done = done_.load();
    p.total = total_.load();
    p.found = found_.load();
    p.seconds = seconds();
    return p;
}

double Watch::seconds() const {
    return clock_.now() - start_;
}

void Watch::addHelperCpu(double seconds) {
    helperNanoseconds_.fetch_add(static_cast<long long>(seconds * 1e9));
}

double Watch::helperCpu() const {
    return static_cast<double>(helperNanoseconds_.load()) * 1e-9;
}

double threadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

} // namespace vek2
