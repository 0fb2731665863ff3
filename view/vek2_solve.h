#pragma once
// One solving run shown in the window: solves the crossword from its clues
// under a LongRun (the progress dialog at the canvas's bottom right, Skip,
// Escape), shows the cells not found yet in the unsolved colour while it
// runs, and returns the outcome.
#include "refreshable.h"
#include "solve_run.h"

class wxWindow;

namespace vek2 {

class LongRun;
class Vek2Doc;
struct RunWindow;

class Vek2Solve : public Refreshable {
public:
    // run: shows the progress and holds the stop flag the grid polls;
    // window: the canvas repainted as the run goes on and the clock that
    // paces it.
    Vek2Solve(Vek2Doc& document, LongRun& run, const RunWindow& window);
    ~Vek2Solve() override;

    // Called at every pass of the solving loop: looks at the keyboard, and
    // once the run's progress delay has passed, at most every
    // kRefreshInterval seconds (on the window's clock), reports to the run
    // (the dialog handles pending events; Skip stops the run) and shows the
    // cells found so far. Repainting a large field costs time of its own, so
    // the canvas is repainted at most once per ten times the last repaint
    // took.
    void refresh() override;
    static constexpr double kRefreshInterval = 0.05;

    // Solves and gives the document the difficulty.
    SolveOutcome run(bool allowTrials, bool allowEdgeTests);

    SolveGrid& grid() { return run_.grid(); }
    // How often the progress was shown.
    int refreshCount() const { return refreshCount_; }

private:
    double now() const;
    // Reports to the run (when asked) and, when due, hands the document the
    // cells found so far and repaints the canvas.
    void showProgress(double now, bool report, bool repaintNow);

    Vek2Doc& document_;
    LongRun& longRun_;
    wxWindow* canvas_;
    const Clock* clock_; // none: a steady clock
    int refreshCount_ = 0;
    double lastShown_ = 0;
    double nextRepaint_ = 0;
    SolveRun run_;
};

// The solve entry of a document: shows the solving state on the document
// and runs a Vek2Solve under run. The solving run stays shown, so the caller
// can show the result before ending it (Vek2Doc::endSolving).
SolveOutcome solveCrossword(Vek2Doc& document, LongRun& run, const RunWindow& window,
                            bool allowTrials, bool allowEdgeTests);

} // namespace vek2
