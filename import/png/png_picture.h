#pragma once
// Reading a PNG file into the plain pixels the conversion takes, without a
// window system (through cairo), with the same size check as the import
// dialog before anything is decoded.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace vek2 {

// Why a picture file gave no pixels, in the interface language.
class PictureFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct RgbPicture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgb; // three bytes per pixel, row by row from the top
    // One byte per pixel (255 opaque); empty when the file has no transparency.
    std::vector<std::uint8_t> alpha;
};

// The file ends in ".png" (any case).
bool isPngName(const std::string& path);

// The picture's colours without its transparency, as the import dialog
// converts them: cairo keeps colours multiplied by their opacity, so they
// are divided back (exact for opaque pixels; a pixel that is wholly
// transparent comes out black, as most files store it: layOnWhite gives
// what a page shows). Throws PictureFileError.
RgbPicture readPngPicture(const std::string& path);

} // namespace vek2
