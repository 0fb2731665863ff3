#include "vek2_solve.h"

#include "crossword.h"

#include <wx/app.h>
#include <wx/progdlg.h>
#include <wx/window.h>

namespace vek2 {

Vek2Solve::Vek2Solve(Crossword& crossword, wxWindow* window, SolveEnvironment environment)
    : crossword_(crossword), window_(window),
      run_(crossword.columns, crossword.rows, crossword.cells, std::move(environment)) {}

Vek2Solve::~Vek2Solve() = default;

void Vek2Solve::openProgress() {
    progress_ = std::make_unique<wxProgressDialog>(L"Идет решение", wxString(), 100, window_,
                                                   wxPD_CAN_SKIP | wxPD_ELAPSED_TIME |
                                                       wxPD_AUTO_HIDE | wxPD_APP_MODAL);
    if (window_) {
        const wxPoint corner = window_->GetScreenPosition() + window_->GetSize();
        progress_->Move(corner - progress_->GetSize() - wxSize(1, 1));
    }
}

void Vek2Solve::refresh() {
    ++refreshCount_;
    if (progress_) {
        bool skipped = false;
        progress_->Update(refreshCount_ % 100, wxString(), &skipped);
        run_.grid().stop = skipped;
    }
    run_.solvedMask(crossword_.solvedMask);
    if (window_) {
        window_->Update();
        if (refreshCount_ % 10 == 0) {
            window_->Refresh(false);
            wxYieldIfNeeded();
        }
    }
}

SolveOutcome Vek2Solve::run(bool allowTrials, bool allowEdgeTests) {
    openProgress();
    const SolveOutcome outcome = run_.run(this, allowTrials, allowEdgeTests);
    crossword_.difficulty = outcome.count;
    refresh();
    wxYieldIfNeeded();
    progress_.reset();
    return outcome;
}

SolveOutcome solveCrossword(Crossword& crossword, wxWindow* window, bool allowTrials,
                            bool allowEdgeTests, const SolveEnvironment& environment) {
    crossword.solvedShown = true;
    Vek2Solve solve(crossword, window, environment);
    crossword.solvedMask.assign(static_cast<std::size_t>(solve.grid().width) * solve.grid().height,
                                false);
    return solve.run(allowTrials, allowEdgeTests);
}

} // namespace vek2
