/*
 * Puts a picture of the field for each frame on a single page, in rows from left to right.
 * framesPage checks the input, chooses the number of columns, sizes the page to match and hands
 * addFrame the top left corner of each picture. addFrame then appends cells, grid lines and a
 * caption to the lists of that shared page. Captions and gaps are counted in cells, so they grow
 * with the cell size.
 */
#include "path_frames.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace vek2 {

namespace {

// The mark of a cell decided in the frame itself.
const Rgb kFreshColour{220, 30, 30};
const Rgb kEmptyDot{140, 140, 140};
// A frame's caption below it, in cells of the frame.
constexpr double kCaptionCells = 2.5;
constexpr double kGapCells = 3;

// The caption goes below the grid, in a strip of kCaptionCells that the caller has to leave free.
// The size of frame.cells must have been checked before.
void addFrame(PageLayout& page, int width, int height, const FieldFrame& frame, double left,
              double top, double c) {
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const std::size_t i = static_cast<std::size_t>(x) +
                                  static_cast<std::size_t>(width) * static_cast<std::size_t>(y);
            const double cx = left + x * c, cy = top + y * c;
            // Unlike cells, fresh may be short or empty here: a cell without an entry counts as
            // not fresh.
            const bool fresh = i < frame.fresh.size() && frame.fresh[i];
            const std::int8_t v = frame.cells[i];
            if (v > 0) {
                if (fresh) {
                    // A red rim round the colour.
                    page.cells.push_back(FilledCell{cx, cy, c, kFreshColour});
                    // Pushed after the red square to lie over its middle. At c = 5 it is 3 wide
                    // and leaves a rim of 1 on each side.
                    page.cells.push_back(
                        FilledCell{cx + c * 0.2, cy + c * 0.2, c * 0.6, paletteColour(v)});
                } else {
                    page.cells.push_back(FilledCell{cx, cy, c, paletteColour(v)});
                }
            } else if (v == 0) {
                // A fresh empty cell gets a dot twice as wide, in red; a cell not known (-1) gets
                // nothing.
                const double dot = c * (fresh ? 0.4 : 0.2);
                page.cells.push_back(FilledCell{cx + (c - dot) / 2, cy + (c - dot) / 2, dot,
                                                fresh ? kFreshColour : kEmptyDot});
            }
        }
    // The lower limits hold for small cells: at c = 1 the lines are 0.05 and 0.15 wide, at c = 2
    // about 0.07 and 0.2.
    const double thin = std::max(c / 30, 0.05), bold = std::max(c / 10, 0.15);
    for (int x = 0; x <= width; ++x) {
        // The closing line is bold even where the width is no multiple of five.
        const bool five = x % 5 == 0 || x == width;
        page.lines.push_back(GridLine{left + x * c, top, left + x * c, top + height * c,
                                      five ? bold : thin,
                                      five ? LineWeight::Bold : LineWeight::Thin});
    }
    for (int y = 0; y <= height; ++y) {
        const bool five = y % 5 == 0 || y == height;
        page.lines.push_back(GridLine{left, top + y * c, left + width * c, top + y * c,
                                      five ? bold : thin,
                                      five ? LineWeight::Bold : LineWeight::Thin});
    }
    // Between 1 and 1.25 cells: fields up to 12 wide get c, those from 15 on 1.25 c.
    const double captionSize = std::min(kCaptionCells * c * 0.5, std::max(width * c / 12, c));
    page.texts.push_back(PageText{frame.caption, left + width * c / 2,
                                  top + height * c + kCaptionCells * c / 2, captionSize, width * c,
                                  Rgb{0, 0, 0}, TextRole::Note});
}

} // namespace

PageLayout framesPage(int width, int height, const std::vector<FieldFrame>& frames,
                      const FramesOptions& options) {
    const std::size_t cellCount = static_cast<std::size_t>(std::max(width, 0)) *
                                  static_cast<std::size_t>(std::max(height, 0));
    if (cellCount == 0 || !(options.cellSize > 0))
        throw std::invalid_argument("framesPage: no field or no cell size");
    for (const FieldFrame& frame : frames)
        if (frame.cells.size() != cellCount)
            throw std::invalid_argument("framesPage: a frame of another size");
    const double c = options.cellSize;
    // Without frames the page still has room for one, and the clamp below keeps a valid range.
    const std::size_t n = std::max<std::size_t>(frames.size(), 1);
    // About as many frames down as across, by the frames' own shape.
    std::size_t columns = options.columns > 0 ? static_cast<std::size_t>(options.columns) : 0;
    if (columns == 0) {
        // Height of a frame with its gap over its width with its gap. Columns times width equals
        // rows times height when columns squared is n times this ratio: 12 frames of 10 x 10 give
        // 12 * 15.5 / 13 = 14.3, so 4 columns and 3 rows.
        const double across = (height + kCaptionCells + kGapCells) / (width + kGapCells);
        columns = static_cast<std::size_t>(std::ceil(std::sqrt(static_cast<double>(n) * across)));
    }
    // More columns than frames would just widen the page with blank space.
    columns = std::clamp<std::size_t>(columns, 1, n);
    const std::size_t rows = (n + columns - 1) / columns;
    const double frameWidth = width * c, frameHeight = (height + kCaptionCells) * c;
    const double gap = kGapCells * c, margin = options.margin > 0 ? options.margin : 2 * c;
    const double header = options.title.empty() ? 0 : headerCells(true, 0) * c;

    PageLayout page;
    page.cellSize = c;
    // Gaps lie between frames alone; columns is at least 1, so the unsigned subtraction can't
    // wrap.
    page.width = 2 * margin + columns * frameWidth + (columns - 1) * gap;
    page.height = 2 * margin + header + rows * frameHeight + (rows - 1) * gap;
    addHeader(page, options.title, {}, page.width / 2, margin, page.width - 2 * margin, c);
    for (std::size_t f = 0; f < frames.size(); ++f) {
        const double left = margin + (f % columns) * (frameWidth + gap);
        const double top = margin + header + (f / columns) * (frameHeight + gap);
        addFrame(page, width, height, frames[f], left, top, c);
    }
    return page;
}

} // namespace vek2
