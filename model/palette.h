#pragma once
// The nine-colour palette of a crossword (0 = white background, 1..8 drawing
// colours) and the packed colour form used wherever a colour travels as one
// integer: R + 256*G + 65536*B.
#include <cstdint>

namespace vek2 {

struct Rgb {
    std::uint8_t r = 0, g = 0, b = 0;
    // Not "a, b": clang's -Wshadow takes b for the field.
    friend bool operator==(Rgb x, Rgb y) { return x.r == y.r && x.g == y.g && x.b == y.b; }
    friend bool operator!=(Rgb x, Rgb y) { return !(x == y); }
};

constexpr int kPaletteColours = 9;           // indices 0..8 are stored in cells
constexpr std::uint8_t kUnsolvedColour = 16; // shown for cells the solver has not found

// Any index outside 0..8 gives the fallback orange (255, 128, 0).
Rgb paletteColour(int index);
std::int32_t colourRef(Rgb colour);
Rgb fromColourRef(std::uint32_t ref);
// Closest palette index 0..8 by the sum of absolute channel differences; ties
// go to the lower index, so white wins every tie.
std::uint8_t nearestPaletteIndex(std::uint32_t ref);

} // namespace vek2
