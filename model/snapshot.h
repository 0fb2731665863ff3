#pragma once
// One step of the edit history: the whole field, so that every kind of change
// (size changes included) is undone the same way. The height is derived.
#include <cstdint>
#include <vector>

namespace vek2 {

// The author's marks of one clue line: the numbers given unordered, and the
// numbers hidden as "*".
struct LineMarks {
    bool mixed = false;
    std::vector<int> asterisk;
};

struct Snapshot {
    int width = 0;
    std::vector<std::uint8_t> cells;
    // The marks of every column and row as they were with these cells, so
    // that undoing a change of the marks (or of the cells that dropped some)
    // brings them back. Empty when the field could not have lines.
    std::vector<LineMarks> columnMarks;
    std::vector<LineMarks> rowMarks;
};

} // namespace vek2
