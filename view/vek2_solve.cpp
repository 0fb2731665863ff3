#include "vek2_solve.h"

#include "clock.h"
#include "crossword.h"
#include "long_run.h"
#include "vek2_doc.h"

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

Vek2Solve::Vek2Solve(Vek2Doc& document, LongRun& run, const RunWindow& window)
    : document_(document), longRun_(run), canvas_(window.canvas), clock_(window.clock),
      run_(document.crossword().columns(), document.crossword().rows(),
           document.crossword().cells(), environmentOf(run, window)) {}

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
    if (!repaintNow)
        return;
    // The document tells its views, which repaint: only when a repaint is due.
    std::vector<bool> solved;
    run_.solvedMask(solved);
    document_.showSolving(std::move(solved));
    if (canvas_) {
        canvas_->Refresh(false);
        canvas_->Update();
        const double finished = now();
        nextRepaint_ = finished + std::max(kRefreshInterval, 10 * (finished - time));
    }
}

SolveOutcome Vek2Solve::run(bool allowTrials, bool allowEdgeTests) {
    const SolveOutcome outcome = run_.run(this, allowTrials, allowEdgeTests);
    document_.setDifficulty(outcome.count);
    showProgress(now(), false, true);
    longRun_.close();
    return outcome;
}

SolveOutcome solveCrossword(Vek2Doc& document, LongRun& run, const RunWindow& window,
                            bool allowTrials, bool allowEdgeTests) {
    Vek2Solve solve(document, run, window);
    document.showSolving(std::vector<bool>(
        static_cast<std::size_t>(solve.grid().width()) * solve.grid().height(), false));
    return solve.run(allowTrials, allowEdgeTests);
}

} // namespace vek2
