#include "preview_image.h"

#include "crossword.h"
#include "palette.h"

#include <wx/image.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

namespace vek2 {

namespace {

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

// A picture of `fullWidth` x `fullHeight` pixels, colourAt(x, y), shrunk to
// width x height: each pixel the mean of up to kSamples x kSamples of the
// pixels it covers, evenly spread, so that the cost follows the pane and
// not the field.
constexpr int kSamples = 4;

template <typename ColourAt>
wxImage averaged(int fullWidth, int fullHeight, int width, int height, ColourAt colourAt) {
    // The columns (rows) sampled for each pixel column (row).
    const auto samples = [](int full, int shrunk) {
        std::vector<std::array<int, kSamples>> at(static_cast<std::size_t>(shrunk));
        for (int i = 0; i < shrunk; ++i) {
            const long long from = static_cast<long long>(i) * full / shrunk;
            const long long to = std::max(from + 1, static_cast<long long>(i + 1) * full / shrunk);
            for (int k = 0; k < kSamples; ++k)
                at[static_cast<std::size_t>(i)][static_cast<std::size_t>(k)] =
                    static_cast<int>(from + (to - from) * (2 * k + 1) / (2 * kSamples));
        }
        return at;
    };
    const auto xs = samples(fullWidth, width), ys = samples(fullHeight, height);
    wxImage image(width, height, false);
    unsigned char* out = image.GetData();
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x, out += 3) {
            unsigned sum[3] = {0, 0, 0};
            for (int fy : ys[static_cast<std::size_t>(y)])
                for (int fx : xs[static_cast<std::size_t>(x)]) {
                    const Rgb c = colourAt(fx, fy);
                    sum[0] += c.r;
                    sum[1] += c.g;
                    sum[2] += c.b;
                }
            for (int k = 0; k < 3; ++k)
                out[k] = static_cast<unsigned char>((sum[k] + kSamples * kSamples / 2) /
                                                    (kSamples * kSamples));
        }
    return image;
}

} // namespace

wxBitmap previewImage(const Crossword& cw, int paneWidth, int paneHeight) {
    const int W = cw.sizex();
    const int H = cw.sizey();
    if (W == 0 || H == 0)
        return wxNullBitmap;

    // One pass over the cells, row by row as they are stored: a large field
    // pays for this at every edit, so no call per cell.
    std::array<Rgb, 256> colours;
    for (int v = 0; v < 256; ++v)
        colours[static_cast<std::size_t>(v)] = paletteColour(v);
    const Rgb orange = paletteColour(kUnsolvedColour);
    const Rgb white = paletteColour(0);
    const std::vector<std::uint8_t>& cells = cw.cells();
    const std::size_t w = static_cast<std::size_t>(W);
    std::vector<int> emptyInColumn(w, 0);
    std::vector<bool> rowMarked(static_cast<std::size_t>(H));
    for (int y = 0; y < H; ++y) {
        const std::uint8_t* row = cells.data() + w * static_cast<std::size_t>(y);
        int empty = 0;
        for (std::size_t x = 0; x < w; ++x) {
            const int e = row[x] == 0 ? 1 : 0;
            empty += e;
            emptyInColumn[x] += e;
        }
        // A white gap in the strip marks every empty or solid line.
        rowMarked[static_cast<std::size_t>(y)] = empty != 0 && empty != W;
    }
    // The colour of pixel (x, y) of the picture with its strips: one pixel
    // per cell, an orange column right of the picture and an orange row
    // below it, then a white column.
    const auto colourAt = [&](int x, int y) -> Rgb {
        if (x == W + 1)
            return white;
        if (x < W && y < H)
            return colours[cells[static_cast<std::size_t>(x) + w * static_cast<std::size_t>(y)]];
        if (x == W && y == H)
            return orange;
        if (y == H) {
            const int empty = emptyInColumn[static_cast<std::size_t>(x)];
            return empty != 0 && empty != H ? orange : white;
        }
        return rowMarked[static_cast<std::size_t>(y)] ? orange : white;
    };

    const int fit = std::min(paneHeight / H, (paneWidth - 1) / W);
    if (fit < 1 && paneWidth > 0 && paneHeight > 0) {
        // Larger than the pane: the whole picture in small, keeping its
        // shape; each pixel averages the cells it covers.
        const double factor = std::min(static_cast<double>(paneWidth) / (W + 2),
                                       static_cast<double>(paneHeight) / (H + 1));
        const int width = std::max(1, static_cast<int>(std::lround((W + 2) * factor)));
        const int height = std::max(1, static_cast<int>(std::lround((H + 1) * factor)));
        return wxBitmap(averaged(W + 2, H + 1, width, height, colourAt));
    }
    const int s = std::max(1, fit);
    // Only what the pane can show is made at one pixel a cell: a huge field
    // would otherwise cost a huge bitmap at every repaint.
    const int shownWidth = s == 1 && paneWidth > 0 ? std::min(W + 2, paneWidth) : W + 2;
    const int shownHeight = s == 1 && paneHeight > 0 ? std::min(H + 1, paneHeight) : H + 1;
    wxImage image(shownWidth, shownHeight, false);
    unsigned char* out = image.GetData();
    for (int y = 0; y < shownHeight; ++y)
        for (int x = 0; x < shownWidth; ++x, out += 3) {
            const Rgb c = colourAt(x, y);
            out[0] = c.r;
            out[1] = c.g;
            out[2] = c.b;
        }
    if (s > 1)
        return wxBitmap(enlarged(image, W, H, s));
    return wxBitmap(image);
}

} // namespace vek2
