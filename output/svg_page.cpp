/*
 * Writes a laid-out page as the text of one SVG document. svgDocument appends the elements to a
 * single string in painting order, since SVG draws later elements over earlier ones: background,
 * filled cells, grid lines with their join marks, then texts. Attributes shared by many elements
 * sit on the enclosing group, and appendText writes only what differs from them. Coordinates go
 * through svgNumber, colours through hex and texts through escaped.
 */
#include "svg_page.h"

#include <array>
#include <charconv>
#include <cstdio>

namespace vek2 {

namespace {

// Fonts a reader of the file is likely to have; the digits of all of them
// are about as wide as those of the first.
const char kFontFamily[] = "DejaVu Sans, Arial, Helvetica, sans-serif";
// DejaVu Sans Bold, in em: the advance of a digit, and how far below the
// centre of its ink the baseline of a digit and of an asterisk lies.
constexpr double kDigitAdvance = 0.696;
constexpr double kDigitBaseline = 0.3645;
constexpr double kAsteriskBaseline = 0.585;
constexpr double kTitleBaseline = 0.36; // the middle of the capitals

// The buffer holds exactly '#', six digits and the terminating null, so a channel must not exceed
// 255.
std::string hex(Rgb colour) {
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "#%02x%02x%02x", colour.r, colour.g, colour.b);
    return buffer;
}

// Works byte by byte: the bytes of a multi-byte UTF-8 character are 0x80 or more and pass
// unchanged, but only because the test below casts to unsigned, as char may be signed.
std::string escaped(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char ch : text) {
        switch (ch) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            // Control characters are not allowed in XML 1.0.
            if (static_cast<unsigned char>(ch) >= 0x20 || ch == '\t' || ch == '\n')
                out += ch;
        }
    }
    return out;
}

// SVG places text by its baseline, the layout by its centre, so y is moved down by a share of the
// font size: a clue digit of size 10 centred at 20 gets y = 23.645.
void appendText(std::string& out, const PageText& t) {
    const bool asterisk = t.text == "*";
    const double below = t.role != TextRole::Clue ? kTitleBaseline
                         : asterisk               ? kAsteriskBaseline
                                                  : kDigitBaseline;
    out += "<text x=\"" + svgNumber(t.centreX) + "\" y=\"" + svgNumber(t.centreY + below * t.size) +
           "\" font-size=\"" + svgNumber(t.size) + "\"";
    // Centred text needs no attribute, as the group around the texts sets the middle anchor.
    if (t.align != TextAlign::Centre)
        out +=
            std::string(" text-anchor=\"") + (t.align == TextAlign::Left ? "start" : "end") + "\"";
    if (t.colour != Rgb{0, 0, 0})
        out += " fill=\"" + hex(t.colour) + "\"";
    // Squeezes a clue wider than its room: "12" at size 10 takes 2 * 0.696 * 10 = 13.92, so with a
    // maxWidth of 12 it is compressed to 12. The length is in bytes, which equals the digits for
    // ASCII.
    if (t.role == TextRole::Clue &&
        static_cast<double>(t.text.size()) * kDigitAdvance * t.size > t.maxWidth)
        out += " textLength=\"" + svgNumber(t.maxWidth) + "\" lengthAdjust=\"spacingAndGlyphs\"";
    out += ">" + escaped(t.text) + "</text>\n";
}

} // namespace

std::string svgDocument(const PageLayout& page, SvgUnit unit) {
    // Only the outer size carries the unit. The viewBox repeats the same numbers without it, so
    // one user unit is one millimetre or one pixel and the coordinates below need no scaling.
    const std::string suffix = unit == SvgUnit::Millimetre ? "mm" : "";
    std::string out;
    out.reserve(256 + page.cells.size() * 80 + page.lines.size() * 70 + page.texts.size() * 70);
    out += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    out += "<svg xmlns=\"http://www.w3.org/2000/svg\" version=\"1.1\" width=\"" +
           svgNumber(page.width) + suffix + "\" height=\"" + svgNumber(page.height) + suffix +
           "\" viewBox=\"0 0 " + svgNumber(page.width) + " " + svgNumber(page.height) + "\">\n";
    for (const PageText& t : page.texts)
        if (t.role == TextRole::Title)
            out += "<title>" + escaped(t.text) + "</title>\n";
    out += "<rect x=\"0\" y=\"0\" width=\"" + svgNumber(page.width) + "\" height=\"" +
           svgNumber(page.height) + "\" fill=\"" + hex(page.background) + "\"/>\n";

    out += "<g id=\"cells\" shape-rendering=\"crispEdges\">\n";
    for (const FilledCell& c : page.cells)
        out += "<rect x=\"" + svgNumber(c.x) + "\" y=\"" + svgNumber(c.y) + "\" width=\"" +
               svgNumber(c.size) + "\" height=\"" + svgNumber(c.size) + "\" fill=\"" +
               hex(c.colour) + "\"/>\n";
    out += "</g>\n";

    // Square caps lengthen a line by half its width at both ends, which fills the corners where
    // lines meet.
    out += "<g id=\"grid\" stroke=\"" + hex(page.lineColour) + "\" stroke-linecap=\"square\">\n";
    for (const GridLine& l : page.lines)
        out += "<line x1=\"" + svgNumber(l.x1) + "\" y1=\"" + svgNumber(l.y1) + "\" x2=\"" +
               svgNumber(l.x2) + "\" y2=\"" + svgNumber(l.y2) + "\" stroke-width=\"" +
               svgNumber(l.width) + "\"/>\n";
    for (const JoinMark& m : page.marks) {
        // (dx, dy) points where the mark points: the base is centred on (x, y) and the tip lies h
        // ahead. A right mark of size 2 at (10, 5) has corners (10, 6), (10, 4) and (11, 5).
        const double h = m.size / 2;
        const double dx = m.side == JoinSide::Left ? -1 : m.side == JoinSide::Right ? 1 : 0;
        const double dy = m.side == JoinSide::Top ? -1 : m.side == JoinSide::Bottom ? 1 : 0;
        out += "<path d=\"M" + svgNumber(m.x + dy * h) + " " + svgNumber(m.y + dx * h) + "L" +
               svgNumber(m.x - dy * h) + " " + svgNumber(m.y - dx * h) + "L" +
               svgNumber(m.x + dx * h) + " " + svgNumber(m.y + dy * h) +
               "Z\" stroke=\"none\" fill=\"" + hex(page.lineColour) + "\"/>\n";
    }
    out += "</g>\n";

    out += "<g id=\"numbers\" font-family=\"" + std::string(kFontFamily) +
           "\" font-weight=\"bold\" text-anchor=\"middle\">\n";
    for (const PageText& t : page.texts)
        appendText(out, t);
    out += "</g>\n</svg>\n";
    return out;
}

// std::to_chars ignores the locale, so the decimal separator is always a point. Trailing zeros go
// first, then a bare point: 12.500 gives 12.5 and 100.000 gives 100. A tiny negative such as
// -0.0001 ends as "-0" and becomes "0".
std::string svgNumber(double value) {
    std::array<char, 64> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::fixed, 3);
    std::string text(buffer.data(), result.ptr);
    while (!text.empty() && text.back() == '0')
        text.pop_back();
    if (!text.empty() && text.back() == '.')
        text.pop_back();
    return text == "-0" ? "0" : text;
}

} // namespace vek2
