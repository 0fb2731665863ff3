/*
 * Cuts rectangles of cells out of a picture or another block and enlarges a block into RGB bytes.
 * Cells are appended with y in the outer loop and x in the inner one, the order CellBlock::at
 * relies on.
 */
#include "cell_block.h"

#include "palette.h"
#include "picture.h"

#include <algorithm>

namespace vek2 {

CellBlock blockOf(const Picture& picture, int x, int y, int width, int height) {
    // The rectangle is cut as half-open ranges: x = -2 with width 5 gives left 0 and right 3,
    // three columns if the picture is that wide.
    const int left = std::max(x, 0);
    const int top = std::max(y, 0);
    const int right = std::min(x + width, picture.width());
    const int bottom = std::min(y + height, picture.height());
    CellBlock block;
    if (right <= left || bottom <= top)
        return block;
    block.width = right - left;
    block.height = bottom - top;
    block.cells.reserve(static_cast<std::size_t>(block.width) * block.height);
    for (int cy = top; cy < bottom; ++cy)
        for (int cx = left; cx < right; ++cx)
            block.cells.push_back(picture.cell(cx, cy));
    return block;
}

CellBlock clippedBlock(const CellBlock& block, int width, int height) {
    CellBlock clipped;
    clipped.width = std::max(0, std::min(block.width, width));
    clipped.height = std::max(0, std::min(block.height, height));
    // A fresh block is returned so that an empty result has both sides 0, not one side 0 and the
    // other left over.
    if (clipped.empty())
        return CellBlock{};
    clipped.cells.reserve(static_cast<std::size_t>(clipped.width) * clipped.height);
    for (int y = 0; y < clipped.height; ++y)
        for (int x = 0; x < clipped.width; ++x)
            clipped.cells.push_back(block.at(x, y));
    return clipped;
}

std::vector<unsigned char> blockPixels(const CellBlock& block, int pixelsPerCell) {
    if (block.empty() || pixelsPerCell <= 0)
        return {};
    const std::size_t rowPixels = static_cast<std::size_t>(block.width) * pixelsPerCell;
    std::vector<unsigned char> pixels;
    pixels.reserve(rowPixels * 3 * block.height * pixelsPerCell);
    std::vector<unsigned char> row;
    row.reserve(rowPixels * 3);
    // Each row of cells is widened once and then appended pixelsPerCell times, which makes every
    // cell a square.
    for (int y = 0; y < block.height; ++y) {
        row.clear();
        for (int x = 0; x < block.width; ++x) {
            const Rgb colour = paletteColour(block.at(x, y));
            for (int k = 0; k < pixelsPerCell; ++k)
                row.insert(row.end(), {colour.r, colour.g, colour.b});
        }
        for (int k = 0; k < pixelsPerCell; ++k)
            pixels.insert(pixels.end(), row.begin(), row.end());
    }
    return pixels;
}

int imagePixelsPerCell(const CellBlock& block) {
    constexpr int kLargest = 8;
    constexpr int kLongestSide = 2000;
    const int side = std::max(block.width, block.height);
    if (side <= 0)
        return 1;
    // Integer division: a side of 300 gives 6, a side of 100 gives 20 and is cut to 8, a side of
    // 3000 gives 0 and is raised to 1.
    return std::clamp(kLongestSide / side, 1, kLargest);
}

} // namespace vek2
