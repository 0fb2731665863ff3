#pragma once
// The cells of a check whose value in every solution is not decided yet: a
// flag per cell of the field, and the list in the order they are asked,
// which may still hold cells closed since it was last compacted.
#include "sol_cell.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace vek2 {

class OpenCells {
public:
    OpenCells() = default;
    // The unknown cells, in field order.
    explicit OpenCells(const std::vector<SolCell>& known);

    bool isOpen(std::size_t cell) const { return !flags_.empty() && flags_[cell] != 0; }
    long long count() const { return count_; }
    // One entry per cell of the field, 1 while open.
    const std::vector<std::uint8_t>& flags() const { return flags_; }

    void close(std::size_t cell);
    void closeAll();

    // Open cells, and closed ones until compact().
    const std::vector<std::size_t>& list() const { return list_; }
    void compact();
    // Row by row within square tiles of `side` cells, the tiles row by row,
    // so that neighbours in the list are neighbours on the field. The list
    // must be in field order (as made, and as compact() keeps it).
    void orderByTiles(std::size_t width, std::size_t side);

private:
    std::vector<std::uint8_t> flags_;
    std::vector<std::size_t> list_;
    long long count_ = 0;
};

} // namespace vek2
