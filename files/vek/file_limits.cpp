#include "file_limits.h"

#include "field_limits.h"

namespace vek2 {

namespace {

constexpr std::int64_t kHeaderBytes = 64 * 1024; // declaration, root tag, comments
constexpr std::int64_t kLineBytes = 100;         // one line element without hidden numbers
constexpr std::int64_t kHiddenBytesPerCell = 6;  // hidden numbers, both directions together

} // namespace

std::int64_t maxCrosswordFileBytes(std::int64_t width, std::int64_t height) {
    return kHeaderBytes + (1 + kHiddenBytesPerCell) * width * height +
           kLineBytes * (width + height);
}

std::int64_t maxCrosswordFileBytes() {
    // Both sides at their limit bound the lines; the cells at theirs bound the rest.
    return kHeaderBytes + (1 + kHiddenBytesPerCell) * kMaxFieldCells +
           kLineBytes * 2 * kMaxFieldSide;
}

} // namespace vek2
