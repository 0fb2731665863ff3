/*
 * Wraps one solve with its memory check, timing, comparison with the picture and wording. The
 * memory need is worked out first; beyond the budget the grid is built from no lines, and run()
 * returns the refusal without solving.
 */
#include "solve_run.h"

#include "clock.h"
#include "solve_report.h"

#include <cmath>

namespace vek2 {

namespace {
const std::vector<ClueLine> kNoLines;
} // namespace

// Members are initialised in the order the class declares them: grid_ must come after need_, which
// refused() reads, and after environment_, which has taken over the argument by then.
SolveRun::SolveRun(const std::vector<ClueLine>& columns, const std::vector<ClueLine>& rows,
                   const std::vector<std::uint8_t>& picture, SolveEnvironment environment)
    : picture_(picture), environment_(std::move(environment)),
      need_(solveMemoryNeed(columns, rows)),
      grid_(refused() ? kNoLines : columns, refused() ? kNoLines : rows, picture,
            environment_.stopBuilding) {
    grid_.setEnvironment(environment_);
}

void SolveRun::solvedMask(std::vector<bool>& mask) const {
    updateSolvedMask(grid_, picture_, mask);
}

SolveOutcome SolveRun::run(Refreshable* refresher, bool allowTrials, bool allowEdgeTests) {
    const SteadyClock steady;
    const Clock& clock = environment_.clock ? *environment_.clock : steady;
    SolveOutcome outcome;
    if (refused()) {
        // Said before anything is built, with the figures.
        outcome.unsolvedCells = static_cast<long long>(picture_.size());
        outcome.report = solveReportText(0, false, 0);
        outcome.message = solveMemoryRefusal(need_);
        return outcome;
    }
    const double start = clock.now();
    outcome.count = grid_.solve(refresher, allowTrials, allowEdgeTests);
    const double end = clock.now();

    std::vector<bool> mask;
    solvedMask(mask);
    // Success rests on this comparison alone, not on the count solve() returned.
    for (bool solved : mask)
        outcome.unsolvedCells += solved ? 0 : 1;
    outcome.success = outcome.unsolvedCells == 0;
    outcome.cells = static_cast<long long>(picture_.size());
    outcome.edgeProbesUsed = grid_.edgeProbesUsed();
    outcome.trialsUsed = grid_.trialsUsed();
    outcome.seconds = end - start;
    // The report counts whole seconds as a wall clock shows them.
    const auto wholeSeconds = [](double t) { return static_cast<std::int64_t>(std::floor(t)); };
    // Each time is rounded down before subtracting: from 10.9 to 12.1 the report says 2 seconds,
    // while outcome.seconds holds 1.2.
    outcome.report =
        solveReportText(outcome.count, outcome.success, wholeSeconds(end) - wholeSeconds(start));
    outcome.message = grid_.lastMessage();
    return outcome;
}

} // namespace vek2
