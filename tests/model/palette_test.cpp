#include "palette.h"

#include <gtest/gtest.h>

namespace vek2 {

TEST(Palette, NearestIndexFollowsTheManhattanDistanceWithTiesToTheLowerIndex) {
    struct Case {
        std::uint32_t ref;
        int expected;
    };
    const Case cases[] = {
        {16777215, 0}, // white
        {0, 1},        // black
        {8421504, 2},  // mid grey: 150 to grey, 381 to white, 384 to black
        {173, 3},      // 31 from both reds: the lower index wins
    };
    for (const Case& c : cases)
        EXPECT_EQ(nearestPaletteIndex(c.ref), c.expected) << c.ref;
}

TEST(Palette, EveryPaletteColourMapsBackToItsIndex) {
    for (int i = 0; i < kPaletteColours; ++i)
        EXPECT_EQ(nearestPaletteIndex(static_cast<std::uint32_t>(colourRef(paletteColour(i)))), i);
}

TEST(Palette, ColoursOutsideThePaletteAreOrange) {
    EXPECT_EQ(paletteColour(16), (Rgb{255, 128, 0}));
    EXPECT_EQ(paletteColour(9), (Rgb{255, 128, 0}));
    EXPECT_EQ(colourRef(paletteColour(7)), 16750848);
    EXPECT_EQ(colourRef(paletteColour(5)), 65535);
}

} // namespace vek2
