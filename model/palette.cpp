/*
 * Converts between palette indices, Rgb values and packed integers with red in the lowest byte.
 * The search for the nearest colour unpacks its argument with fromColourRef and compares it with
 * the table.
 */
#include "palette.h"

#include <cstdlib>

namespace vek2 {

namespace {
// The position in this table is the index stored in cells, so reordering it would recolour
// existing pictures.
constexpr Rgb kPalette[kPaletteColours] = {
    {255, 255, 255}, {0, 0, 0},   {178, 178, 178}, {142, 0, 0},  {204, 0, 0},
    {255, 255, 0},   {0, 153, 0}, {0, 153, 255},   {0, 76, 191},
};
constexpr Rgb kFallback{255, 128, 0};
} // namespace

Rgb paletteColour(int index) {
    if (index < 0 || index >= kPaletteColours)
        return kFallback;
    return kPalette[index];
}

std::int32_t colourRef(Rgb c) {
    return c.r + 256 * c.g + 65536 * c.b;
}

Rgb fromColourRef(std::uint32_t ref) {
    return Rgb{static_cast<std::uint8_t>(ref & 255), static_cast<std::uint8_t>((ref >> 8) & 255),
               static_cast<std::uint8_t>((ref >> 16) & 255)};
}

std::uint8_t nearestPaletteIndex(std::uint32_t ref) {
    const Rgb c = fromColourRef(ref);
    // Above the largest possible distance, 3 * 255 = 765, so the first entry is always accepted.
    int best = 768;
    std::uint8_t bestIndex = 0;
    for (int i = 0; i < kPaletteColours; ++i) {
        const Rgb p = kPalette[i];
        const int d = std::abs(c.r - p.r) + std::abs(c.g - p.g) + std::abs(c.b - p.b);
        if (d < best) {
            best = d;
            bestIndex = static_cast<std::uint8_t>(i);
        }
    }
    return bestIndex;
}

} // namespace vek2
