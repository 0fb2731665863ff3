/*
 * Maps coordinates to the row-by-row cell array and replaces the field as a whole, setting cells
 * and dimensions together so that they agree.
 */
#include "picture.h"

#include "consistency_error.h"

namespace vek2 {

int Picture::realPos(int x, int y) const {
    // With width 5, (6, 1) gives 11, the same cell as (1, 2).
    const long long index = static_cast<long long>(x) + static_cast<long long>(width_) * y;
    if (index < 0 || index >= static_cast<long long>(cells_.size()))
        throw ConsistencyError("wrong coordinates in realPos!");
    return static_cast<int>(index);
}

void Picture::setCell(int x, int y, std::uint8_t value) {
    cells_[static_cast<std::size_t>(realPos(x, y))] = value;
}

void Picture::newField(int width, int height) {
    cells_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height), 0);
    width_ = width;
    height_ = height;
}

void Picture::assign(int width, int height, std::vector<std::uint8_t> cells) {
    // Negative sides are tested first: converted to size_t, -1 times -1 would wrap to 1 and match
    // a single cell.
    if (width < 0 || height < 0 ||
        cells.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height))
        throw ConsistencyError("wrong coordinates in realPos!");
    cells_ = std::move(cells);
    width_ = width;
    height_ = height;
}

} // namespace vek2
