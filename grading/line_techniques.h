#pragma once
// The rungs of the ladder that work on one line alone, run through the line
// solver's own rules: each appends the cells it set to `set` (positions
// along the line) and leaves the line's own list of changes empty, as the
// rules expect between two runs.
#include "clue_line.h"
#include "sol_line_base.h"

#include <vector>

namespace vek2 {

// Simple overlap, on a line that has read no cell yet: the cells its clue
// alone decides (each block's overlap between its first and last start, a
// line without blocks or without room to move). True when it set a cell.
bool simpleOverlap(SolLineBase& line, std::vector<int>& set);

// Overlap and edges: the line's cheap rules and the pruning of starts by the
// known cells and the neighbouring blocks, until neither changes anything.
// True when it set a cell.
bool overlapAndEdges(SolLineBase& line, std::vector<int>& set);

// The whole line: the walk over every placement of the blocks that agrees
// with the known cells, then the cheap rules on what it left. True when it
// removed a start or set a cell.
bool wholeLine(SolLineBase& line, std::vector<int>& set);

// Every cell of the line is known and its runs are the clue's (for a line
// whose every cell is known, which the rules take as it stands).
bool knownLineFits(const ClueLine& clue, const SolLineBase& line);

bool hasUnknownCells(const SolLineBase& line);

} // namespace vek2
