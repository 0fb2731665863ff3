// A page of frames of one field and its animation: every frame in its
// place with its caption, its own new cells marked, unknown cells left
// white; the animation shows each frame's cells from the frame's time on.
#include "path_animation.h"
#include "path_frames.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace vek2 {

namespace {

// A 2 x 1 field: first its left cell turns out filled, then its right one
// empty.
std::vector<FieldFrame> twoFrames() {
    return {FieldFrame{{1, -1}, {1, 0}, "Шаг 1"}, FieldFrame{{1, 0}, {0, 1}, "Шаг 2"}};
}

long countOf(const std::string& text, const std::string& what) {
    long n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
        ++n;
    return n;
}

} // namespace

TEST(PathFrames, EachFrameShowsItsCellsAndMarksItsOwn) {
    FramesOptions options;
    options.cellSize = 10;
    options.columns = 2;
    const PageLayout page = framesPage(2, 1, twoFrames(), options);
    // Two frames of two cells side by side, captions under them, the margin
    // of two cells and a gap of three between.
    EXPECT_DOUBLE_EQ(page.width, 2 * 20 + 2 * 20 + 30);
    ASSERT_EQ(page.texts.size(), 2u);
    EXPECT_EQ(page.texts[0].text, "Шаг 1");
    EXPECT_LT(page.texts[0].centreX, page.texts[1].centreX);
    const Rgb red{220, 30, 30}, black = paletteColour(1);
    const auto cellsAt = [&](double x0, double x1, Rgb colour) {
        return std::count_if(page.cells.begin(), page.cells.end(), [&](const FilledCell& c) {
            return c.colour == colour && c.x >= x0 && c.x < x1;
        });
    };
    // Frame 1: the filled cell new (a red rim round the colour), the other
    // unknown (nothing drawn).
    EXPECT_EQ(cellsAt(20, 40, red), 1);
    EXPECT_EQ(cellsAt(20, 40, black), 1);
    // Frame 2: the filled cell as before, the new empty one a red dot.
    EXPECT_EQ(cellsAt(70, 110, red), 1);
    EXPECT_EQ(cellsAt(70, 110, black), 1);
    // About as many rows as columns when not asked: four frames, two rows.
    options.columns = 0;
    const PageLayout square = framesPage(
        2, 2, std::vector<FieldFrame>(4, FieldFrame{{1, 1, 0, 0}, {0, 0, 0, 0}, "x"}), options);
    EXPECT_NEAR(square.width, square.height, 2 * 10 * 2.5);
    EXPECT_THROW(framesPage(3, 1, twoFrames(), options), std::invalid_argument);
}

TEST(PathFrames, TheAnimationShowsEachFrameInItsTime) {
    const std::string svg = animatedFramesSvg(2, 1, twoFrames(), 10, 1.5);
    EXPECT_EQ(svg.rfind("<?xml", 0), 0u);
    // Each frame: its cells from its time on, its marks for its time.
    EXPECT_EQ(countOf(svg, "<set "), 4);
    EXPECT_EQ(countOf(svg, "begin=\"0s\" fill=\"freeze\""), 1);
    EXPECT_EQ(countOf(svg, "begin=\"1.5s\" dur=\"1.5s\""), 1);
    EXPECT_EQ(countOf(svg, "stroke=\"#dc1e1e\""), 2);
    EXPECT_THROW(animatedFramesSvg(2, 1, twoFrames(), 10, 0), std::invalid_argument);
}

} // namespace vek2
