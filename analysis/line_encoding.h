#pragma once
// One clue line as clauses over the value literals of its cells.
//
// Ordered line: each block has a ladder of "starts at or before s" variables
// over the starts it can still take (and, for a hidden number, a ladder of
// "ends at or before e"); the ladders are ordered block after block, a cell
// between a block's start and end holds the block's colour and a cell
// between two blocks is empty. Size: the blocks' spans plus the line.
//
// Mixed line: each block has a ladder over its possible starts; the start
// of a block is the start of a run of its colour and length, and the start
// of every run of a colour belongs to one block of that colour. So the runs
// of the line are the blocks in any order.
#include "cell_values.h"
#include "clause_sink.h"
#include "line_ranges.h"
#include "sol_cell.h"

#include <cstddef>
#include <vector>

namespace vek2 {

struct LineCells {
    const CellValues& values;
    std::size_t first = 0; // index of the line's first cell in the field
    std::size_t step = 1;  // 1 along a row, the field's width down a column
    int length = 0;
    int literal(int t, std::uint8_t value) const {
        if (t < 0 || t >= length)
            return value == 0 ? kTrueLit : kFalseLit; // outside the line: empty
        return values.literal(first + step * static_cast<std::size_t>(t), value);
    }
};

// False when the known cells already rule out every placement (the clauses
// then hold an empty one).
bool encodeOrderedLine(ClauseSink& sink, const LineCells& cells,
                       const std::vector<LineBlock>& blocks, const std::vector<SolCell>& known);
bool encodeMixedLine(ClauseSink& sink, const LineCells& cells, const std::vector<LineBlock>& blocks,
                     const std::vector<SolCell>& known);

} // namespace vek2
