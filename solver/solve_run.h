#pragma once
// One solving run of a crossword from its clues, as both the editor and the
// command-line checker perform it: build the grid, solve, time it, compare the
// result with the picture and word the report. Callers add only what they show
// while it runs (a progress dialog, a repaint) through the refresher.
#include "clue_line.h"
#include "refreshable.h"
#include "solve_environment.h"
#include "solve_grid.h"
#include "solve_memory.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vek2 {

struct SolveOutcome {
    int count = 0;                      // the difficulty; -1 when stopped by the user
    bool success = false;               // the clues gave back the whole picture
    double seconds = 0;                 // solving time on the environment's clock
    std::string report;                 // the text shown at the end of the run (UTF-8)
    std::optional<std::string> message; // a consistency error that ended the run
    long long unsolvedCells = 0;        // cells the run did not find
    long long cells = 0;                // of the field
    int edgeProbesUsed = 0;             // passes an edge probe got going again
    int trialsUsed = 0;                 // passes a trial got going again

    bool stopped() const { return count == -1; }
};

class SolveRun {
public:
    // picture: the author's cells, row by row, width = columns.size(); the
    // lines and the picture must outlive the run. Clues whose solver would
    // need more than kSolveMemoryBudget build no grid: the run then solves
    // nothing and says why (refused()). Throws SolveBuildStopped when the
    // environment's stopBuilding ends the building.
    SolveRun(const std::vector<ClueLine>& columns, const std::vector<ClueLine>& rows,
             const std::vector<std::uint8_t>& picture, SolveEnvironment environment);

    // The grid under solving; refreshers read it and set its stop flag.
    SolveGrid& grid() { return grid_; }
    // Bit i set where the grid already equals the picture.
    void solvedMask(std::vector<bool>& mask) const;

    SolveOutcome run(Refreshable* refresher, bool allowTrials, bool allowEdgeTests);

    // The bytes the solver of these clues would need, and whether that is
    // beyond the budget.
    std::size_t memoryNeed() const { return need_; }
    bool refused() const { return need_ > kSolveMemoryBudget; }

private:
    const std::vector<std::uint8_t>& picture_;
    SolveEnvironment environment_;
    std::size_t need_;
    SolveGrid grid_;
};

} // namespace vek2
