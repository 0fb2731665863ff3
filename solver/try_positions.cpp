// Trial and error on the positions of one block: assume a start in a copy of
// the grid, propagate, and drop the start in the real grid when the copy
// runs into a contradiction.
#include "consistency_error.h"
#include "solve_grid.h"

#include <algorithm>

namespace vek2 {

namespace {
// How often the user interface hears from a long run of trials.
constexpr double kRefreshInterval = 0.1;
} // namespace

bool SolveGrid::tryPositions(Refreshable* refresher) {
    const std::size_t nC = width, nR = height;
    const std::size_t m = std::max(nC, nR);
    std::vector<std::vector<std::size_t>> buckets(m + 1);
    for (std::size_t id = 0; id < nC + nR; ++id) {
        std::size_t ambiguous = 0;
        for (const SolBlock& b : lineById(id).blocks)
            if (b.positions.size() > 1)
                ambiguous += static_cast<std::size_t>(b.positions.size());
        if (ambiguous <= m)
            buckets[ambiguous].push_back(id);
    }

    const SteadyClock steady;
    const Clock& clock = environment_.clock ? *environment_.clock : steady;
    double lastRefresh = clock.now();
    for (std::size_t i = 2; i <= m; ++i) {
        for (std::size_t id : buckets[i]) {
            for (int k = static_cast<int>(i) - 1; k >= 0; --k) {
                // Between two trials the user may stop a long run.
                if (refresher && clock.now() - lastRefresh >= kRefreshInterval) {
                    refresher->refresh();
                    lastRefresh = clock.now();
                }
                if (stop)
                    return false;
                bool refuted = false;
                {
                    SolveGrid trial(*this);
                    for (auto& line : trial.columnLines)
                        line->checkSolution = false;
                    for (auto& line : trial.rowLines)
                        line->checkSolution = false;
                    trial.lineById(id).assumePosition(k);
                    trial.touch(trial.lineById(id));
                    try {
                        long long budget = static_cast<long long>(nR * nC);
                        while (budget >= 0) {
                            trial.fillQueue();
                            if (trial.testLines() || trial.testColours() || trial.testVariants())
                                --budget;
                            else
                                break;
                        }
                    } catch (const ConsistencyError&) {
                        refuted = true;
                    }
                }
                if (!refuted)
                    continue;
                SolLineBase& line = lineById(id);
                for (SolBlock& b : line.blocks) {
                    if (b.positions.size() > 1 && b.positions.size() > k) {
                        b.setCursor(b.positions.nth(k));
                        line.noteChange();
                        touch(line);
                        b.removePos();
                        break;
                    }
                }
                return true;
            }
        }
    }
    return false;
}

} // namespace vek2
