/*
 * Turns a puzzle's solution into the bytes of one file. The steps found by grading are reduced to
 * a limited number of frames, which become either an animation or a single page. An animation is
 * SVG whatever the format says.
 */
#include "solving_path.h"

#include "grading.h"
#include "path_animation.h"
#include "path_frames.h"
#include "png_image.h"
#include "solving_frames.h"
#include "svg_page.h"

#include <algorithm>
#include <cmath>

namespace vek2 {

namespace {

// About 40 mm or 160 pixels a frame, within what still shows a cell.
double frameCell(PageFormat format, bool animate, int side) {
    // Whole pixels: a side of 25 gives 160 / 25 = 6.4, hence 6, and a side of 200 gives 0, raised
    // to 1.
    if (format == PageFormat::Png || animate)
        return std::clamp(std::floor(160.0 / side), 1.0, 12.0);
    // A side of 20 gives 2 mm; a side of 200 gives 0.2, raised to 0.3, so that frame grows to 60
    // mm.
    return std::clamp(40.0 / side, 0.3, 3.0);
}

} // namespace

std::string solvingPathFile(const Puzzle& puzzle, PageFormat format,
                            const SolvingPathRequest& request) {
    const Explanation explanation = explainPuzzle(puzzle);
    if (!explanation.report.graded())
        throw NoSolvingPath(explanation.report.message);
    const std::vector<SolvingFrame> solved = solvingFrames(
        puzzle.picture.size(), explanation.steps, request.frames ? request.frames : kDefaultFrames);
    std::vector<FieldFrame> frames;
    frames.reserve(solved.size());
    for (const SolvingFrame& f : solved)
        frames.push_back(FieldFrame{std::vector<std::int8_t>(f.cells.begin(), f.cells.end()),
                                    f.fresh, f.caption});
    // A requested size is taken as it is, without the limits of frameCell.
    const double cell = request.cellSize.value_or(
        frameCell(format, request.animate, std::max(puzzle.width, puzzle.height)));
    if (request.animate)
        return animatedFramesSvg(puzzle.width, puzzle.height, frames, cell, 1.0);
    FramesOptions options;
    options.cellSize = cell;
    options.title = request.title;
    const PageLayout page = framesPage(puzzle.width, puzzle.height, frames, options);
    switch (format) {
    case PageFormat::Png:
        return pngImage(page);
    case PageFormat::Svg:
        return svgDocument(page, SvgUnit::Millimetre);
    case PageFormat::Pdf:
        break;
    }
    return pdfDocument({page}, PdfInfo{});
}

} // namespace vek2
