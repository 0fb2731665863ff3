// What the image says of each cell: a cell the conversion nearly gave the
// other value is cheap to change, one it plainly shows is dear; each cell's
// own value costs nothing.
#include "image_costs.h"

#include <gtest/gtest.h>

#include <vector>

namespace vek2 {

namespace {

// A one-pixel-per-cell image of the given grey levels, width x 1.
std::vector<std::uint8_t> greys(const std::vector<int>& levels) {
    std::vector<std::uint8_t> rgb;
    for (int v : levels)
        rgb.insert(rgb.end(), 3, static_cast<std::uint8_t>(v));
    return rgb;
}

} // namespace

TEST(ImageCosts, TwoToneCostsGrowWithTheDistanceFromTheThreshold) {
    const std::vector<std::uint8_t> rgb = greys({0, 120, 127, 128, 140, 255});
    const PixelView view{rgb.data(), 6, 1};
    // Wider than the field's minimum would ask for: one pixel per cell here.
    const ImageCosts costs = imageCosts(view, 6, 1, ConversionSettings{}, PictureVariant::twoTone);
    ASSERT_FALSE(costs.empty());
    // Black cells (1) below 128, white (0) from 128.
    for (std::size_t i : {0u, 1u, 2u})
        EXPECT_EQ(costs.at(i, 1), 0.0f) << i;
    for (std::size_t i : {3u, 4u, 5u})
        EXPECT_EQ(costs.at(i, 0), 0.0f) << i;
    EXPECT_LT(costs.at(2, 0), costs.at(1, 0));
    EXPECT_LT(costs.at(1, 0), costs.at(0, 0));
    EXPECT_LT(costs.at(3, 1), costs.at(4, 1));
    EXPECT_LT(costs.at(4, 1), costs.at(5, 1));
    EXPECT_LT(costs.at(2, 0), 0.05f); // one step from turning
    EXPECT_EQ(costs.at(0, 0), 1.0f);
    EXPECT_EQ(costs.at(5, 1), 1.0f);
}

TEST(ImageCosts, ColourCostsFollowTheDistanceToEachPaletteColour) {
    // Pure red, and a red half way to white.
    const std::vector<std::uint8_t> rgb{255, 0, 0, 255, 128, 128};
    const PixelView view{rgb.data(), 2, 1};
    const ImageCosts costs = imageCosts(view, 2, 1, ConversionSettings{}, PictureVariant::colour);
    const ConvertedPicture converted = convertPicture(view, 2, 1, ConversionSettings{});
    const std::vector<std::uint8_t> field = variantField(converted, PictureVariant::colour);
    EXPECT_EQ(costs.at(0, field[0]), 0.0f);
    EXPECT_EQ(costs.at(1, field[1]), 0.0f);
    // White is nearer to the pale red than to the pure one.
    EXPECT_LT(costs.at(1, 0), costs.at(0, 0));
    for (int v = 0; v < 9; ++v)
        EXPECT_GE(costs.at(0, static_cast<std::uint8_t>(v)), 0.0f);
}

TEST(ImageCosts, ThreeToneCostsAreTheWayToEachBand) {
    const std::vector<std::uint8_t> rgb = greys({20, 90, 128, 165, 250});
    const PixelView view{rgb.data(), 5, 1};
    const ImageCosts costs =
        imageCosts(view, 5, 1, ConversionSettings{}, PictureVariant::threeTone);
    EXPECT_EQ(costs.at(0, 1), 0.0f);           // black
    EXPECT_EQ(costs.at(2, 2), 0.0f);           // grey
    EXPECT_EQ(costs.at(4, 0), 0.0f);           // white
    EXPECT_LT(costs.at(1, 1), costs.at(2, 1)); // a grey near the dark band
    EXPECT_LT(costs.at(3, 0), costs.at(2, 0)); // and one near the light band
    EXPECT_LT(costs.at(2, 0), costs.at(0, 0));
}

TEST(ImageCosts, NoPictureGivesNoCosts) {
    EXPECT_TRUE(
        imageCosts(PixelView{}, 5, 5, ConversionSettings{}, PictureVariant::twoTone).empty());
}

} // namespace vek2
