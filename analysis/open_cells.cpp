#include "open_cells.h"

#include <algorithm>
#include <utility>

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
    const auto key = [&](std::size_t i) {
        const std::size_t x = i % width, y = i / width;
        return std::make_pair((y / side) * width + x / side, i);
    };
    std::sort(list_.begin(), list_.end(),
              [&](std::size_t a, std::size_t b) { return key(a) < key(b); });
}

} // namespace vek2
