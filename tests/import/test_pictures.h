#pragma once
// Pictures the import tests write to files and read back.
#include "palette.h"

#include <wx/image.h>
#include <wx/log.h>
#include <wx/palette.h>
#include <wx/quantize.h>

#include <algorithm>
#include <string>
#include <vector>

namespace vek2 {

inline void registerImageHandlers() {
    wxLogNull quiet; // handlers registered before only log that they exist
    wxInitAllImageHandlers();
}

// The picture with a palette of its colours, as GIF files store it.
inline wxImage withPalette(const wxImage& image) {
    wxImage indexed;
    wxPalette* palette = nullptr;
    wxQuantize::Quantize(image, indexed, &palette, 256, nullptr, wxQUANTIZE_FILL_DESTINATION_IMAGE);
    indexed.SetPalette(*palette);
    delete palette; // the quantizer hands over a palette of its own making
    return indexed;
}

// Vertical bands of equal width, left to right.
inline wxImage bands(int width, int height, const std::vector<Rgb>& colours) {
    wxImage image(width, height);
    const int bandWidth = width / static_cast<int>(colours.size());
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const Rgb c = colours[static_cast<std::size_t>(
                std::min(x / bandWidth, static_cast<int>(colours.size()) - 1))];
            image.SetRGB(x, y, c.r, c.g, c.b);
        }
    return image;
}

inline Rgb pixel(const wxImage& image, int x, int y) {
    return Rgb{image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y)};
}

inline bool samePixels(const wxImage& a, const wxImage& b) {
    if (a.GetWidth() != b.GetWidth() || a.GetHeight() != b.GetHeight())
        return false;
    const std::size_t bytes = 3 * static_cast<std::size_t>(a.GetWidth() * a.GetHeight());
    return bytes == 0 || std::equal(a.GetData(), a.GetData() + bytes, b.GetData());
}

} // namespace vek2
