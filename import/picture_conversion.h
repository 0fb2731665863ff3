#pragma once
// Reduces a picture to the three import candidates (two-tone, three-tone and
// palette colour), one pixel per crossword cell, on plain RGB buffers so that
// it can be tested and measured without any window.
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace vek2 {

// The six slider values of the import dialog, each 0..255.
struct ConversionSettings {
    int threshold = 128;      // two-tone: a channel value at or above it is bright
    int darkThreshold = 85;   // three-tone: a value below it votes dark
    int lightThreshold = 170; // three-tone: a value above it votes light
    int redShift = 128;       // added to red before the colour vote; 128 = no shift
    int greenShift = 128;
    int blueShift = 128;
};

// A picture the conversion reads: three bytes (R, G, B) per pixel, row by row
// from the top. The pixels stay owned by the caller.
struct PixelView {
    const std::uint8_t* rgb = nullptr;
    int width = 0;
    int height = 0;
};

// Lays a picture with transparency on white paper, as a page shows it: each
// of the `pixels` colours (three bytes) mixed with white by its opacity
// (one byte, 255 opaque). A transparent background is white, not the black
// most files store under it.
void layOnWhite(std::uint8_t* rgb, const std::uint8_t* alpha, std::size_t pixels);

// The three candidates, each width x height pixels of three bytes.
struct ConvertedPicture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> twoTone;
    std::vector<std::uint8_t> threeTone;
    std::vector<std::uint8_t> colour;
};

struct SamplePoint {
    std::int64_t x = 0;
    std::int64_t y = 0;
    friend bool operator==(SamplePoint a, SamplePoint b) { return a.x == b.x && a.y == b.y; }
};

// Pixels per cell side of the sampling picture: decided by the width alone, 1
// when the source is less than twice as wide as the field.
int samplingFactor(int sourceWidth, int fieldWidth);

// The five pixels of the sampling picture that decide cell (column, row): the
// centre of its k x k block, then the four points k/4 away diagonally.
std::array<SamplePoint, 5> samplePoints(int column, int row, int k);

// The pixel of a line of `from` pixels that nearest-neighbour scaling to `to`
// pixels shows at position `at` (the toolkit's 16.16 fixed-point stepping).
std::int64_t nearestSource(std::int64_t at, std::int64_t from, std::int64_t to);

// The candidates of a width x height field made from `source`. The sampling
// picture (the source scaled to width*k x height*k by nearest neighbour) is
// never made: each sample is read from the source pixel it would show.
ConvertedPicture convertPicture(const PixelView& source, int width, int height,
                                const ConversionSettings& settings);

// The five source pixels that decide each cell, as convertPicture reads
// them: 15 bytes per cell (R, G, B of the centre, then of the four points),
// cells row by row. What lies behind a cell's candidate values, for those
// who weigh how firmly the picture holds each cell.
std::vector<std::uint8_t> cellSamples(const PixelView& source, int width, int height);

// The same from a sampling picture that has already been made.
ConvertedPicture convertSampledPicture(const PixelView& sampling, int width, int height, int k,
                                       const ConversionSettings& settings);

} // namespace vek2
