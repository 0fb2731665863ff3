#include "crossword_writer.h"

#include "consistency_error.h"
#include "xml_writer.h"

#include <algorithm>
#include <string_view>

namespace vek2 {

namespace {

const char kAlphabet[] = "0123456789abcdefg";
const char kUsedColours[] = "0-11711154-142-204-65535-39168-16750848-12536832";

// At most `bytes` of the text, cut before a UTF-8 sequence: what a file
// says about its puzzle stays well inside the room every reader allows for
// the root tag.
std::string_view limited(std::string_view text, std::size_t bytes) {
    std::size_t end = std::min(text.size(), bytes);
    while (end > 0 && end < text.size() && (static_cast<unsigned char>(text[end]) & 0xc0) == 0x80)
        --end;
    return text.substr(0, end);
}

constexpr std::size_t kInfoLineBytes = 1000;
constexpr std::size_t kDescriptionBytes = 16000;

// The puzzle's info goes into attributes of the root after the six it has
// always had: a reader that knows nothing of them skips them.
void addInfo(XmlWriter& xml, const PuzzleInfo& info) {
    const std::pair<const char*, const std::string*> lines[] = {{"author", &info.author},
                                                                {"copyright", &info.copyright},
                                                                {"source", &info.source},
                                                                {"id", &info.id}};
    for (const auto& [name, text] : lines)
        if (!text->empty())
            xml.attribute(name, limited(*text, kInfoLineBytes));
    if (!info.description.empty())
        xml.attribute("description", limited(info.description, kDescriptionBytes));
}

bool hasLineAttributes(const ClueLine& line) {
    return line.mixed || !line.asterisk.empty();
}

void lineElement(XmlWriter& xml, const ClueLine& line, std::size_t number, bool isRow) {
    xml.start("line");
    xml.attribute("number", std::to_string(number));
    xml.attribute("isrow", isRow ? "1" : "0");
    xml.attribute("mixed", line.mixed ? "1" : "0");
    std::string asterisk;
    for (std::size_t i = 0; i < line.asterisk.size(); ++i) {
        if (i > 0)
            asterisk += '-';
        asterisk += std::to_string(line.asterisk[i]);
    }
    xml.attribute("asterisk", asterisk);
    xml.end();
}

} // namespace

std::string vekText(const Crossword& cw, const std::string& baseName) {
    std::string pixels;
    pixels.reserve(cw.cells().size());
    bool used[9] = {};
    for (std::uint8_t v : cw.cells()) {
        if (v > 8)
            throw ConsistencyError("wrong pixel value in Save!");
        pixels.push_back(kAlphabet[v]);
        used[v] = true;
    }
    int usedCount = -1;
    for (bool u : used)
        usedCount += u ? 1 : 0;

    XmlWriter xml;
    xml.start("vek");
    xml.attribute("version", "2");
    // The name is the puzzle's title; a puzzle without one is called after
    // its file.
    xml.attribute("name", cw.info().title.empty() ? std::string_view(baseName)
                                                  : limited(cw.info().title, kInfoLineBytes));
    xml.attribute("sizex", std::to_string(cw.sizex()));
    xml.attribute("sizey", std::to_string(cw.sizey()));
    xml.attribute("usedcolcount", std::to_string(usedCount));
    xml.attribute("usedcolors", kUsedColours);
    addInfo(xml, cw.info());
    xml.text(pixels);

    const bool anyAttributes =
        std::any_of(cw.columns().begin(), cw.columns().end(), hasLineAttributes) ||
        std::any_of(cw.rows().begin(), cw.rows().end(), hasLineAttributes);
    if (anyAttributes) {
        xml.start("lines");
        for (std::size_t i = 0; i < cw.columns().size(); ++i)
            if (hasLineAttributes(cw.columns()[i]))
                lineElement(xml, cw.columns()[i], i, false);
        for (std::size_t i = 0; i < cw.rows().size(); ++i)
            if (hasLineAttributes(cw.rows()[i]))
                lineElement(xml, cw.rows()[i], i, true);
        xml.end();
    }
    xml.end();
    return xml.finish();
}

} // namespace vek2
