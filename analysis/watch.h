#pragma once
// The running side of AnalysisControl: one per analysis. The thread that runs
// the analysis polls it, which also calls the progress callback when due;
// worker threads and the SAT solver's terminate callback only ask whether
// the analysis has to stop.
#include "analysis_control.h"
#include "clock.h"

#include <atomic>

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
    // True once the stop flag, the time limit or an earlier poll said stop.
    // Both read the clock every time (the clock must allow the threads that
    // call them).
    bool expired() const;
    // Any thread: true once an earlier poll or expired() said stop, or the
    // stop flag is set (the clock is not read).
    bool stopSeen() const;
    bool timedOut() const { return timedOut_.load(); }
    // From now on, this flag stops the analysis too (a stop of one stage).
    void alsoStopOn(const std::atomic<bool>* flag) { alsoStop_ = flag; }

    void setStage(AnalysisStage stage, long long total = 0);
    AnalysisStage stage() const { return stage_.load(); }
    void setDone(long long done) { done_.store(done); }
    void addDone(long long n) { done_.fetch_add(n); }
    void setFound(int found) { found_.store(found); }
    AnalysisProgress progress() const;
    double seconds() const;

    // Processor time of threads the analysis started (any thread may add).
    void addHelperCpu(double seconds);
    double helperCpu() const;

private:
    // True, marking the time limit, once a stop or the deadline is due at `now`.
    bool stopAt(double now) const;
    SteadyClock steady_;
    const AnalysisControl& control_;
    const Clock& clock_;
    const std::atomic<bool>* alsoStop_ = nullptr;
    double start_;
    double deadline_ = 0;
    bool hasDeadline_ = false;
    double nextProgress_;
    mutable std::atomic<bool> stopped_{false};
    mutable std::atomic<bool> timedOut_{false};
    std::atomic<AnalysisStage> stage_{AnalysisStage::lineLogic};
    std::atomic<long long> done_{0};
    std::atomic<long long> total_{0};
    std::atomic<int> found_{0};
    std::atomic<long long> helperNanoseconds_{0};
};

// Processor time of the calling thread, in seconds.
double threadCpuSeconds();

} // namespace vek2
