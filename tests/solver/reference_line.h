#pragma once
// A plain, literal rendering of the ordered line rules, cell by cell and
// position by position, against which the fast line solver is compared.
#include "sol_line.h"

namespace vek2 {

namespace reference {
bool updateLine(SolLine& line);
bool prunePositions(SolLine& line);
bool filterPositions(SolBlock& block, const std::vector<SolCell>& cells);
// The placement walk, depth first as written, with the cells given.
bool isSolvable(const SolLine& line, const std::vector<SolCell>& cells);
bool checkVariants(SolLine& line);
} // namespace reference

} // namespace vek2
