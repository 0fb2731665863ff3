#pragma once
// One clue line as clauses over the value literals of its cells (known cells
// are constants there). How: in the two source files.
#include "cell_values.h"
#include "clause_sink.h"
#include "line_blocks.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace vek2 {

// The cells of one line: positions [from, to) are cells of the encoded
// region (values' cells first, first + step, ...); the positions outside it
// hold the fixed values outside[0], outside[outsideStep], ... (a window of
// the field with the rest of the picture fixed).
struct LineCells {
    const CellValues& values;
    std::size_t first = 0; // the region's index of the line's cell at `from`
    std::size_t step = 1;  // 1 along a row, the region's width down a column
    int length = 0;
    int from = 0;
    int to = 0;
    const std::uint8_t* outside = nullptr;
    std::size_t outsideStep = 1;

    int literal(int t, std::uint8_t value) const {
        if (t < 0 || t >= length)
            return value == 0 ? kTrueLit : kFalseLit; // beyond the line: empty
        if (t < from || t >= to)
            return outside[outsideStep * static_cast<std::size_t>(t)] == value ? kTrueLit
                                                                               : kFalseLit;
        return values.literal(first + step * static_cast<std::size_t>(t - from), value);
    }
};

// False when the known cells already rule out the line (the clauses then
// hold an empty one).
bool encodeOrderedLine(ClauseSink& sink, const LineCells& cells,
                       const std::vector<LineBlock>& blocks);
// The same line by the starts of its blocks (every length fixed): smaller,
// and weaker in what unit propagation alone finds.
bool encodeOrderedLineByStarts(ClauseSink& sink, const LineCells& cells,
                               const std::vector<LineBlock>& blocks);
bool fixedLengths(const std::vector<LineBlock>& blocks);
bool encodeMixedLine(ClauseSink& sink, const LineCells& cells,
                     const std::vector<LineBlock>& blocks);

} // namespace vek2
