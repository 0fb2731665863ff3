/*
 * Builds the XML text of one puzzle by appending to a single string: header, info, colours, clues
 * and then the picture. Palette names and characters tie the parts together: the counts and the
 * picture use the same ones that the colour elements declare. Index 0 is written as the
 * background, as the reader maps it.
 */
#include "palette_names.h"
#include "webpbn_format.h"

namespace vek2 {

namespace {

// For element content, not attributes: quotes stay as they are. Bytes below 0x20 other than the
// tab are dropped, line breaks included. The cast matters where char is signed, as the bytes of
// non-ASCII UTF-8 would be negative and get lost.
std::string escaped(const std::string& text) {
    std::string out;
    for (char ch : text) {
        if (ch == '&')
            out += "&amp;";
        else if (ch == '<')
            out += "&lt;";
        else if (ch == '>')
            out += "&gt;";
        else if (static_cast<unsigned char>(ch) >= 0x20 || ch == '\t')
            out += ch;
    }
    return out;
}

void appendClues(std::string& out, const char* type, const std::vector<ClueLine>& lines,
                 int defaultColour) {
    out += "<clues type=\"";
    out += type;
    out += "\">\n";
    // A line without blocks is still written, as an empty element, because the reader derives the
    // field size from the number of lines.
    for (const ClueLine& line : lines) {
        out += "<line>";
        for (const ClueBlock& b : line.blocks) {
            out += "<count";
            if (b.colour != defaultColour) {
                out += " color=\"";
                out += paletteName(b.colour);
                out += "\"";
            }
            out += ">" + std::to_string(b.length) + "</count>";
        }
        out += "</line>\n";
    }
    out += "</clues>\n";
}

} // namespace

std::string webpbnXml(const ExchangePuzzle& puzzle) {
    std::array<bool, kPaletteColours> used = coloursUsed(puzzle);
    // Black when it is used, as most puzzles are; otherwise the first colour.
    int defaultColour = 1;
    // Counting down leaves the lowest used index: with 3 and 5 used, it becomes 5 and then 3. If
    // no colour is used, black stays.
    if (!used[1])
        for (int i = kPaletteColours - 1; i >= 2; --i)
            if (used[static_cast<std::size_t>(i)])
                defaultColour = i;
    // The puzzle's defaultcolor attribute names this colour, so it is declared even when no cell
    // or block has it.
    used[static_cast<std::size_t>(defaultColour)] = true;

    std::string out;
    out.reserve(1024 + puzzle.picture.size() * 2);
    out += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
    out += "<puzzleset>\n";
    out += "<puzzle type=\"grid\" defaultcolor=\"";
    out += paletteName(defaultColour);
    out += "\" backgroundcolor=\"";
    out += paletteName(0);
    out += "\">\n";
    const std::pair<const char*, const std::string*> words[] = {
        {"source", &puzzle.info.source},       {"id", &puzzle.info.id},
        {"title", &puzzle.info.title},         {"author", &puzzle.info.author},
        {"copyright", &puzzle.info.copyright}, {"description", &puzzle.info.description}};
    for (const auto& [element, text] : words)
        if (!text->empty())
            out += std::string("<") + element + ">" + escaped(*text) + "</" + element + ">\n";
    for (int i = 0; i < kPaletteColours; ++i)
        if (used[static_cast<std::size_t>(i)])
            out += std::string("<color name=\"") + paletteName(i) + "\" char=\"" + paletteChar(i) +
                   "\">" + paletteHex(i) + "</color>\n";
    appendClues(out, "columns", puzzle.columns, defaultColour);
    appendClues(out, "rows", puzzle.rows, defaultColour);
    if (puzzle.hasPicture()) {
        out += "<solution type=\"goal\">\n<image>\n";
        const std::size_t width = static_cast<std::size_t>(puzzle.width);
        // Cells are stored row by row, so cell x of row y is at y * width + x.
        for (std::size_t y = 0; y < static_cast<std::size_t>(puzzle.height); ++y) {
            out += '|';
            for (std::size_t x = 0; x < width; ++x)
                out += paletteChar(puzzle.picture[y * width + x]);
            out += "|\n";
        }
        out += "</image>\n</solution>\n";
    }
    out += "</puzzle>\n</puzzleset>\n";
    return out;
}

} // namespace vek2
