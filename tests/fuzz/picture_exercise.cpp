/*
 * Turns arbitrary bytes into a source picture, target size and settings, runs both conversions and
 * checks the shape and colours of what they return. ByteReader hands out the bytes in a fixed
 * order: sides, sampling factor, thresholds, shifts, then pixels. Changing that order gives stored
 * inputs another meaning. candidateFault judges the results, and the first fault found is returned
 * as text.
 */
#include "picture_exercise.h"

#include "palette.h"
#include "picture_conversion.h"

#include <vector>

namespace vek2 {

namespace {

// Sides up to 64: large enough for every sampling factor to matter.
constexpr int kMaxSide = 64;

class ByteReader {
public:
    ByteReader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    // Past the end every read gives 0, so even an empty input yields a complete case: all sides 1,
    // factor 1 and a black picture.
    std::uint8_t next() { return next_ < size_ ? data_[next_++] : 0; }
    // The remainder is 0 to 63, so a side is never 0; byte 63 gives 64 and byte 64 gives 1 again.
    int side() { return 1 + next() % kMaxSide; }
    // The pixels: the remaining bytes, repeated as often as needed.
    std::vector<std::uint8_t> pixels(std::size_t count) {
        std::vector<std::uint8_t> rgb(count, 0);
        const std::size_t left = size_ - next_;
        // The test of left also keeps the modulo from dividing by zero when no bytes remain.
        for (std::size_t i = 0; left > 0 && i < count; ++i)
            rgb[i] = data_[next_ + i % left];
        return rgb;
    }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t next_ = 0;
};

std::string candidateFault(const ConvertedPicture& p, int width, int height) {
    const std::size_t bytes =
        3 * static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    // The sizes are checked first, because the loop below reads three bytes per pixel from all
    // three buffers.
    if (p.width != width || p.height != height || p.twoTone.size() != bytes ||
        p.threeTone.size() != bytes || p.colour.size() != bytes)
        return "candidates of the wrong size";
    for (std::size_t i = 0; i < bytes; i += 3) {
        const std::uint8_t two = p.twoTone[i], three = p.threeTone[i];
        if (two != 0 && two != 255)
            return "a two-tone pixel that is neither black nor white";
        if (three != 0 && three != 128 && three != 255)
            return "a three-tone pixel of another grey";
        const Rgb c{p.colour[i], p.colour[i + 1], p.colour[i + 2]};
        bool inPalette = false;
        for (int k = 0; k < kPaletteColours; ++k)
            inPalette = inPalette || paletteColour(k) == c;
        if (!inPalette)
            return "a colour pixel outside the palette";
    }
    return {};
}

} // namespace

std::string exercisePictureConversion(const std::uint8_t* data, std::size_t size) {
    ByteReader in(data, size);
    // The declarators are evaluated from left to right, so the width takes its byte before the
    // height.
    const int sourceWidth = in.side(), sourceHeight = in.side();
    const int width = in.side(), height = in.side();
    const int k = 1 + in.next() % 4;
    ConversionSettings s;
    s.threshold = in.next();
    s.darkThreshold = in.next();
    s.lightThreshold = in.next();
    s.redShift = in.next();
    s.greenShift = in.next();
    s.blueShift = in.next();
    const std::vector<std::uint8_t> rgb = in.pixels(3 * static_cast<std::size_t>(sourceWidth) *
                                                    static_cast<std::size_t>(sourceHeight));
    // The view gets a bare pointer into rgb, so rgb has to stay alive and unresized through both
    // conversions.
    const PixelView source{rgb.data(), sourceWidth, sourceHeight};

    if (std::string fault = candidateFault(convertPicture(source, width, height, s), width, height);
        !fault.empty())
        return fault;
    const ConvertedPicture sampled = convertSampledPicture(source, width, height, k, s);
    // Sampling needs k source pixels for each target cell along both sides. A width of 20 with k =
    // 4 asks for 80, more than any source here has, and the conversion must then return an empty
    // picture.
    if (static_cast<std::int64_t>(width) * k > sourceWidth ||
        static_cast<std::int64_t>(height) * k > sourceHeight)
        return sampled.width == 0 && sampled.colour.empty()
                   ? std::string()
                   : "a sampling picture too small was used";
    return candidateFault(sampled, width, height);
}

} // namespace vek2
