// Operations that change the picture as a whole or by area.
#include "crossword.h"

#include "consistency_error.h"
#include "field_limits.h"
#include "palette.h"

#include <queue>
#include <utility>

namespace vek2 {

void Crossword::addMargins(int top, int right, int bottom, int left) {
    const long long newWidth = static_cast<long long>(sizex) + left + right;
    const long long newHeight = static_cast<long long>(sizey) + top + bottom;
    if (newWidth <= 0 || newHeight <= 0 || !fieldSizeAllowed(newWidth, newHeight))
        throw ConsistencyError("wrong margins in addMargins!");
    const std::vector<std::uint8_t> old = cells;
    const int oldWidth = sizex;
    const int oldHeight = sizey;
    sizex = static_cast<int>(newWidth);
    sizey = static_cast<int>(newHeight);
    cells.assign(static_cast<std::size_t>(newWidth * newHeight), 0);
    linesValid = false;
    for (int j = 0; j < sizey; ++j) {
        const int oy = j - top;
        if (oy < 0 || oy >= oldHeight)
            continue;
        for (int c = 0; c < sizex; ++c) {
            const int ox = c - left;
            if (ox >= 0 && ox < oldWidth)
                cells[static_cast<std::size_t>(c) + static_cast<std::size_t>(sizex) * j] =
                    old[static_cast<std::size_t>(ox) + static_cast<std::size_t>(oldWidth) * oy];
        }
    }
}

void Crossword::mirror() {
    for (int y = 0; y < sizey; ++y)
        for (int k = 0; k < sizex / 2; ++k)
            std::swap(cells[static_cast<std::size_t>(realPos(k, y))],
                      cells[static_cast<std::size_t>(realPos(sizex - 1 - k, y))]);
    linesValid = false;
}

void Crossword::fill(int x, int y, std::uint8_t colour, bool keepOutline) {
    constexpr std::uint8_t kMark = 100;
    const int start = realPos(x, y);
    const std::uint8_t old = cells[static_cast<std::size_t>(start)];
    if (old == colour)
        return;
    const auto at = [&](int cx, int cy) -> std::uint8_t& {
        return cells[static_cast<std::size_t>(cx) + static_cast<std::size_t>(sizex) * cy];
    };
    if (keepOutline) {
        for (int cy = 0; cy < sizey; ++cy)
            for (int cx = 0; cx < sizex; ++cx) {
                if (at(cx, cy) != old)
                    continue;
                bool border = false;
                for (int ny = cy - 1; ny <= cy + 1 && !border; ++ny)
                    for (int nx = cx - 1; nx <= cx + 1 && !border; ++nx) {
                        if ((nx == cx && ny == cy) || nx < 0 || ny < 0 || nx >= sizex ||
                            ny >= sizey)
                            continue;
                        const std::uint8_t v = at(nx, ny);
                        border = v != old && v != kMark;
                    }
                if (border)
                    at(cx, cy) = kMark;
            }
    }
    cells[static_cast<std::size_t>(start)] = colour;
    linesValid = false;
    std::queue<std::pair<int, int>> pending;
    pending.emplace(x, y);
    static constexpr int kSteps[4][2] = {{0, 1}, {1, 0}, {0, -1}, {-1, 0}};
    while (!pending.empty()) {
        const auto [cx, cy] = pending.front();
        pending.pop();
        for (const auto& step : kSteps) {
            const int nx = cx + step[0], ny = cy + step[1];
            if (nx < 0 || ny < 0 || nx >= sizex || ny >= sizey || at(nx, ny) != old)
                continue;
            at(nx, ny) = colour;
            pending.emplace(nx, ny);
        }
    }
    if (keepOutline)
        for (std::uint8_t& v : cells)
            if (v == kMark)
                v = old;
}

void Crossword::moveArea(int x, int y, int w, int h, int dx, int dy) {
    struct Moved {
        int index;
        std::uint8_t value;
    };
    std::vector<Moved> moved;
    moved.reserve(static_cast<std::size_t>(w > 0 && h > 0 ? w * h : 0));
    for (int i = 0; i < w; ++i)
        for (int j = 0; j < h; ++j) {
            const int sx = x + i, sy = y + j;
            const std::uint8_t value = visibleValue(sx, sy);
            const bool insideDestination =
                sx >= x + dx && sx < x + dx + w && sy >= y + dy && sy < y + dy + h;
            if (!insideDestination)
                cells[static_cast<std::size_t>(realPos(sx, sy))] = 0;
            const int tx = sx + dx, ty = sy + dy;
            if (tx >= 0 && ty >= 0 && tx < sizex && ty < sizey)
                moved.push_back(Moved{realPos(tx, ty), value});
        }
    for (const Moved& m : moved)
        cells[static_cast<std::size_t>(m.index)] = m.value;
    linesValid = false;
}

void Crossword::applyColourMap(const std::vector<std::int32_t>& map,
                               const std::vector<std::uint8_t>& values) {
    for (std::size_t i = 0; i < cells.size() && i < values.size(); ++i)
        if (values[i] < map.size())
            cells[i] = static_cast<std::uint8_t>(map[values[i]] & 0x7f);
    linesValid = false;
}

void Crossword::setFromColours(int width, int height,
                               const std::vector<std::uint32_t>& colourRefs) {
    newField(width, height);
    for (std::size_t i = 0; i < cells.size() && i < colourRefs.size(); ++i)
        cells[i] = nearestPaletteIndex(colourRefs[i]);
}

void Crossword::negative() {
    for (std::uint8_t& v : cells) {
        if (v > 1)
            continue;
        v = v == 0 ? 1 : 0;
        linesValid = false;
    }
}

} // namespace vek2
