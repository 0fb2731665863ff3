/*
 * Keeps the undecided cells twice: as a flag per cell, which says what is open, and as a list,
 * which gives the order. Closing one cell changes only its flag and the count, so the list may lag
 * behind until it is compacted. Sorting by tiles relies on the list still being in field order.
 */
#include "open_cells.h"

#include <algorithm>

namespace vek2 {

OpenCells::OpenCells(const std::vector<SolCell>& known) : flags_(known.size(), 0) {
    for (std::size_t i = 0; i < known.size(); ++i)
        if (isUnknown(known[i])) {
            flags_[i] = 1;
            list_.push_back(i);
        }
    count_ = static_cast<long long>(list_.size());
}

void OpenCells::close(std::size_t cell) {
    // Closing a cell again must not lower the count twice.
    if (isOpen(cell)) {
        flags_[cell] = 0;
        --count_;
    }
}

void OpenCells::closeAll() {
    for (std::size_t i : list_)
        flags_[i] = 0;
    list_.clear();
    count_ = 0;
}

void OpenCells::compact() {
    list_.erase(
        std::remove_if(list_.begin(), list_.end(), [&](std::size_t i) { return flags_[i] == 0; }),
        list_.end());
}

void OpenCells::orderByTiles(std::size_t width, std::size_t side) {
    // By tile, counted: the list is in field order, which a stable order by
    // tile keeps within each tile, in time linear in the cells.
    const std::size_t across = (width + side - 1) / side;
    const auto tile = [&](std::size_t i) { return (i / width / side) * across + i % width / side; };
    std::size_t tiles = 0;
    for (std::size_t i : list_)
        tiles = std::max(tiles, tile(i) + 1);
    std::vector<std::size_t> start(tiles + 1, 0);
    for (std::size_t i : list_)
        ++start[tile(i) + 1];
    // Turns the counts into first positions: tiles holding 2, 0 and 3 cells start at 0, 2 and 2,
    // with 5 as the end.
    for (std::size_t t = 0; t < tiles; ++t)
        start[t + 1] += start[t];
    std::vector<std::size_t> ordered(list_.size());
    for (std::size_t i : list_)
        ordered[start[tile(i)]++] = i;
    list_.swap(ordered);
}

} // namespace vek2
