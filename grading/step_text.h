#pragma once
// The sentences that say why a step decides its cells, in the interface
// language. Lines, cells and numbers are counted from 1, a cell named
// "(column, row)".
#include "clue_line.h"
#include "rung.h"
#include "sol_cell.h"
#include "sol_line_base.h"

#include <string>
#include <vector>

namespace vek2 {

// A step of the first three rungs: positions (along the line, ascending)
// and values of the cells decided, read with the line's blocks as the step
// left them.
std::string lineStepText(Rung rung, const SolLineBase& line, const ClueLine& clue,
                         const std::vector<int>& positions, const std::vector<SolCell>& values,
                         bool colourPuzzle);

// A cell whose other values ran into a contradiction in the line named,
// after so many rounds of the chain.
std::string probeStepText(Rung rung, int x, int y, SolCell value, bool row, int line, int rounds,
                          bool colourPuzzle);
// The same when a row and a column decided the cell (column, row) where
// they cross differently.
std::string conflictStepText(Rung rung, int x, int y, SolCell value, int column, int row,
                             int rounds, bool colourPuzzle);

// A cell that only search decides.
std::string searchStepText(int x, int y, SolCell value, bool colourPuzzle);

// No placement of the line's numbers fits its known cells.
std::string lineContradictionText(bool row, int line, const ClueLine& clue);

// A reader's cell that the solution does not have.
std::string wrongCellText(int x, int y);

// The numbers of a clue as the field shows them ("3 1 *").
std::string clueNumbers(const ClueLine& clue);

} // namespace vek2
