#include "crossword_file.h"
#include "formatted.h"
#include "translate.h"

#include "atomic_save.h"
#include "consistency_error.h"
#include "crossword_reader.h"
#include "file_limits.h"
#include "input_file.h"

#include <wx/filename.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/xml/xml.h>

#include <algorithm>

namespace vek2 {

namespace {

const char kAlphabet[] = "0123456789abcdefg";
const char kUsedColours[] = "0-11711154-142-204-65535-39168-16750848-12536832";

std::string utf8(const wxString& s) {
    return std::string(s.utf8_str());
}

// A file name may hold control characters that XML cannot carry; the name
// is only written for other readers, so they are left out.
wxString xmlSafe(const wxString& text) {
    wxString safe;
    for (const wxUniChar c : text)
        if (c.GetValue() >= 0x20 || c == '\t' || c == '\n' || c == '\r')
            if (c.GetValue() != 0xfffe && c.GetValue() != 0xffff)
                safe += c;
    return safe;
}

// The path as the system takes it; empty when the name cannot be converted
// (the file is then reported as missing).
std::string systemPath(const wxString& path) {
    const wxCharBuffer buffer = path.fn_str();
    return buffer.data() ? std::string(buffer.data()) : std::string();
}

// At most `bytes` of the text, cut before a UTF-8 sequence: what a file
// says about its puzzle stays well inside the room every reader allows for
// the root tag.
wxString limited(const std::string& text, std::size_t bytes) {
    std::size_t end = std::min(text.size(), bytes);
    while (end > 0 && end < text.size() && (static_cast<unsigned char>(text[end]) & 0xc0) == 0x80)
        --end;
    return xmlSafe(wxString::FromUTF8(text.substr(0, end)));
}

constexpr std::size_t kInfoLineBytes = 1000;
constexpr std::size_t kDescriptionBytes = 16000;

// The puzzle's info goes into attributes of the root after the six it has
// always had: a reader that knows nothing of them skips them.
void addInfo(wxXmlNode* root, const PuzzleInfo& info) {
    const std::pair<const char*, const std::string*> lines[] = {{"author", &info.author},
                                                                {"copyright", &info.copyright},
                                                                {"source", &info.source},
                                                                {"id", &info.id}};
    for (const auto& [name, text] : lines)
        if (!text->empty())
            root->AddAttribute(name, limited(*text, kInfoLineBytes));
    if (!info.description.empty())
        root->AddAttribute("description", limited(info.description, kDescriptionBytes));
}

bool hasLineAttributes(const ClueLine& line) {
    return line.mixed || !line.asterisk.empty();
}

wxXmlNode* lineElement(const ClueLine& line, std::size_t number, bool isRow) {
    auto* node = new wxXmlNode(wxXML_ELEMENT_NODE, "line");
    node->AddAttribute("number", wxString::Format("%ld", static_cast<long>(number)));
    node->AddAttribute("isrow", wxString::Format("%d", isRow ? 1 : 0));
    node->AddAttribute("mixed", line.mixed ? "1" : "0");
    wxString asterisk;
    for (std::size_t i = 0; i < line.asterisk.size(); ++i) {
        if (i > 0)
            asterisk += "-";
        asterisk += wxString::Format("%d", line.asterisk[i]);
    }
    node->AddAttribute("asterisk", asterisk);
    return node;
}

} // namespace

bool hasVekExtension(const wxString& path) {
    return isVekFileName(utf8(path));
}

std::string crosswordXml(const Crossword& cw, const wxString& baseName) {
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

    wxXmlDocument doc;
    auto* root = new wxXmlNode(wxXML_ELEMENT_NODE, "vek");
    doc.SetRoot(root);
    root->AddAttribute("version", "2");
    // The name is the puzzle's title; a puzzle without one is called after
    // its file.
    root->AddAttribute("name", cw.info().title.empty() ? xmlSafe(baseName)
                                                       : limited(cw.info().title, kInfoLineBytes));
    root->AddAttribute("sizex", wxString::Format("%d", cw.sizex()));
    root->AddAttribute("sizey", wxString::Format("%d", cw.sizey()));
    root->AddAttribute("usedcolcount", wxString::Format("%d", usedCount));
    root->AddAttribute("usedcolors", kUsedColours);
    addInfo(root, cw.info());
    if (!pixels.empty())
        root->AddChild(new wxXmlNode(wxXML_TEXT_NODE, "", wxString::FromUTF8(pixels)));

    const bool anyAttributes =
        std::any_of(cw.columns().begin(), cw.columns().end(), hasLineAttributes) ||
        std::any_of(cw.rows().begin(), cw.rows().end(), hasLineAttributes);
    if (anyAttributes) {
        auto* lines = new wxXmlNode(wxXML_ELEMENT_NODE, "lines");
        root->AddChild(lines);
        // Appended after the last one: AddChild walks the whole list each time.
        wxXmlNode* last = nullptr;
        const auto append = [&](const ClueLine& line, std::size_t number, bool isRow) {
            wxXmlNode* node = lineElement(line, number, isRow);
            if (last)
                lines->InsertChildAfter(node, last);
            else
                lines->AddChild(node);
            last = node;
        };
        for (std::size_t i = 0; i < cw.columns().size(); ++i)
            if (hasLineAttributes(cw.columns()[i]))
                append(cw.columns()[i], i, false);
        for (std::size_t i = 0; i < cw.rows().size(); ++i)
            if (hasLineAttributes(cw.rows()[i]))
                append(cw.rows()[i], i, true);
    }

    wxMemoryOutputStream out;
    if (!doc.Save(out, 2))
        throw CrosswordFileError(tr("Не удалось подготовить данные кроссворда к записи."));
    std::string text(static_cast<std::size_t>(out.GetLength()), '\0');
    out.CopyTo(text.data(), text.size());
    return text;
}

void Save(const Crossword& cw, const wxString& path) {
    const std::string text = crosswordXml(cw, wxFileName(path).GetName());
    // Hidden numbers beyond all reason (read from a file made by hand) could
    // make a file the reader refuses; better no file than an unreadable one.
    if (static_cast<std::int64_t>(text.size()) > maxCrosswordFileBytes(cw.sizex(), cw.sizey()))
        throw CrosswordFileError(formatted(tr("Кроссворд не записан в файл %s: получился бы файл "
                                              "больше, чем программа может прочитать."),
                                           quoted(utf8(path)).c_str()));
    const std::string target = systemPath(path);
    if (target.empty())
        throw CrosswordFileError(
            formatted(tr("Не удалось записать файл %s."), quoted(utf8(path)).c_str()));
    saveAtomically(target, utf8(path), text);
}

std::vector<std::string> Load(Crossword& cw, const wxString& path) {
    wxLogNull quiet; // the toolkit's own messages are replaced by ours
    const std::string shown = utf8(path);
    InputFile file(systemPath(path), shown);
    ReadCrossword read = readCrosswordFile(file, shown);
    cw = std::move(read.crossword);
    return std::move(read.repairs);
}

} // namespace vek2
