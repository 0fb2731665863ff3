// The printed page on the toolkit's device contexts, under a real display:
// the same pixels as the PNG file, and the context's own scaling applied.
#include "dc_page.h"
#include "picture.h"
#include "png_image.h"
#include "png_pixels.h"

#include <cairo.h>
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/bitmap.h>
#include <wx/dcmemory.h>
#include <wx/image.h>
#include <wx/init.h>

#include <cstring>
#include <memory>

using namespace vek2;

namespace {

PageLayout smallPage(PagePart part) {
    static Crossword cw = picture({"1101", "0110", "1041"});
    LayoutOptions options;
    options.part = part;
    options.cellSize = 12;
    options.margin = 12;
    return layoutPage(sheetOf(cw), options);
}

wxImage drawOnBitmap(const PageLayout& page, double userScale, double x, double y) {
    wxBitmap bitmap(static_cast<int>(page.width * userScale + 2 * x * userScale),
                    static_cast<int>(page.height * userScale + 2 * y * userScale), 24);
    {
        wxMemoryDC dc(bitmap);
        dc.SetBackground(*wxBLACK_BRUSH); // anything the page does not cover shows
        dc.Clear();
        dc.SetUserScale(userScale, userScale);
        EXPECT_TRUE(drawPageOnDc(dc, page, x, y, 1.0, Snapping::DevicePixels));
    }
    return bitmap.ConvertToImage();
}

// The PNG file's pixels, as 0xRRGGBB.
std::vector<std::uint32_t> pngPixels(const PageLayout& page, int& width, int& height) {
    PngPixels decoded = decodePng(pngImage(page));
    width = decoded.width;
    height = decoded.height;
    return decoded.pixels;
}

std::uint32_t rgbAt(const wxImage& image, int x, int y) {
    return static_cast<std::uint32_t>(image.GetRed(x, y)) << 16 |
           static_cast<std::uint32_t>(image.GetGreen(x, y)) << 8 | image.GetBlue(x, y);
}

} // namespace

TEST(DcPage, MemoryContextShowsThePngFilesPixels) {
    for (PagePart part : {PagePart::Puzzle, PagePart::Answer}) {
        const PageLayout page = smallPage(part);
        int width = 0, height = 0;
        const std::vector<std::uint32_t> png = pngPixels(page, width, height);
        const wxImage image = drawOnBitmap(page, 1.0, 0, 0);
        ASSERT_EQ(image.GetWidth(), width);
        ASSERT_EQ(image.GetHeight(), height);
        long different = 0;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                different += rgbAt(image, x, y) != png[static_cast<std::size_t>(y * width + x)];
        EXPECT_EQ(different, 0);
    }
}

TEST(DcPage, TheContextsScaleAndThePlaceApply) {
    // The preview scales its context: twice the size, shifted by (5, 7)
    // logical units.
    const PageLayout page = smallPage(PagePart::Answer);
    const wxImage image = drawOnBitmap(page, 2.0, 5, 7);
    // Outside the page: the black the bitmap was cleared with.
    EXPECT_EQ(rgbAt(image, 2 * 5 - 1, 2 * 7 - 1), 0u);
    // The page's white margin starts at (10, 14) device pixels.
    EXPECT_EQ(rgbAt(image, 2 * 5 + 1, 2 * 7 + 1), 0xffffffu);
    // The field after the margin of 12, three clue columns and two clue
    // rows of 12 each; the answer's cells in their colours.
    const int fx = 2 * (5 + 12 + 3 * 12), fy = 2 * (7 + 12 + 2 * 12);
    EXPECT_EQ(rgbAt(image, fx + 12, fy + 12), 0u);                          // (0, 0) black
    EXPECT_EQ(rgbAt(image, fx + 2 * 24 + 12, fy + 12), 0xffffffu);          // (2, 0) white
    EXPECT_EQ(rgbAt(image, fx + 2 * 24 + 12, fy + 2 * 24 + 12), 0xcc0000u); // (2, 2) red
}

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // Listing the tests needs no display.
    if (testing::GTEST_FLAG(list_tests))
        return RUN_ALL_TESTS();
    wxApp::SetInstance(new wxApp()); // owned and deleted by the toolkit
    if (!wxEntryStart(argc, argv))
        return 1;
    wxInitAllImageHandlers();
    const int status = RUN_ALL_TESTS();
    wxEntryCleanup();
    return status;
}
