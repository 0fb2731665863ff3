#pragma once
// What solving a crossword from its clues needs in memory, worked out from
// the clues before anything is built, and the budget a solving run keeps
// to: a field whose solver would need more is refused before it starts.
#include "clue_line.h"

#include <cstddef>
#include <string>
#include <vector>

namespace vek2 {

// The budget of the solver's own structures; with the crossword itself the
// whole program stays within 1 GB at the largest field.
constexpr std::size_t kSolveMemoryBudget = std::size_t{768} << 20;

// What trials may keep besides: the settled trials kept for their
// implications give way, oldest first, to stay within it.
constexpr std::size_t kSettledTrialsBudget = kSolveMemoryBudget / 4;

// The bytes of one line solver of `length` cells and `blocks` blocks whose
// starts are kept as runs.
std::size_t lineMemoryNeed(int length, std::size_t blocks);

// An upper bound of the bytes the line solvers of these clues need, with
// every block's starts kept as bits (as a block whose starts got holes
// keeps them), and the colour step's for clues of several colours, trials
// aside.
std::size_t solveMemoryNeed(const std::vector<ClueLine>& columns,
                            const std::vector<ClueLine>& rows);

// Why a solver needing `need` bytes is not built, with the figures (Russian,
// UTF-8).
std::string solveMemoryRefusal(std::size_t need);

} // namespace vek2
