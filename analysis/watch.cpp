#include "watch.h"

namespace vek2 {

namespace {

std::chrono::steady_clock::duration secondsAsDuration(double seconds) {
    return std::chrono::duration_cast<std::chrono::steady_clock::duration>(
        std::chrono::duration<double>(seconds));
}

} // namespace

Watch::Watch(const AnalysisControl& control)
    : control_(control), start_(Clock::now()), nextProgress_(start_) {
    // Limits beyond a year are no limit; they would overflow the clock.
    if (control.timeLimit > 0 && control.timeLimit < 3.0e7) {
        hasDeadline_ = true;
        deadline_ = start_ + secondsAsDuration(control.timeLimit);
    }
}

bool Watch::expired() const {
    if (stopped_.load(std::memory_order_relaxed))
        return true;
    if (control_.stop && control_.stop->load(std::memory_order_relaxed)) {
        stopped_.store(true);
        return true;
    }
    if (hasDeadline_ && Clock::now() >= deadline_) {
        timedOut_.store(true);
        stopped_.store(true);
        return true;
    }
    return false;
}

bool Watch::poll() {
    if (expired())
        return true;
    if (control_.progress) {
        const Clock::time_point now = Clock::now();
        if (now >= nextProgress_) {
            nextProgress_ = now + secondsAsDuration(control_.progressInterval);
            if (control_.progress(progress()))
                stopped_.store(true);
        }
    }
    return expired();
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
    return std::chrono::duration<double>(Clock::now() - start_).count();
}

} // namespace vek2
