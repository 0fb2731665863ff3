#include "preview_image.h"

#include "crossword.h"
#include "palette.h"

#include <wx/image.h>

#include <algorithm>
#include <cmath>

namespace vek2 {

namespace {

void setPixel(wxImage& image, int x, int y, Rgb colour) {
    image.SetRGB(x, y, colour.r, colour.g, colour.b);
}

// The picture of `image` (W x H cells, strips beside it) at s pixels a cell.
// The strips stay thin lines beside the enlarged picture: at s pixels they
// would be bands as wide as a cell.
wxImage enlarged(const wxImage& image, int W, int H, int s) {
    const int strip = std::min(s, kPreviewStripWidth);
    wxImage big =
        image.GetSubImage(wxRect(0, 0, W, H)).Scale(W * s, H * s, wxIMAGE_QUALITY_NEAREST);
    big.Resize(wxSize((W + 2) * s, (H + 1) * s), wxPoint(0, 0), 255, 255, 255);
    const auto paint = [&](const wxRect& area, int x, int y) {
        big.SetRGB(area, image.GetRed(x, y), image.GetGreen(x, y), image.GetBlue(x, y));
    };
    for (int x = 0; x < W; ++x)
        paint(wxRect(x * s, H * s, s, strip), x, H);
    for (int y = 0; y < H; ++y)
        paint(wxRect(W * s, y * s, strip, s), W, y);
    paint(wxRect(W * s, H * s, strip, strip), W, H);
    return big;
}

} // namespace

wxBitmap previewImage(const Crossword& cw, int paneWidth, int paneHeight) {
    const int W = cw.sizex();
    const int H = cw.sizey();
    if (W == 0 || H == 0)
        return wxNullBitmap;

    // One pixel per cell; an orange column right of the picture and an
    // orange row below it, then a white column.
    const Rgb orange = paletteColour(kUnsolvedColour);
    const Rgb white = paletteColour(0);
    wxImage image(W + 2, H + 1, false);
    for (int y = 0; y < H; ++y) {
        for (int x = 0; x < W; ++x)
            setPixel(image, x, y, paletteColour(cw.cell(x, y)));
        setPixel(image, W, y, orange);
        setPixel(image, W + 1, y, white);
    }
    for (int x = 0; x <= W; ++x)
        setPixel(image, x, H, orange);
    setPixel(image, W + 1, H, white);

    // A white gap in the strip marks every empty or solid line.
    for (int x = 0; x < W; ++x) {
        int empty = 0;
        for (int y = 0; y < H; ++y)
            empty += cw.cell(x, y) == 0;
        if (empty == 0 || empty == H)
            setPixel(image, x, H, white);
    }
    for (int y = 0; y < H; ++y) {
        int empty = 0;
        for (int x = 0; x < W; ++x)
            empty += cw.cell(x, y) == 0;
        if (empty == 0 || empty == W)
            setPixel(image, W, y, white);
    }

    const int fit = std::min(paneHeight / H, (paneWidth - 1) / W);
    if (fit < 1 && paneWidth > 0 && paneHeight > 0) {
        // Larger than the pane: the whole picture in small, keeping its
        // shape; each pixel averages the cells it covers.
        const double factor = std::min(static_cast<double>(paneWidth) / (W + 2),
                                       static_cast<double>(paneHeight) / (H + 1));
        const int width = std::max(1, static_cast<int>(std::lround((W + 2) * factor)));
        const int height = std::max(1, static_cast<int>(std::lround((H + 1) * factor)));
        return wxBitmap(image.Scale(width, height, wxIMAGE_QUALITY_BOX_AVERAGE));
    }
    const int s = std::max(1, fit);
    if (s > 1)
        return wxBitmap(enlarged(image, W, H, s));
    // Only what the pane can show is enlarged: a huge field would otherwise
    // cost a huge bitmap at every repaint.
    const int shownWidth = paneWidth > 0 ? std::min(W + 2, paneWidth) : W + 2;
    const int shownHeight = paneHeight > 0 ? std::min(H + 1, paneHeight) : H + 1;
    if (shownWidth < W + 2 || shownHeight < H + 1)
        image = image.GetSubImage(wxRect(0, 0, shownWidth, shownHeight));
    return wxBitmap(image);
}

} // namespace vek2
