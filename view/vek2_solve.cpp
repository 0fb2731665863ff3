#include "vek2_solve.h"

#include "clock.h"
#include "crossword.h"
#include "long_run.h"

#include <wx/window.h>

#include <algorithm>

namespace vek2 {

namespace {

SolveEnvironment environmentOf(const LongRun& run, const RunWindow& window) {
    SolveEnvironment environment;
    environment.stop = &run.stopFlag();
    environment.clock = window.clock;
    return environment;
}

} // namespace

Vek2Solve::Vek2Solve(Crossword& crossword, LongRun& run, const RunWindow& window)
    : crossword_(crossword), longRun_(run), canvas_(window.canvas), clock_(window.clock),
      run_(crossword.columns, crossword.rows, crossword.cells, environmentOf(run, window)) {}

Vek2Solve::~Vek2Solve() = default;

double Vek2Solve::now() const {
    const SteadyClock steady;
    return (clock_ ? *clock_ : static_cast<const Clock&>(steady)).now();
}

void Vek2Solve::refresh() {
    if (longRun_.poll())
        return;
    if (!longRun_.dialog() && !longRun_.delayPassed())
        return;
    const double time = now();
    if (refreshCount_ > 0 && time - lastShown_ < kRefreshInterval)
        return;
    showProgress(time, true, time >= nextRepaint_);
}

void Vek2Solve::showProgress(double time, bool report, bool repaintNow) {
    ++refreshCount_;
    lastShown_ = time;
    if (report)
        longRun_.report(RunStatus{});
    run_.solvedMask(crossword_.solvedMask);
    if (canvas_ && repaintNow) {
        canvas_->Refresh(false);
        canvas_->Update();
        const double finished = now();
        nextRepaint_ = finished + std::max(kRefreshInterval, 10 * (finished - time));
    }
}

SolveOutcome Vek2Solve::run(bool allowTrials, bool allowEdgeTests) {
    const SolveOutcome outcome = run_.run(this, allowTrials, allowEdgeTests);
    showProgress(now(), false, true);
    longRun_.close();
    return outcome;
}

SolveOutcome solveCrossword(Crossword& crossword, LongRun& run, const RunWindow& window,
                            bool allowTrials, bool allowEdgeTests) {
    crossword.solvedShown = true;
    Vek2Solve solve(crossword, run, window);
    crossword.solvedMask.assign(static_cast<std::size_t>(solve.grid().width) * solve.grid().height,
                                false);
    return solve.run(allowTrials, allowEdgeTests);
}

} // namespace vek2
