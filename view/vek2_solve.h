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

class Vek2Doc;

class Vek2Solve : public Refreshable {
public:
    // window: the canvas, parent of the progress dialog and repainted as
    // the run goes on.
    Vek2Solve(Vek2Doc& document, wxWindow* window, SolveEnvironment environment);
    ~Vek2Solve() override;

    // Called at every pass of the solving loop. A run that lasts longer than
    // kProgressDelay gets the progress dialog; then, at most every
    // kRefreshInterval seconds (on the environment's clock), the dialog is
    // updated and the toolkit handles pending events (Skip stops the run),
    // and the canvas shows the cells found so far. Repainting a large field
    // costs time of its own, so the canvas is repainted at most once per ten
    // times the last repaint took.
    void refresh() override;
    static constexpr double kProgressDelay = 0.3;
    static constexpr double kRefreshInterval = 0.05;

    // Solves and gives the document the difficulty.
    SolveOutcome run(bool allowTrials, bool allowEdgeTests);

    SolveGrid& grid() { return run_.grid(); }
    wxProgressDialog* progress() const { return progress_.get(); }
    // How often the progress was shown.
    int refreshCount() const { return refreshCount_; }

    // Opens the progress dialog at the bottom right of the window; a run
    // does this itself once it has lasted kProgressDelay.
    void openProgress();

private:
    double now() const;
    // Updates the dialog and, when due, the solved cells shown and the canvas.
    void showProgress(double now, bool repaintNow);

    Vek2Doc& document_;
    wxWindow* window_;
    std::unique_ptr<wxProgressDialog> progress_;
    int refreshCount_ = 0;
    const Clock* clock_; // none: a steady clock
    double started_ = 0;
    double lastShown_ = 0;
    double nextRepaint_ = 0;
    SolveRun run_;
};

// The solve entry of a document: shows the solving state on the document,
// runs a Vek2Solve and returns its report. The solving run stays shown, so
// the caller can show the result before ending it (Vek2Doc::endSolving).
SolveOutcome solveCrossword(Vek2Doc& document, wxWindow* window, bool allowTrials,
                            bool allowEdgeTests, const SolveEnvironment& environment);

} // namespace vek2
