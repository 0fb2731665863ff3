/*
 * Decides each field cell from five source pixels, by votes. sampleLines works out beforehand
 * which source columns and rows the cells read, and convert walks the cells once and fills all
 * three candidates from the same pixels. convertPicture and cellSamples map positions in an
 * imagined scaled picture back to the source, while convertSampledPicture reads a picture already
 * scaled. All of them share the order of points in kPointX and kPointY.
 */
#include "picture_conversion.h"

#include "palette.h"

#include <algorithm>

namespace vek2 {

// Works in place. Opacity 255 leaves a colour as it is and 0 gives white whatever is stored; black
// at opacity 128 becomes 127.
void layOnWhite(std::uint8_t* rgb, const std::uint8_t* alpha, std::size_t pixels) {
    for (std::size_t i = 0; i < pixels; ++i) {
        const unsigned a = alpha[i];
        for (std::uint8_t* c = rgb + 3 * i; c != rgb + 3 * i + 3; ++c) {
            // The mix rounded to the nearest of 0..255 (t / 255 without a division).
            const unsigned t = *c * a + 255 * (255 - a) + 128;
            *c = static_cast<std::uint8_t>((t + (t >> 8)) >> 8);
        }
    }
}

namespace {

// Per column (or row) of the field, the three source lines its samples read:
// before, at and after the centre of its block.
using SampleLines = std::vector<std::array<std::int64_t, 3>>;

// With k = 8 the centre offset is 4 and the quarter 2, so cell 1 reads positions 10, 12 and 14.
// Below k = 4 the quarter is 0 and all three lines coincide. The positions stay inside the cell's
// block, since k / 2 + k / 4 is less than k.
SampleLines sampleLines(int cells, int k, std::int64_t sourceLength, bool scaled) {
    const std::int64_t centre = k / 2, quarter = k / 4;
    const std::int64_t scaledLength = static_cast<std::int64_t>(cells) * k;
    SampleLines lines(static_cast<std::size_t>(cells));
    for (int c = 0; c < cells; ++c) {
        const std::int64_t mid = static_cast<std::int64_t>(c) * k + centre;
        const std::int64_t at[3] = {mid - quarter, mid, mid + quarter};
        for (int i = 0; i < 3; ++i)
            lines[static_cast<std::size_t>(c)][static_cast<std::size_t>(i)] =
                scaled ? nearestSource(at[i], sourceLength, scaledLength) : at[i];
    }
    return lines;
}

// A shift of 128 changes nothing; value 200 with shift 200 would be 272 and is held at 255 instead
// of wrapping to a dark value.
std::uint8_t shifted(std::uint8_t value, int shift) {
    return static_cast<std::uint8_t>(std::clamp(value + shift - 128, 0, 255));
}

// The centre first, then (-q,-q), (-q,+q), (+q,+q), (+q,-q), as indices into
// a cell's three sample lines.
constexpr int kPointX[5] = {1, 0, 0, 2, 2};
constexpr int kPointY[5] = {1, 0, 2, 2, 0};

void putRgb(std::vector<std::uint8_t>& out, std::size_t cell, Rgb colour) {
    out[3 * cell] = colour.r;
    out[3 * cell + 1] = colour.g;
    out[3 * cell + 2] = colour.b;
}

void putGrey(std::vector<std::uint8_t>& out, std::size_t cell, std::uint8_t level) {
    putRgb(out, cell, Rgb{level, level, level});
}

ConvertedPicture convert(const PixelView& picture, int width, int height, int k, bool scaled,
                         const ConversionSettings& s) {
    ConvertedPicture out;
    // Checked before the sizes are converted to std::size_t, where a negative side would become a
    // huge one. The result then has width and height 0 and empty buffers.
    if (!picture.rgb || picture.width <= 0 || picture.height <= 0 || width <= 0 || height <= 0 ||
        k <= 0)
        return out;
    out.width = width;
    out.height = height;
    const std::size_t bytes =
        3 * static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    out.twoTone.resize(bytes);
    out.threeTone.resize(bytes);
    out.colour.resize(bytes);

    const SampleLines columns = sampleLines(width, k, picture.width, scaled);
    const SampleLines rows = sampleLines(height, k, picture.height, scaled);

    std::size_t cell = 0;
    for (int i = 0; i < height; ++i) {
        const auto& ys = rows[static_cast<std::size_t>(i)];
        for (int j = 0; j < width; ++j, ++cell) {
            const auto& xs = columns[static_cast<std::size_t>(j)];
            int votes[kPaletteColours] = {};
            int bright = 0;
            int tone = 0;
            for (int p = 0; p < 5; ++p) {
                const std::int64_t x = xs[static_cast<std::size_t>(kPointX[p])];
                const std::int64_t y = ys[static_cast<std::size_t>(kPointY[p])];
                const std::uint8_t* px = picture.rgb + 3 * (y * picture.width + x);
                const Rgb moved{shifted(px[0], s.redShift), shifted(px[1], s.greenShift),
                                shifted(px[2], s.blueShift)};
                // Only this vote sees the shifted colour. The tone counts below read the unshifted
                // bytes, so the red, green and blue sliders leave the two grey candidates alone.
                ++votes[nearestPaletteIndex(static_cast<std::uint32_t>(colourRef(moved)))];
                for (int channel = 0; channel < 3; ++channel) {
                    const int v = px[channel];
                    bright += v >= s.threshold;
                    if (v < s.darkThreshold)
                        --tone;
                    else if (v > s.lightThreshold)
                        ++tone;
                }
            }
            // max_element returns the first maximum, so a tie goes to the lower palette index:
            // votes of 2, 2 and 1 choose the lower of the two leaders.
            const int winner =
                static_cast<int>(std::max_element(votes, votes + kPaletteColours) - votes);
            putRgb(out.colour, cell, paletteColour(winner));
            // Five points with three channels give 15 votes, so 8 is the smallest majority and no
            // tie can occur.
            putGrey(out.twoTone, cell, bright >= 8 ? 255 : 0);
            // The tone runs from -15 to 15 and needs a lead of two: 4 light votes against 3 dark
            // ones give 1, which stays mid grey.
            putGrey(out.threeTone, cell, tone <= -2 ? 0 : tone >= 2 ? 255 : 128);
        }
    }
    return out;
}

} // namespace

// A source 300 wide and a field 55 wide give 5. A source narrower than the field would give 0,
// which is raised to 1 because convert refuses a factor of 0.
int samplingFactor(int sourceWidth, int fieldWidth) {
    if (fieldWidth <= 0)
        return 1;
    return std::max(sourceWidth / fieldWidth, 1);
}

// The order must match kPointX and kPointY. Cell (2, 0) with k = 8 gives (20, 4), (18, 2), (18,
// 6), (22, 6) and (22, 2).
std::array<SamplePoint, 5> samplePoints(int column, int row, int k) {
    const std::int64_t c = k / 2, q = k / 4;
    const std::int64_t x = static_cast<std::int64_t>(column) * k + c;
    const std::int64_t y = static_cast<std::int64_t>(row) * k + c;
    return {SamplePoint{x, y}, SamplePoint{x - q, y - q}, SamplePoint{x - q, y + q},
            SamplePoint{x + q, y + q}, SamplePoint{x + q, y - q}};
}

std::int64_t nearestSource(std::int64_t at, std::int64_t from, std::int64_t to) {
    // The step is rounded down, so a position below `to` always lands below `from` and inside the
    // source. From 300 to 275 it is 71493, and position 274 reads pixel 298. `to` must not be 0.
    const std::uint64_t step =
        (static_cast<std::uint64_t>(from) << 16) / static_cast<std::uint64_t>(to);
    return static_cast<std::int64_t>((static_cast<std::uint64_t>(at) * step) >> 16);
}

ConvertedPicture convertPicture(const PixelView& source, int width, int height,
                                const ConversionSettings& settings) {
    return convert(source, width, height, samplingFactor(source.width, width), true, settings);
}

// Uses the same factor, lines and point order as convertPicture; a change to one has to be made in
// the other, or the samples no longer explain the candidates.
std::vector<std::uint8_t> cellSamples(const PixelView& source, int width, int height) {
    std::vector<std::uint8_t> out;
    if (!source.rgb || source.width <= 0 || source.height <= 0 || width <= 0 || height <= 0)
        return out;
    const int k = samplingFactor(source.width, width);
    const SampleLines columns = sampleLines(width, k, source.width, true);
    const SampleLines rows = sampleLines(height, k, source.height, true);
    out.reserve(15 * static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (int i = 0; i < height; ++i)
        for (int j = 0; j < width; ++j)
            for (int p = 0; p < 5; ++p) {
                const std::int64_t x =
                    columns[static_cast<std::size_t>(j)][static_cast<std::size_t>(kPointX[p])];
                const std::int64_t y =
                    rows[static_cast<std::size_t>(i)][static_cast<std::size_t>(kPointY[p])];
                const std::uint8_t* px = source.rgb + 3 * (y * source.width + x);
                out.insert(out.end(), px, px + 3);
            }
    return out;
}

ConvertedPicture convertSampledPicture(const PixelView& sampling, int width, int height, int k,
                                       const ConversionSettings& settings) {
    // Positions are used unscaled here, so a smaller picture would be read past its end: 55 x 40
    // cells with k = 5 need at least 275 x 200 pixels. A larger one is accepted and its surplus
    // right and bottom edges are ignored.
    if (static_cast<std::int64_t>(width) * k > sampling.width ||
        static_cast<std::int64_t>(height) * k > sampling.height)
        return {};
    return convert(sampling, width, height, k, false, settings);
}

} // namespace vek2
