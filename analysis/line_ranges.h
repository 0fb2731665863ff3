#pragma once
// The blocks of a clue line as the solvers read them, and, for an ordered
// line, the starts and ends each block can still take given the cells known
// so far: the span the SAT encoding has to cover.
#include "clue_line.h"
#include "sol_cell.h"

#include <cstdint>
#include <vector>

namespace vek2 {

struct LineBlock {
    std::uint8_t colour = 0;
    int minLength = 0;
    int maxLength = 0; // above minLength only for a hidden number
};

// Hidden numbers have the lengths 1 .. maxBlockLength, as in the line solvers.
std::vector<LineBlock> lineBlocks(const ClueLine& clue);

struct BlockSpan {
    int firstStart = 0, lastStart = 0; // the earliest and latest first cell
    int firstEnd = 0, lastEnd = 0;     // the earliest and latest last cell
    std::vector<std::uint8_t> startOk; // per cell: some placement starts the block here
};

// Placements of the blocks in order (blocks of one colour with an empty cell
// between them) that agree with the known cells (cells[i] unknown, 0 or a
// colour). False when there is none; else one span per block.
bool orderedSpans(const std::vector<LineBlock>& blocks, const std::vector<SolCell>& cells,
                  std::vector<BlockSpan>& spans);

} // namespace vek2
