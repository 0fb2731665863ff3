#pragma once
// One clue line as clauses over the value literals of its cells (known cells
// are constants there). How: in the two source files.
#include "cell_values.h"
#include "clause_sink.h"
#include "line_blocks.h"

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

// False when the known cells already rule out the line (the clauses then
// hold an empty one).
bool encodeOrderedLine(ClauseSink& sink, const LineCells& cells,
                       const std::vector<LineBlock>& blocks);
bool encodeMixedLine(ClauseSink& sink, const LineCells& cells,
                     const std::vector<LineBlock>& blocks);

} // namespace vek2
