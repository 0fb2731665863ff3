#include "field_limits.h"

namespace vek2 {

std::string fieldTooLargeMessage(std::int64_t width, std::int64_t height) {
    return "Поле " + std::to_string(width) + " x " + std::to_string(height) +
           " слишком велико: допускается не более " + std::to_string(kMaxFieldCells) + " клеток.";
}

} // namespace vek2
