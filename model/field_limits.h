#pragma once
// The one limit on the size of a field, shared by the file reader, the field
// dialogs and picture import: large enough for any crossword an author prints,
// small enough that a hostile file cannot ask for gigabytes.
#include <cstdint>
#include <string>

namespace vek2 {

constexpr std::int64_t kMaxFieldSide = 65535;
constexpr std::int64_t kMaxFieldCells = 4096LL * 4096LL;

inline bool fieldSizeAllowed(std::int64_t width, std::int64_t height) {
    return width >= 0 && height >= 0 && width <= kMaxFieldSide && height <= kMaxFieldSide &&
           width * height <= kMaxFieldCells;
}

// The user-facing refusal for a size beyond the limit (UTF-8).
std::string fieldTooLargeMessage(std::int64_t width, std::int64_t height);

} // namespace vek2
