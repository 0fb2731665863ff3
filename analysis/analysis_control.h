#pragma once
// How the caller watches and stops a long analysis (the uniqueness check, the
// repair search): a stop flag that any thread may set, a time limit, and a
// progress callback for a progress dialog. Nothing here knows about windows.
#include <atomic>
#include <functional>

namespace vek2 {

class Clock;

// The step an analysis is in; a stopped analysis reports the step it was in.
enum class AnalysisStage {
    lineLogic,     // the project's own line logic fixes what it can
    encoding,      // the clues become clauses for the SAT solver
    otherSolution, // looking for a picture other than the author's
    ambiguityMap,  // deciding, cell by cell, whether every solution agrees
    repairSearch,  // trying changes of the picture (repair suggestions)
    done
};

struct AnalysisProgress {
    AnalysisStage stage = AnalysisStage::lineLogic;
    long long done = 0;  // units of the stage finished: cells decided, changes tried
    long long total = 0; // units of the stage in all; 0 while not known
    int found = 0;       // repair suggestions verified so far
    double seconds = 0;  // since the analysis started
};

struct AnalysisControl {
    // Set (from any thread) to stop; the analysis returns within 0.2 s with
    // what it has established so far.
    const std::atomic<bool>* stop = nullptr;
    // Seconds (wall clock) after which the analysis stops as if asked to;
    // 0: no limit.
    double timeLimit = 0;
    // The clock's time by which the analysis stops at the latest, beside
    // timeLimit, which counts from the analysis's start; 0: none. A limit
    // that began before the analysis (the checker's for all the work on a
    // file) is given here, so that what the analysis prepares before its
    // watch starts (a copy of the lines of the largest fields: 0.1 s) counts
    // too.
    double endsAt = 0;
    // Called on the thread that runs the analysis, about every
    // progressInterval seconds while it runs; returning true asks it to stop.
    // The callback may run an event loop (a progress dialog), but must not
    // start another analysis that shares this control.
    std::function<bool(const AnalysisProgress&)> progress;
    double progressInterval = 0.1;
    // The time of the limit and of the progress calls; none: a steady clock.
    // Read at every point where the analysis may stop, mostly by the
    // analysing thread.
    const Clock* clock = nullptr;
};

} // namespace vek2
