#include "vek2_solve.h"

#include "clock.h"
#include "crossword.h"
#include "vek2_doc.h"

#include <wx/app.h>
#include <wx/progdlg.h>
#include <wx/window.h>

#include <algorithm>

namespace vek2 {

Vek2Solve::Vek2Solve(Vek2Doc& document, wxWindow* window, SolveEnvironment environment)
    : document_(document), window_(window), clock_(environment.clock),
      run_(document.crossword().columns(), document.crossword().rows(),
           document.crossword().cells(), std::move(environment)) {}

Vek2Solve::~Vek2Solve() = default;

void Vek2Solve::openProgress() {
    progress_ = std::make_unique<wxProgressDialog>(_(L"Идет решение"), wxString(), 100, window_,
                                                   wxPD_CAN_SKIP | wxPD_ELAPSED_TIME |
                                                       wxPD_AUTO_HIDE | wxPD_APP_MODAL);
    if (window_) {
        const wxPoint corner = window_->GetScreenPosition() + window_->GetSize();
        progress_->Move(corner - progress_->GetSize() - wxSize(1, 1));
    }
}

double Vek2Solve::now() const {
    const SteadyClock steady;
    return (clock_ ? *clock_ : static_cast<const Clock&>(steady)).now();
}

void Vek2Solve::refresh() {
    const double time = now();
    if (!progress_ && time - started_ < kProgressDelay)
        return;
    if (refreshCount_ > 0 && time - lastShown_ < kRefreshInterval)
        return;
    if (!progress_)
        openProgress();
    showProgress(time, time >= nextRepaint_);
}

void Vek2Solve::showProgress(double time, bool repaintNow) {
    ++refreshCount_;
    lastShown_ = time;
    if (progress_) {
        // Lets the toolkit handle pending events, the Skip button among them.
        bool skipped = false;
        progress_->Update(refreshCount_ % 100, wxString(), &skipped);
        run_.grid().stop = skipped;
    }
    if (!repaintNow)
        return;
    // The document tells its views, which repaint: only when a repaint is due.
    std::vector<bool> solved;
    run_.solvedMask(solved);
    document_.showSolving(std::move(solved));
    if (window_) {
        window_->Refresh(false);
        window_->Update();
        const double finished = now();
        nextRepaint_ = finished + std::max(kRefreshInterval, 10 * (finished - time));
    }
}

SolveOutcome Vek2Solve::run(bool allowTrials, bool allowEdgeTests) {
    started_ = now();
    const SolveOutcome outcome = run_.run(this, allowTrials, allowEdgeTests);
    document_.setDifficulty(outcome.count);
    showProgress(now(), true);
    wxYieldIfNeeded();
    progress_.reset();
    return outcome;
}

SolveOutcome solveCrossword(Vek2Doc& document, wxWindow* window, bool allowTrials,
                            bool allowEdgeTests, const SolveEnvironment& environment) {
    Vek2Solve solve(document, window, environment);
    document.showSolving(std::vector<bool>(
        static_cast<std::size_t>(solve.grid().width) * solve.grid().height, false));
    return solve.run(allowTrials, allowEdgeTests);
}

} // namespace vek2
