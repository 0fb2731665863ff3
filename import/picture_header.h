#pragma once
// The pixel size a picture file declares, read from its header before the
// toolkit decodes it: a small compressed file can declare a picture far too
// large for memory, and decoding would allocate all of it.
#include <cstdint>
#include <istream>
#include <optional>

namespace vek2 {

// Pictures with more pixels than this are refused before decoding: six times
// a large camera's photo, and 600 MB once decoded.
constexpr std::int64_t kMaxPicturePixels = 200'000'000;

struct PictureHeader {
    std::int64_t width = 0; // of the largest image in the file
    std::int64_t height = 0;
    std::int64_t pixels = 0; // all images the decoder would hold
};

// The declared size of a stream of any format the toolkit reads: PNG, GIF,
// BMP, JPEG, TIFF, PCX, PNM, TGA, IFF, XPM, ICO, CUR and ANI; nothing for
// other files or a header too damaged to tell (the decoder then decides).
std::optional<PictureHeader> readPictureHeader(std::istream& in);

} // namespace vek2
