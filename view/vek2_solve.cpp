/*
 * Runs one solve and feeds its solved cells to the window as masks. The solving loop gets this
 * object and calls refresh, which reports to the job every time but posts a mask only when the
 * interval has passed and none is waiting.
 */
#include "vek2_solve.h"

#include "clock.h"
#include "crossword.h"

namespace vek2 {

namespace {

SolveEnvironment environmentOf(const JobContext& context, const Clock* clock) {
    SolveEnvironment environment;
    environment.stop = &context.stopFlag();
    environment.clock = clock;
    return environment;
}

} // namespace

SolveClues::SolveClues(const Crossword& crossword)
    : columns(crossword.columns()), rows(crossword.rows()), picture(crossword.cells()) {}

// clues_ is declared before run_, so it already holds the moved clues when run_ is built from
// them.
Vek2Solve::Vek2Solve(SolveClues clues, JobContext& context, const Clock* clock, Show show)
    : context_(context), clock_(clock), show_(std::move(show)), clues_(std::move(clues)),
      run_(clues_.columns, clues_.rows, clues_.picture, environmentOf(context, clock)) {}

Vek2Solve::~Vek2Solve() = default;

double Vek2Solve::now() const {
    const SteadyClock steady;
    return (clock_ ? *clock_ : static_cast<const Clock&>(steady)).now();
}

void Vek2Solve::refresh() {
    context_.report(JobProgress{});
    const double time = now();
    if (refreshCount_ > 0 && time - lastShown_ < kRefreshInterval)
        return;
    if (inFlight_->load())
        return;
    lastShown_ = time;
    showCells();
}

void Vek2Solve::showCells() {
    ++refreshCount_;
    std::vector<bool> solved;
    run_.solvedMask(solved);
    // Set before posting, so the callback cannot clear it too early. The callback shares the flag
    // and copies show, so it needs nothing of this object.
    inFlight_->store(true);
    context_.post([show = show_, inFlight = inFlight_, mask = std::move(solved)]() mutable {
        inFlight->store(false);
        show(std::move(mask));
    });
}

SolveOutcome Vek2Solve::run(bool allowTrials, bool allowEdgeTests) {
    SolveOutcome outcome = run_.run(this, allowTrials, allowEdgeTests);
    // The last mask ignores both the interval and one still waiting, so the final cells are not
    // held back.
    showCells();
    return outcome;
}

} // namespace vek2
