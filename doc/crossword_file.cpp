#include "crossword_file.h"

#include "consistency_error.h"
#include "field_limits.h"
#include "leading_text.h"

#include <wx/file.h>
#include <wx/filename.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/wfstream.h>
#include <wx/xml/xml.h>

#include <algorithm>
#include <cstring>

namespace vek2 {

namespace {

const char kAlphabet[] = "0123456789abcdefg";
// Characters a picture is read from unchanged by the XML parser.
const char kPictureCharacters[] = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ";
const char kUsedColours[] = "0-11711154-142-204-65535-39168-16750848-12536832";
// Far beyond any field the size limit lets through, with its line attributes.
constexpr wxFileOffset kMaxFileBytes = 256LL * 1024 * 1024;

std::string utf8(const wxString& s) {
    return std::string(s.utf8_str());
}

std::string quoted(const wxString& path) {
    return "«" + utf8(path) + "»";
}

// A whole base-10 number, or 0 when the text is anything else.
long wholeNumber(const wxString& text) {
    long value = 0;
    if (!text.ToLong(&value, 10))
        return 0;
    return value;
}

int low16(long value) {
    return static_cast<int>(static_cast<unsigned long>(value) & 0xffffu);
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

// The children that carry data; comments and processing instructions are
// skipped so that an annotated file still reads.
std::vector<wxXmlNode*> dataChildren(const wxXmlNode* node) {
    std::vector<wxXmlNode*> children;
    for (wxXmlNode* c = node->GetChildren(); c; c = c->GetNext())
        if (c->GetType() != wxXML_COMMENT_NODE && c->GetType() != wxXML_PI_NODE)
            children.push_back(c);
    return children;
}

void applyLineAttributes(Crossword& cw, const wxXmlNode* linesNode) {
    for (const wxXmlNode* node : dataChildren(linesNode)) {
        const int number = low16(wholeNumber(node->GetAttribute("number", "0")));
        const bool isRow = node->GetAttribute("isrow", "0") == "1";
        const bool mixed = node->GetAttribute("mixed", "0") == "1";
        const wxString asterisk = node->GetAttribute("asterisk", "");
        std::vector<ClueLine>& lines = isRow ? cw.rows : cw.columns;
        if (number >= static_cast<int>(lines.size()))
            continue;
        ClueLine& line = lines[static_cast<std::size_t>(number)];
        line.mixed = mixed;
        if (asterisk.empty())
            continue;
        for (const wxString& piece : wxSplit(asterisk, '-', '\0')) {
            long value = 0;
            if (!piece.empty() && piece.ToLong(&value, 10))
                line.asterisk.push_back(low16(value));
        }
    }
}

} // namespace

bool hasVekExtension(const wxString& path) {
    const wxString name = wxFileName(path).GetFullName();
    const int dot = name.Find('.', true);
    return dot != wxNOT_FOUND && name.Mid(static_cast<size_t>(dot) + 1) == "vek";
}

std::string crosswordXml(Crossword& cw, const wxString& baseName) {
    cw.solvedShown = false;
    std::string pixels;
    pixels.reserve(cw.cells.size());
    bool used[9] = {};
    for (std::uint8_t v : cw.cells) {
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
    root->AddAttribute("name", baseName);
    root->AddAttribute("sizex", wxString::Format("%d", cw.sizex));
    root->AddAttribute("sizey", wxString::Format("%d", cw.sizey));
    root->AddAttribute("usedcolcount", wxString::Format("%d", usedCount));
    root->AddAttribute("usedcolors", kUsedColours);
    if (!pixels.empty())
        root->AddChild(new wxXmlNode(wxXML_TEXT_NODE, "", wxString::FromUTF8(pixels)));

    const bool anyAttributes =
        std::any_of(cw.columns.begin(), cw.columns.end(), hasLineAttributes) ||
        std::any_of(cw.rows.begin(), cw.rows.end(), hasLineAttributes);
    if (anyAttributes) {
        auto* lines = new wxXmlNode(wxXML_ELEMENT_NODE, "lines");
        root->AddChild(lines);
        for (std::size_t i = 0; i < cw.columns.size(); ++i)
            if (hasLineAttributes(cw.columns[i]))
                lines->AddChild(lineElement(cw.columns[i], i, false));
        for (std::size_t i = 0; i < cw.rows.size(); ++i)
            if (hasLineAttributes(cw.rows[i]))
                lines->AddChild(lineElement(cw.rows[i], i, true));
    }

    wxMemoryOutputStream out;
    if (!doc.Save(out, 2))
        throw CrosswordFileError("Не удалось подготовить данные кроссворда к записи.");
    std::string text(static_cast<std::size_t>(out.GetLength()), '\0');
    out.CopyTo(text.data(), text.size());
    return text;
}

void Save(Crossword& cw, const wxString& path) {
    const std::string text = crosswordXml(cw, wxFileName(path).GetName());
    wxLogNull quiet; // failures are reported by the exception below
    wxTempFile file;
    if (!file.Open(path) || !file.Write(text.data(), text.size()) || !file.Commit()) {
        file.Discard();
        throw CrosswordFileError("Не удалось записать файл " + quoted(path) + ".");
    }
}

void Load(Crossword& cw, const wxString& path) {
    wxLogNull quiet; // the toolkit's own messages are replaced by ours
    if (!wxFileName::FileExists(path))
        throw CrosswordFileError("Файл " + quoted(path) + " не найден.");
    wxFile file;
    if (!file.Open(path, wxFile::read))
        throw CrosswordFileError("Не удалось открыть файл " + quoted(path) + ".");
    if (file.Length() > kMaxFileBytes)
        throw CrosswordFileError("Файл " + quoted(path) + " слишком велик для кроссворда.");
    std::string bytes(static_cast<std::size_t>(std::max<wxFileOffset>(file.Length(), 0)), '\0');
    const bool whole = file.Read(bytes.data(), bytes.size()) == static_cast<ssize_t>(bytes.size());
    file.Close();

    // The picture is taken out before the parse when it can be (see
    // leadingRootText); it is then the root's first data child.
    const TextSpan picture = whole ? leadingRootText(bytes, kPictureCharacters) : TextSpan{};
    const bool cut = picture.to > picture.from;
    wxXmlDocument doc;
    bool parsed = false;
    if (cut) {
        const std::string pixelText = bytes.substr(picture.from, picture.to - picture.from);
        bytes.erase(picture.from, picture.to - picture.from);
        wxMemoryInputStream stream(bytes.data(), bytes.size());
        parsed = doc.Load(stream);
        bytes = pixelText;
    } else {
        parsed = doc.Load(path);
    }
    if (!parsed || !doc.GetRoot())
        throw CrosswordFileError("Файл " + quoted(path) +
                                 " не является файлом кроссворда: это не правильный XML.");
    const wxXmlNode* root = doc.GetRoot();

    long sizex = 0, sizey = 0;
    for (const wxXmlAttribute* a = root->GetAttributes(); a; a = a->GetNext()) {
        if (a->GetName() == "sizex")
            sizex = low16(wholeNumber(a->GetValue()));
        else if (a->GetName() == "sizey")
            sizey = low16(wholeNumber(a->GetValue()));
    }
    if (!fieldSizeAllowed(sizex, sizey))
        throw CrosswordFileError("Файл " + quoted(path) + ": " +
                                 fieldTooLargeMessage(sizex, sizey));

    Crossword loaded;
    loaded.newField(static_cast<int>(sizex), static_cast<int>(sizey));
    const std::vector<wxXmlNode*> children = dataChildren(root);
    if (cut || !children.empty()) {
        const wxString pixels =
            cut ? wxString::FromAscii(bytes.data(), bytes.size()) : children[0]->GetContent();
        std::size_t next = 0;
        for (std::size_t i = 0; i < loaded.cells.size() && next < pixels.length(); ++i, ++next) {
            const wxUniChar ch = pixels[next];
            const char* found = ch.IsAscii() && ch != '\0'
                                    ? std::strchr(kAlphabet, static_cast<char>(ch))
                                    : nullptr;
            const long value = found ? found - kAlphabet : -1;
            if (value < 0 || value > 8)
                throw CrosswordFileError("Файл " + quoted(path) +
                                         " повреждён: недопустимый знак «" + utf8(wxString(ch)) +
                                         "» в рисунке (допустимы только цифры от 0 до 8).");
            loaded.cells[i] = static_cast<std::uint8_t>(value);
        }
    }
    loaded.updateLines();
    const std::size_t linesAt = cut ? 0 : 1;
    if (children.size() > linesAt)
        applyLineAttributes(loaded, children[linesAt]);
    cw = std::move(loaded);
}

} // namespace vek2
