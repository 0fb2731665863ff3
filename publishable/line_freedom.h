#pragma once
// How free the lines still are where line logic stopped: per line, the
// binary logarithm of the number of ways its blocks can lie among the cells
// known so far. It is 0 for a line logic has settled and falls with every
// cell fixed, also where the cells left open stay as many, so a search can
// tell a change that tightens a stuck region from one that does nothing.
#include "clue_line.h"
#include "sol_cell.h"

#include <vector>

namespace vek2 {

// cells: the solver's values of the line's cells (kUnknown where open).
// Lines with unordered or hidden numbers count each open cell as one bit.
double lineFreedom(const ClueLine& line, const std::vector<SolCell>& cells);

// The sum over every column and row of a field's known cells (width x
// height, cell (x, y) at x + width * y).
double fieldFreedom(const std::vector<ClueLine>& columns, const std::vector<ClueLine>& rows,
                    const std::vector<SolCell>& cells);

} // namespace vek2
