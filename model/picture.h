#pragma once
// The author's picture: a width x height field of palette indices, row by
// row. Every operation keeps the cells exactly width x height.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace vek2 {

class Picture {
public:
    int width() const { return width_; }
    int height() const { return height_; }
    // Cell (x, y) at x + width * y.
    const std::vector<std::uint8_t>& cells() const { return cells_; }
    // Cell index x + width * y; throws ConsistencyError when it is outside
    // the array (x alone may exceed the row, as long as the index fits).
    int realPos(int x, int y) const;
    std::uint8_t cell(int x, int y) const {
        return cells_[static_cast<std::size_t>(realPos(x, y))];
    }

    void setCell(int x, int y, std::uint8_t value);
    // A width x height field of background cells.
    void newField(int width, int height);
    // Takes the cells of a width x height field; throws ConsistencyError
    // when their number does not match.
    void assign(int width, int height, std::vector<std::uint8_t> cells);

    // Margins in cells; negative ones remove cells. The result must keep at
    // least one row and one column within the field limits, or
    // ConsistencyError is thrown and nothing changes.
    void addMargins(int top, int right, int bottom, int left);
    void mirror();
    // Flood fill from (x, y) over four neighbours; with keepOutline the
    // one-cell outline of every region of the old colour keeps that colour.
    void fill(int x, int y, std::uint8_t colour, bool keepOutline);
    // Moves the rectangle (x, y, w, h) by (dx, dy); the vacated cells become
    // background and cells moved outside the field are lost.
    void moveArea(int x, int y, int w, int h, int dx, int dy);
    // Every cell i becomes the palette index map[values[i]].
    void applyColourMap(const std::vector<std::int32_t>& map,
                        const std::vector<std::uint8_t>& values);
    // Builds the field from packed colours (R + 256 G + 65536 B), one per cell.
    void setFromColours(int width, int height, const std::vector<std::uint32_t>& colourRefs);
    // 0 and 1 exchanged, every other value kept.
    void negative();

private:
    std::uint8_t& at(int x, int y) {
        return cells_[static_cast<std::size_t>(x) + static_cast<std::size_t>(width_) * y];
    }

    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> cells_;
};

} // namespace vek2
