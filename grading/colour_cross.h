#pragma once
// The colours of both lines together: a cell can take a colour only where
// its column and its row may each put a block of that colour on it. Part of
// the whole line's logic in a colour puzzle: a line knows from its crossing
// lines which colours each of its cells may still take.
#include "deduction_grid.h"

#include <cstdint>
#include <vector>

namespace vek2 {

// Per cell, bit c set where both lines may reach it with colour c (and bit
// 0, the background, always). Only for puzzles without unordered lines.
std::vector<std::uint16_t> colourChoices(const DeductionGrid& grid);

// Removes from every line the starts that put a colour where the crossing
// line cannot have it, all against the lines as they are now. The ids of
// the lines that lost a start, ascending.
std::vector<std::size_t> crossColours(DeductionGrid& grid);

} // namespace vek2
