/*
 * Paints a 16 x 16 map of characters into an image with an alpha channel and wraps that image as
 * an icon. The icon is built from the image function, so both show the same drawing.
 */
#include "slider_icon.h"

#include <wx/bitmap.h>

namespace vek2 {

namespace {

// '#' is grey #666666, everything else transparent.
constexpr const char* kRows[16] = {
    "................", //
    ".......##.......", //
    "...##.####.##...", //
    "...##.#..#.##...", //
    "...##.####.##...", //
    "...##..##..##...", //
    "...##..##..##...", //
    "...##..##.####..", //
    "...##..##.#..#..", //
    "...##..##.####..", //
    "..####.##..##...", //
    "..#..#.##..##...", //
    "..####.##..##...", //
    "...##..##..##...", //
    "................", //
    "................", //
};

} // namespace

wxImage sliderIconImage() {
    wxImage image(16, 16);
    image.InitAlpha();
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            const bool grey = kRows[y][x] == '#';
            // Transparent pixels get the grey as well; the alpha value alone separates the drawing
            // from its ground.
            image.SetRGB(x, y, 0x66, 0x66, 0x66);
            image.SetAlpha(x, y, grey ? wxALPHA_OPAQUE : wxALPHA_TRANSPARENT);
        }
    return image;
}

wxIcon sliderIcon() {
    wxIcon icon;
    icon.CopyFromBitmap(wxBitmap(sliderIconImage()));
    return icon;
}

} // namespace vek2
