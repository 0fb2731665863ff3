// Operations that change the picture as a whole or by area.
#include "picture.h"

#include "consistency_error.h"
#include "field_limits.h"
#include "palette.h"

#include <queue>
#include <utility>

namespace vek2 {

// Each new cell looks up its old cell by subtracting the top and left margins, and one with no old
// counterpart stays background. With left = -2 and right = 0 a field 5 wide becomes 3 wide, and
// new column 0 takes old column 2.
void Picture::addMargins(int top, int right, int bottom, int left) {
    // Summed in 64 bits, so large int margins cannot overflow before the limits are tested; the
    // test comes before any member is touched.
    const long long newWidth = static_cast<long long>(width_) + left + right;
    const long long newHeight = static_cast<long long>(height_) + top + bottom;
    if (newWidth <= 0 || newHeight <= 0 || !fieldSizeAllowed(newWidth, newHeight))
        throw ConsistencyError("wrong margins in addMargins!");
    const std::vector<std::uint8_t> old = std::move(cells_);
    const int oldWidth = width_;
    const int oldHeight = height_;
    width_ = static_cast<int>(newWidth);
    height_ = static_cast<int>(newHeight);
    cells_.assign(static_cast<std::size_t>(newWidth * newHeight), 0);
    for (int j = 0; j < height_; ++j) {
        const int oy = j - top;
        if (oy < 0 || oy >= oldHeight)
            continue;
        for (int c = 0; c < width_; ++c) {
            const int ox = c - left;
            if (ox >= 0 && ox < oldWidth)
                cells_[static_cast<std::size_t>(c) + static_cast<std::size_t>(width_) * j] =
                    old[static_cast<std::size_t>(ox) + static_cast<std::size_t>(oldWidth) * oy];
        }
    }
}

void Picture::mirror() {
    // Stopping at half the width swaps each pair once; a full pass would swap everything back. The
    // middle column of an odd width stays put.
    for (int y = 0; y < height_; ++y)
        for (int k = 0; k < width_ / 2; ++k)
            std::swap(cells_[static_cast<std::size_t>(realPos(k, y))],
                      cells_[static_cast<std::size_t>(realPos(width_ - 1 - k, y))]);
}

void Picture::fill(int x, int y, std::uint8_t colour, bool keepOutline) {
    // Temporary value for outline cells, outside the palette indices 0..8 and different from the
    // old colour during the flood, which therefore stops at it.
    constexpr std::uint8_t kMark = 100;
    const int start = realPos(x, y);
    const std::uint8_t old = cells_[static_cast<std::size_t>(start)];
    // Without this return, painted cells would still match the old colour and be queued again
    // without end.
    if (old == colour)
        return;
    if (keepOutline) {
        for (int cy = 0; cy < height_; ++cy)
            for (int cx = 0; cx < width_; ++cx) {
                if (at(cx, cy) != old)
                    continue;
                // All eight neighbours count here, so diagonal contact makes an outline cell too,
                // while the edge of the field does not. In a 5 x 5 region enclosed by another
                // colour the ring of 16 cells is marked and the inner 3 x 3 is left to fill.
                bool border = false;
                for (int ny = cy - 1; ny <= cy + 1 && !border; ++ny)
                    for (int nx = cx - 1; nx <= cx + 1 && !border; ++nx) {
                        if ((nx == cx && ny == cy) || nx < 0 || ny < 0 || nx >= width_ ||
                            ny >= height_)
                            continue;
                        const std::uint8_t v = at(nx, ny);
                        // A marked neighbour had the old colour a moment ago; counting it as
                        // foreign would spread the outline inwards over the region.
                        border = v != old && v != kMark;
                    }
                if (border)
                    at(cx, cy) = kMark;
            }
    }
    // The start cell is painted even if it was just marked as outline, so it is not restored at
    // the end.
    cells_[static_cast<std::size_t>(start)] = colour;
    std::queue<std::pair<int, int>> pending;
    pending.emplace(x, y);
    static constexpr int kSteps[4][2] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};
    while (!pending.empty()) {
        const auto [cx, cy] = pending.front();
        pending.pop();
        for (const auto& step : kSteps) {
            const int nx = cx + step[0], ny = cy + step[1];
            if (nx < 0 || ny < 0 || nx >= width_ || ny >= height_ || at(nx, ny) != old)
                continue;
            // Painting when queuing, not when taking out, lets each cell enter the queue only
            // once.
            at(nx, ny) = colour;
            pending.emplace(nx, ny);
        }
    }
    if (keepOutline)
        for (std::uint8_t& v : cells_)
            if (v == kMark)
                v = old;
}

void Picture::moveArea(int x, int y, int w, int h, int dx, int dy) {
    struct Moved {
        int index;
        std::uint8_t value;
    };
    // Values are collected first and written after the loop, so an overlapping destination cannot
    // overwrite source cells that are still to be read.
    std::vector<Moved> moved;
    moved.reserve(static_cast<std::size_t>(w > 0 && h > 0 ? w * h : 0));
    for (int i = 0; i < w; ++i)
        for (int j = 0; j < h; ++j) {
            const int sx = x + i, sy = y + j;
            const std::uint8_t value = cell(sx, sy);
            // Cells that the moved rectangle covers again need no clearing: with x = 0, w = 3, dx
            // = 1 and dy = 0 only column 0 becomes background.
            const bool insideDestination =
                sx >= x + dx && sx < x + dx + w && sy >= y + dy && sy < y + dy + h;
            if (!insideDestination)
                cells_[static_cast<std::size_t>(realPos(sx, sy))] = 0;
            const int tx = sx + dx, ty = sy + dy;
            // Tested by coordinate because realPos accepts an x beyond the row, which would put
            // the cell into a neighbouring row.
            if (tx >= 0 && ty >= 0 && tx < width_ && ty < height_)
                moved.push_back(Moved{realPos(tx, ty), value});
        }
    for (const Moved& m : moved)
        cells_[static_cast<std::size_t>(m.index)] = m.value;
}

void Picture::applyColourMap(const std::vector<std::int32_t>& map,
                             const std::vector<std::uint8_t>& values) {
    // Cells without an entry in values, or whose value has no entry in map, keep their colour.
    // Only the low seven bits of a mapped number are stored, so 130 becomes 2.
    for (std::size_t i = 0; i < cells_.size() && i < values.size(); ++i)
        if (values[i] < map.size())
            cells_[i] = static_cast<std::uint8_t>(map[values[i]] & 0x7f);
}

void Picture::setFromColours(int width, int height, const std::vector<std::uint32_t>& colourRefs) {
    // Cells for which colourRefs has no entry stay background; surplus entries are ignored.
    newField(width, height);
    for (std::size_t i = 0; i < cells_.size() && i < colourRefs.size(); ++i)
        cells_[i] = nearestPaletteIndex(colourRefs[i]);
}

void Picture::negative() {
    for (std::uint8_t& v : cells_) {
        if (v > 1)
            continue;
        v = v == 0 ? 1 : 0;
    }
}

} // namespace vek2
