#include "vek2_solve.h"

#include "crossword.h"
#include "solve_report.h"

#include <wx/app.h>
#include <wx/progdlg.h>
#include <wx/window.h>

#include <algorithm>
#include <cmath>

namespace vek2 {

Vek2Solve::Vek2Solve(Crossword& crossword, wxWindow* window, SolveEnvironment environment)
    : crossword_(crossword), picture_(crossword.cells), solvedMask_(crossword.solvedMask),
      window_(window), environment_(std::move(environment)),
      grid_(crossword.columns, crossword.rows, crossword.cells) {
    grid_.setEnvironment(environment_);
}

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
        grid_.stop = skipped;
    }
    const std::size_t n = std::min({picture_.size(), grid_.cells.size(), solvedMask_.size()});
    for (std::size_t i = 0; i < n; ++i)
        solvedMask_[i] = static_cast<int>(picture_[i]) == static_cast<int>(grid_.cells[i]);
    if (window_) {
        window_->Update();
        if (refreshCount_ % 10 == 0) {
            window_->Refresh(false);
            wxYieldIfNeeded();
        }
    }
}

std::string Vek2Solve::run(bool allowTrials, bool allowEdgeTests, bool& success) {
    openProgress();
    const SteadyClock steady;
    const Clock& clock = environment_.clock ? *environment_.clock : steady;
    const auto wholeSeconds = [&clock] {
        return static_cast<std::int64_t>(std::floor(clock.now()));
    };
    const std::int64_t started = wholeSeconds();
    const int count = grid_.solve(this, allowTrials, allowEdgeTests);
    crossword_.difficulty = count;
    const std::int64_t finished = wholeSeconds();

    refresh();
    wxYieldIfNeeded();
    progress_.reset();

    success = std::all_of(solvedMask_.begin(), solvedMask_.end(), [](bool b) { return b; });
    return solveReportText(count, success, finished - started);
}

SolveOutcome solveCrossword(Crossword& crossword, wxWindow* window, bool allowTrials,
                            bool allowEdgeTests, const SolveEnvironment& environment) {
    crossword.solvedShown = true;
    SolveOutcome outcome;
    Vek2Solve solve(crossword, window, environment);
    crossword.solvedMask.assign(static_cast<std::size_t>(solve.grid().width) * solve.grid().height,
                                false);
    outcome.report = solve.run(allowTrials, allowEdgeTests, outcome.success);
    return outcome;
}

} // namespace vek2
