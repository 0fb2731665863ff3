#pragma once
// One solving run shown in the window: solves the crossword from its clues
// with a progress dialog at the canvas's bottom right, shows the cells not
// found yet in the unsolved colour while it runs, and reports the outcome.
#include "refreshable.h"
#include "solve_environment.h"
#include "solve_run.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class wxProgressDialog;
class wxWindow;

namespace vek2 {

class Crossword;

class Vek2Solve : public Refreshable {
public:
    // window: the canvas, parent of the progress dialog and repainted as
    // the run goes on.
    Vek2Solve(Crossword& crossword, wxWindow* window, SolveEnvironment environment);
    ~Vek2Solve() override;

    // Shows progress, stops the run when Skip was pressed, and marks the
    // cells found so far in the solved mask.
    void refresh() override;

    // Solves and stores the difficulty in the crossword.
    SolveOutcome run(bool allowTrials, bool allowEdgeTests);

    SolveGrid& grid() { return run_.grid(); }
    wxProgressDialog* progress() const { return progress_.get(); }
    int refreshCount() const { return refreshCount_; }

    // Opens the progress dialog at the bottom right of the window; run does
    // this itself.
    void openProgress();

private:
    Crossword& crossword_;
    wxWindow* window_;
    std::unique_ptr<wxProgressDialog> progress_;
    int refreshCount_ = 0;
    SolveRun run_;
};

// The solve entry of a document: shows the solving state on the crossword,
// runs a Vek2Solve and returns its report. solvedShown stays set, so the
// caller can show the result before clearing it.
SolveOutcome solveCrossword(Crossword& crossword, wxWindow* window, bool allowTrials,
                            bool allowEdgeTests, const SolveEnvironment& environment);

} // namespace vek2
