// Placeholder until the line solvers land: knows nothing, solves nothing.
#include "solve_grid.h"

class SolLineBase {
public:
    virtual ~SolLineBase() = default;
};

SolveGrid::SolveGrid(const std::vector<ClueLine>& columns, const std::vector<ClueLine>& rows,
                     const std::vector<std::uint8_t>& picture)
    : width(static_cast<unsigned>(columns.size())), height(static_cast<unsigned>(rows.size())) {
    cells.assign(static_cast<std::size_t>(width) * height, kUnknown);
    // A value above 1 means colour: {0, 1} leaves the flag false, {0, 2} sets it.
    for (std::uint8_t v : picture)
        colourPuzzle = colourPuzzle || v > 1;
}
// The atomic stop flag cannot be copied; it and the other unlisted members start from their
// defaults.
SolveGrid::SolveGrid(const SolveGrid& other)
    : cells(other.cells), width(other.width), height(other.height),
      colourPuzzle(other.colourPuzzle) {}
SolveGrid::~SolveGrid() = default;
int SolveGrid::solve(Refreshable* refresher, bool, bool) {
    if (refresher)
        refresher->refresh();
    // Read after the refresh, so a stop set during it returns -1.
    return stop ? -1 : 1;
}
