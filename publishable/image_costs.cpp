#include "image_costs.h"

#include "palette.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace vek2 {

namespace {

// Channel steps at which a change counts as plainly visible.
constexpr float kVisibleStep = 96.0f;

float scaled(int distance) {
    return std::min(1.0f, static_cast<float>(std::max(distance, 0)) / kVisibleStep);
}

// Two-tone: white while the 8th brightest of the fifteen values reaches the
// threshold, so the distance of that value from the threshold is how far
// the threshold would have to move to turn the cell.
void twoToneCosts(ImageCosts& costs, std::size_t cell, const std::uint8_t* v, int threshold) {
    std::array<int, 15> values{};
    std::copy(v, v + 15, values.begin());
    std::nth_element(values.begin(), values.begin() + 7, values.end(), std::greater<int>());
    const int eighth = values[7];
    const bool white = eighth >= threshold;
    costs.set(cell, white ? 0 : 1, 0.0f);
    costs.set(cell, white ? 1 : 0, scaled(white ? eighth + 1 - threshold : threshold - eighth));
}

// Three-tone: the mean of the values against the band of each tone.
void threeToneCosts(ImageCosts& costs, std::size_t cell, const std::uint8_t* v,
                    std::uint8_t current, const ConversionSettings& s) {
    int sum = 0;
    for (int i = 0; i < 15; ++i)
        sum += v[i];
    const int mean = sum / 15;
    const auto outside = [&](int low, int high) {
        return mean < low ? low - mean : mean > high ? mean - high : 0;
    };
    const int black = outside(0, s.darkThreshold - 1);
    const int grey = outside(s.darkThreshold, s.lightThreshold);
    const int white = outside(s.lightThreshold + 1, 255);
    const int own = current == 1 ? black : current == 2 ? grey : white;
    costs.set(cell, 0, current == 0 ? 0.0f : scaled(white - own + 1));
    costs.set(cell, 1, current == 1 ? 0.0f : scaled(black - own + 1));
    costs.set(cell, 2, current == 2 ? 0.0f : scaled(grey - own + 1));
}

int distance(Rgb a, Rgb b) {
    return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

std::uint8_t shifted(int value, int shift) {
    return static_cast<std::uint8_t>(std::clamp(value + shift - 128, 0, 255));
}

// Colour: the mean shifted colour of the samples against each palette
// colour, beside the one it became.
void colourCosts(ImageCosts& costs, std::size_t cell, const std::uint8_t* v, std::uint8_t current,
                 const ConversionSettings& s) {
    int r = 0, g = 0, b = 0;
    for (int p = 0; p < 5; ++p) {
        r += shifted(v[3 * p], s.redShift);
        g += shifted(v[3 * p + 1], s.greenShift);
        b += shifted(v[3 * p + 2], s.blueShift);
    }
    const Rgb mean{static_cast<std::uint8_t>(r / 5), static_cast<std::uint8_t>(g / 5),
                   static_cast<std::uint8_t>(b / 5)};
    const int own = distance(mean, paletteColour(current));
    for (int value = 0; value < kPaletteColours; ++value)
        costs.set(cell, static_cast<std::uint8_t>(value),
                  value == current ? 0.0f
                                   : scaled((distance(mean, paletteColour(value)) - own) / 3 + 1));
}

} // namespace

ImageCosts imageCosts(const PixelView& source, int width, int height,
                      const ConversionSettings& settings, PictureVariant variant) {
    const std::vector<std::uint8_t> samples = cellSamples(source, width, height);
    if (samples.empty())
        return {};
    const ConvertedPicture converted = convertPicture(source, width, height, settings);
    const std::vector<std::uint8_t> field = variantField(converted, variant);
    ImageCosts costs(width, height);
    for (std::size_t cell = 0; cell < field.size(); ++cell) {
        const std::uint8_t* v = samples.data() + 15 * cell;
        switch (variant) {
        case PictureVariant::twoTone:
            twoToneCosts(costs, cell, v, settings.threshold);
            break;
        case PictureVariant::threeTone:
            threeToneCosts(costs, cell, v, field[cell], settings);
            break;
        case PictureVariant::colour:
            colourCosts(costs, cell, v, field[cell], settings);
            break;
        }
    }
    return costs;
}

} // namespace vek2
