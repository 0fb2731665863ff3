/*
 * Builds the message shown for a refused field size, naming whichever of the two limits in the
 * header was passed.
 */
#include "field_limits.h"
#include "formatted.h"
#include "translate.h"

namespace vek2 {

std::string fieldTooLargeMessage(std::int64_t width, std::int64_t height) {
    if (width > kMaxFieldSide || height > kMaxFieldSide)
        return formatted(tr("Поле %s x %s слишком велико: сторона поля — не более %s клеток."),
                         std::to_string(width).c_str(), std::to_string(height).c_str(),
                         std::to_string(kMaxFieldSide).c_str());
    // Both sides fit here, so the product is to blame: 5000 x 5000 is 25,000,000 cells, over
    // 16,777,216.
    return formatted(tr("Поле %s x %s слишком велико: допускается не более %s клеток."),
                     std::to_string(width).c_str(), std::to_string(height).c_str(),
                     std::to_string(kMaxFieldCells).c_str());
}

} // namespace vek2
