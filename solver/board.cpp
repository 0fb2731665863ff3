#include "board.h"

namespace vek2 {

Board::Board(unsigned width, unsigned height)
    : width_(width), height_(height), cells_(static_cast<std::size_t>(width) * height, kUnknown),
      news_(lineCount(), 1), newsFrom_(lineCount(), 0), newsTo_(lineCount()) {
    for (std::size_t id = 0; id < lineCount(); ++id)
        newsTo_[id] = (id < width ? static_cast<int>(height) : static_cast<int>(width)) - 1;
}

void Board::deliverNews(std::size_t id, SolLineBase& line) {
    const std::size_t step = line.isRow() ? 1 : width_;
    const std::size_t first = indexOf(line, 0); // beyond the cells in a line of length 0
    for (int i = newsFrom_[id]; i <= newsTo_[id]; ++i) {
        const SolCell value = cells_[first + static_cast<std::size_t>(i) * step];
        if (line.cells()[static_cast<std::size_t>(i)] != value)
            line.setSol(i, value, "testLines");
    }
    news_[id] = 0;
    newsFrom_[id] = line.length();
    newsTo_[id] = -1;
}

} // namespace vek2
