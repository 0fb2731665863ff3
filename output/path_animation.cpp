/*
 * Writes the animation as one SVG string, in which each frame adds two groups that start hidden
 * and are switched on at the frame's time. The first group holds the cells decided in that frame
 * and stays on, so the picture builds up; the second holds their red outlines and goes off again.
 * A cell is drawn just in the frames that mark it fresh, so a known cell that no frame marks stays
 * blank. SVG paints in document order, which is why the background comes first and the grid last.
 */
#include "path_animation.h"

#include "svg_page.h"

#include <array>
#include <charconv>
#include <cstdio>
#include <stdexcept>

namespace vek2 {

namespace {

// Two digits a component: 220, 30, 30 gives #dc1e1e. Those seven characters and the terminator
// fill the buffer exactly.
std::string hex(Rgb colour) {
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "#%02x%02x%02x", colour.r, colour.g, colour.b);
    return buffer;
}

// The attributes go in verbatim, so they must already be well-formed XML.
std::string rect(double x, double y, double w, double h, const std::string& attributes) {
    return "<rect x=\"" + svgNumber(x) + "\" y=\"" + svgNumber(y) + "\" width=\"" + svgNumber(w) +
           "\" height=\"" + svgNumber(h) + "\" " + attributes + "/>";
}

} // namespace

std::string animatedFramesSvg(int width, int height, const std::vector<FieldFrame>& frames,
                              double cellSize, double seconds) {
    // Negative sizes become 0 before the cast; -1 would otherwise turn into a huge count.
    const std::size_t cellCount = static_cast<std::size_t>(std::max(width, 0)) *
                                  static_cast<std::size_t>(std::max(height, 0));
    // Written as !(x > 0) so that NaN is refused too.
    if (cellCount == 0 || !(cellSize > 0) || !(seconds > 0))
        throw std::invalid_argument("animatedFramesSvg: no field, cell size or time");
    // The drawing loop indexes both vectors with the same i and relies on this check.
    for (const FieldFrame& frame : frames)
        if (frame.cells.size() != cellCount || frame.fresh.size() != cellCount)
            throw std::invalid_argument("animatedFramesSvg: a frame of another size");
    // A margin of one cell: 10 x 5 cells of 20 pixels make an image of 240 x 140.
    const double c = cellSize, margin = c;
    const double w = 2 * margin + width * c, h = 2 * margin + height * c;
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg "
                      "xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
                      svgNumber(w) + "\" height=\"" + svgNumber(h) + "\" viewBox=\"0 0 " +
                      svgNumber(w) + " " + svgNumber(h) + "\">\n" +
                      rect(0, 0, w, h, "fill=\"#ffffff\"") + "\n";
    for (std::size_t f = 0; f < frames.size(); ++f) {
        const FieldFrame& frame = frames[f];
        const std::string begin = svgNumber(static_cast<double>(f) * seconds) + "s";
        // What the frame decides, from its time on; its outline for its time.
        std::string cells, marks;
        for (std::size_t i = 0; i < cellCount; ++i) {
            if (!frame.fresh[i])
                continue;
            // Cells are stored row by row: at width 10, i = 23 is column 3 of row 2.
            const double x = margin + static_cast<double>(i % static_cast<std::size_t>(width)) * c;
            const double y = margin + static_cast<double>(i / static_cast<std::size_t>(width)) * c;
            const std::int8_t v = frame.cells[i];
            if (v > 0)
                cells += rect(x, y, c, c, "fill=\"" + hex(paletteColour(v)) + "\"");
            else if (v == 0)
                cells += rect(x + c * 0.4, y + c * 0.4, c * 0.2, c * 0.2, "fill=\"#8c8c8c\"");
            // Inset so that from 8 pixels a cell upwards the stroke stays inside it: at 20 the
            // stroke is 2.5 wide and ends 0.75 from the cell's edge.
            marks += rect(x + c * 0.1, y + c * 0.1, c * 0.8, c * 0.8,
                          "fill=\"none\" stroke=\"#dc1e1e\" stroke-width=\"" +
                              svgNumber(std::max(c / 8, 1.0)) + "\"");
        }
        out +=
            "<g visibility=\"hidden\"><set attributeName=\"visibility\" to=\"visible\" begin=\"" +
            begin + "\" fill=\"freeze\"/>" + cells + "</g>\n";
        // The duration ends as the next frame begins. The last outline goes as well, which leaves
        // the finished picture.
        out +=
            "<g visibility=\"hidden\"><set attributeName=\"visibility\" to=\"visible\" begin=\"" +
            begin + "\" dur=\"" + svgNumber(seconds) + "s\"/>" + marks + "</g>\n";
    }
    // The grid on top, bold every fifth line.
    for (int x = 0; x <= width; ++x)
        out += "<line x1=\"" + svgNumber(margin + x * c) + "\" y1=\"" + svgNumber(margin) +
               "\" x2=\"" + svgNumber(margin + x * c) + "\" y2=\"" +
               svgNumber(margin + height * c) + "\" stroke=\"#000000\" stroke-width=\"" +
               svgNumber(x % 5 == 0 || x == width ? std::max(c / 10, 1.0) : std::max(c / 30, 0.5)) +
               "\"/>\n";
    for (int y = 0; y <= height; ++y)
        out +=
            "<line x1=\"" + svgNumber(margin) + "\" y1=\"" + svgNumber(margin + y * c) +
            "\" x2=\"" + svgNumber(margin + width * c) + "\" y2=\"" + svgNumber(margin + y * c) +
            "\" stroke=\"#000000\" stroke-width=\"" +
            svgNumber(y % 5 == 0 || y == height ? std::max(c / 10, 1.0) : std::max(c / 30, 0.5)) +
            "\"/>\n";
    return out + "</svg>\n";
}

} // namespace vek2
