#pragma once
// The running side of AnalysisControl: one per analysis. The thread that runs
// the analysis polls it, which also calls the progress callback when due;
// worker threads and the SAT solver's terminate callback only ask whether
// the analysis has to stop.
#include "analysis_control.h"

#include <atomic>
#include <chrono>

namespace vek2 {

class Watch {
public:
    explicit Watch(const AnalysisControl& control);
    Watch(const Watch&) = delete;
    Watch& operator=(const Watch&) = delete;

    // Analysing thread only: true once the analysis has to stop; calls the
    // progress callback when it is due (and then, when it answers true,
    // stops).
    bool poll();
    // Any thread: true once the stop flag, the time limit or an earlier poll
    // said stop.
    bool expired() const;
    bool timedOut() const { return timedOut_.load(); }

    void setStage(AnalysisStage stage, long long total = 0);
    AnalysisStage stage() const { return stage_.load(); }
    void setDone(long long done) { done_.store(done); }
    void addDone(long long n) { done_.fetch_add(n); }
    void setFound(int found) { found_.store(found); }
    AnalysisProgress progress() const;
    double seconds() const;

private:
    using Clock = std::chrono::steady_clock;
    const AnalysisControl& control_;
    Clock::time_point start_;
    Clock::time_point deadline_;
    bool hasDeadline_ = false;
    Clock::time_point nextProgress_;
    mutable std::atomic<bool> stopped_{false};
    mutable std::atomic<bool> timedOut_{false};
    std::atomic<AnalysisStage> stage_{AnalysisStage::lineLogic};
    std::atomic<long long> done_{0};
    std::atomic<long long> total_{0};
    std::atomic<int> found_{0};
};

} // namespace vek2
