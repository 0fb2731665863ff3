#pragma once
// One step of the edit history: the whole field, so that every kind of change
// (size changes included) is undone the same way. The height is derived.
#include <cstdint>
#include <vector>

namespace vek2 {

struct Snapshot {
    int width = 0;
    std::vector<std::uint8_t> cells;
};

} // namespace vek2
