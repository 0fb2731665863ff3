#include "palette_names.h"
#include "webpbn_format.h"
#include "xml_writer.h"

namespace vek2 {

namespace {

// One line per element; the format's own files put no control characters,
// not even line ends, into the puzzle's words.
std::string oneLine(const std::string& text) {
    std::string out;
    for (char ch : text)
        if (static_cast<unsigned char>(ch) >= 0x20 || ch == '\t')
            out += ch;
    return out;
}

void appendClues(XmlWriter& xml, const char* type, const std::vector<ClueLine>& lines,
                 int defaultColour) {
    xml.start("clues");
    xml.attribute("type", type);
    for (const ClueLine& line : lines) {
        xml.start("line", true);
        for (const ClueBlock& b : line.blocks) {
            xml.start("count");
            if (b.colour != defaultColour)
                xml.attribute("color", paletteName(b.colour));
            xml.text(std::to_string(b.length));
            xml.end();
        }
        xml.end();
    }
    xml.end();
}

} // namespace

std::string webpbnXml(const ExchangePuzzle& puzzle) {
    std::array<bool, kPaletteColours> used = coloursUsed(puzzle);
    // Black when it is used, as most puzzles are; otherwise the first colour.
    int defaultColour = 1;
    if (!used[1])
        for (int i = kPaletteColours - 1; i >= 2; --i)
            if (used[static_cast<std::size_t>(i)])
                defaultColour = i;
    used[static_cast<std::size_t>(defaultColour)] = true;

    // Every element on a line of its own, without indentation, and an empty
    // line of clues as a start and an end tag, as the format's files have it.
    XmlWriter xml(XmlWriter::Layout{0, false});
    xml.start("puzzleset");
    xml.start("puzzle");
    xml.attribute("type", "grid");
    xml.attribute("defaultcolor", paletteName(defaultColour));
    xml.attribute("backgroundcolor", paletteName(0));
    const std::pair<const char*, const std::string*> words[] = {
        {"source", &puzzle.info.source},       {"id", &puzzle.info.id},
        {"title", &puzzle.info.title},         {"author", &puzzle.info.author},
        {"copyright", &puzzle.info.copyright}, {"description", &puzzle.info.description}};
    for (const auto& [element, text] : words)
        if (!text->empty()) {
            xml.start(element);
            xml.text(oneLine(*text));
            xml.end();
        }
    for (int i = 0; i < kPaletteColours; ++i)
        if (used[static_cast<std::size_t>(i)]) {
            xml.start("color");
            xml.attribute("name", paletteName(i));
            xml.attribute("char", std::string(1, paletteChar(i)));
            xml.text(paletteHex(i));
            xml.end();
        }
    appendClues(xml, "columns", puzzle.columns, defaultColour);
    appendClues(xml, "rows", puzzle.rows, defaultColour);
    if (puzzle.hasPicture()) {
        xml.start("solution");
        xml.attribute("type", "goal");
        xml.start("image");
        std::string image = "\n";
        const std::size_t width = static_cast<std::size_t>(puzzle.width);
        image.reserve((width + 3) * static_cast<std::size_t>(puzzle.height) + 1);
        for (std::size_t y = 0; y < static_cast<std::size_t>(puzzle.height); ++y) {
            image += '|';
            for (std::size_t x = 0; x < width; ++x)
                image += paletteChar(puzzle.picture[y * width + x]);
            image += "|\n";
        }
        xml.text(image);
        xml.end();
        xml.end();
    }
    xml.end();
    xml.end();
    return xml.finish();
}

} // namespace vek2
