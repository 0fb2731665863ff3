#pragma once
// A cell as the solver knows it: -1 unknown, 0 empty, 1 and up a colour. Any
// value with the top bit set counts as unknown when read.
#include <cstdint>

namespace vek2 {

using SolCell = std::int8_t;

constexpr SolCell kUnknown = -1;
constexpr SolCell kEmpty = 0;

constexpr bool isUnknown(SolCell v) {
    return v < 0;
}
constexpr bool isFilled(SolCell v) {
    return v > 0;
}

} // namespace vek2
