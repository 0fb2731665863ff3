/*
 * Starts a grid of unknown cells and marks each line's full extent, height for columns, width for
 * rows, as news.
 */
#include "board.h"

namespace vek2 {

Board::Board(unsigned width, unsigned height)
    : width_(width), height_(height), cells_(static_cast<std::size_t>(width) * height, kUnknown),
      news_(lineCount(), 1), newsFrom_(lineCount(), 0), newsTo_(lineCount()) {
    for (std::size_t id = 0; id < lineCount(); ++id)
        newsTo_[id] = (id < width ? static_cast<int>(height) : static_cast<int>(width)) - 1;
}

} // namespace vek2
