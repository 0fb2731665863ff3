#pragma once
// A rectangle of cells lifted out of a picture: what the clipboard carries
// between fields, and what a paste lays over one.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace vek2 {

class Picture;

struct CellBlock {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> cells; // palette indices 0..8, row by row

    bool empty() const { return width <= 0 || height <= 0; }
    std::uint8_t at(int x, int y) const {
        return cells[static_cast<std::size_t>(x) + static_cast<std::size_t>(width) * y];
    }
    bool operator==(const CellBlock& o) const {
        return width == o.width && height == o.height && cells == o.cells;
    }
};

// The cells of the rectangle (x, y, width, height) of the picture, cut to
// the part that lies inside it (empty when none does).
CellBlock blockOf(const Picture& picture, int x, int y, int width, int height);

// The block's top-left part of at most width x height cells.
CellBlock clippedBlock(const CellBlock& block, int width, int height);

// The block as an RGB image of pixelsPerCell x pixelsPerCell pixels a cell,
// row by row, three bytes a pixel.
std::vector<unsigned char> blockPixels(const CellBlock& block, int pixelsPerCell);

// The pixels a cell gets in the image other programs are given: a few, so
// that the picture is seen, but never more than a side of about 2000 pixels.
int imagePixelsPerCell(const CellBlock& block);

} // namespace vek2
