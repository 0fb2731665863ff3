#pragma once
// What a change of one cell does to the shape of the picture, as a cost:
// shortening or lengthening a block at its end, or taking away a stray
// cell, is cheap; splitting a block, starting a new one in the open or
// emptying a line is dear. The image's own cost of the cell comes on top.
#include <cstdint>
#include <vector>

namespace vek2 {

// A field of width x height palette indices, cell (x, y) at x + width * y.
struct FieldView {
    const std::uint8_t* cells = nullptr;
    int width = 0;
    int height = 0;
    std::uint8_t at(int x, int y) const {
        return x < 0 || y < 0 || x >= width || y >= height
                   ? 0
                   : cells[static_cast<std::size_t>(x) +
                           static_cast<std::size_t>(width) * static_cast<std::size_t>(y)];
    }
};

// The costs of the shapes a change can make; each line through the cell
// adds the dearest that applies to it.
struct ShapeCosts {
    float blockEnd = 0.1f;   // a block grows or shrinks by its end cell
    float strayCell = 0.05f; // a cell unlike all four neighbours takes their value
    float joinBlocks = 0.5f; // the gap of one cell between two blocks closes
    float dropBlock = 0.3f;  // a block of one cell goes
    float newBlock = 0.7f;   // a block of one cell appears in the open
    float splitBlock = 1.2f; // a block is cut in two (or another colour goes in)
    float emptyLine = 4.0f;  // the line's last block goes, or its last background cell
};

// The shape cost of giving cell (x, y) the value `to`.
float shapeCost(const FieldView& field, int x, int y, std::uint8_t to,
                const ShapeCosts& costs = {});

// The change empties its row or column of blocks, or of background.
bool emptiesLine(const FieldView& field, int x, int y, std::uint8_t to);

} // namespace vek2
