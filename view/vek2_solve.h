#pragma once
// One solving run for the window, as the work of a job: solves the clues of
// a copy of the crossword on the job's thread and, every kRefreshInterval
// seconds, hands the cells found so far to the window (show), which paints
// them while the run goes on. A mask still on its way holds the next one
// back, so a slow repaint of a large field never piles masks up.
#include "job_runner.h"
#include "refreshable.h"
#include "solve_run.h"

#include <atomic>
#include <functional>
#include <memory>
#include <vector>

namespace vek2 {

class Clock;
class Crossword;

// What a run solves: copied on the window's thread, so that the run never
// reads the document's crossword while the window shows it.
struct SolveClues {
    explicit SolveClues(const Crossword& crossword);
    std::vector<ClueLine> columns;
    std::vector<ClueLine> rows;
    std::vector<std::uint8_t> picture;
};

class Vek2Solve : public Refreshable {
public:
    using Show = std::function<void(std::vector<bool> solvedMask)>;
    static constexpr double kRefreshInterval = 0.05;

    Vek2Solve(SolveClues clues, JobContext& context, const Clock* clock, Show show);
    ~Vek2Solve() override;

    // Called at every pass of the solving loop (the job's thread).
    void refresh() override;
    // Solves; the cells found at the end are shown too.
    SolveOutcome run(bool allowTrials, bool allowEdgeTests);

    // How often cells were handed to the window.
    int refreshCount() const { return refreshCount_; }

private:
    double now() const;
    void showCells();

    JobContext& context_;
    const Clock* clock_; // none: a steady clock
    Show show_;
    SolveClues clues_;
    int refreshCount_ = 0;
    double lastShown_ = 0;
    // A mask handed to the window and not shown yet.
    std::shared_ptr<std::atomic<bool>> inFlight_ = std::make_shared<std::atomic<bool>>(false);
    SolveRun run_;
};

} // namespace vek2
