/*
 * Builds an XML document in one string, with a stack of the elements still open. A start tag is
 * left without its ">" so that attributes can follow; the first child or non-empty text closes it,
 * and end() closes it or turns it into "/>". The flags on the stack tell where line breaks may go.
 * Calls must nest, with attributes straight after start() and finish() last; asserts check this
 * only in debug builds.
 */
#include "xml_writer.h"

#include "file_error.h"

#include <cassert>

namespace vek2 {

namespace {

enum class Escaping { Text, Attribute };

void appendEscaped(std::string& out, std::string_view text, Escaping mode) {
    const std::string safe = xmlCharacters(text);
    // One pass over the original characters, so the "&" of an entity just written is not escaped
    // again.
    for (const char c : safe) {
        switch (c) {
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '&':
            out += "&amp;";
            break;
        // Escaped in text too, since an XML reader turns a bare carriage return into a line feed.
        case '\r':
            out += "&#xD;";
            break;
        case '"':
            out += mode == Escaping::Attribute ? "&quot;" : "\"";
            break;
        // A reader normalises white space in an attribute to spaces; these
        // keep what they were.
        case '\t':
            out += mode == Escaping::Attribute ? "&#x9;" : "\t";
            break;
        case '\n':
            out += mode == Escaping::Attribute ? "&#xA;" : "\n";
            break;
        default:
            out += c;
        }
    }
}

} // namespace

std::string xmlCharacters(std::string_view text) {
    // Made valid first, so that a 0xEF byte below is sure to begin a three-byte character.
    const std::string valid = printable(text);
    std::string safe;
    safe.reserve(valid.size());
    for (std::size_t i = 0; i < valid.size(); ++i) {
        const auto c = static_cast<unsigned char>(valid[i]);
        if (c < 0x20 && c != '\t' && c != '\n' && c != '\r')
            continue;
        // U+FFFE and U+FFFF: EF BF BE, EF BF BF.
        if (c == 0xef && i + 2 < valid.size() && static_cast<unsigned char>(valid[i + 1]) == 0xbf &&
            (static_cast<unsigned char>(valid[i + 2]) & 0xfe) == 0xbe) {
            i += 2;
            continue;
        }
        safe += valid[i];
    }
    return safe;
}

XmlWriter::XmlWriter(Layout layout) : layout_(layout) {
    out_ = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
}

void XmlWriter::newLine(std::size_t depth) {
    // A negative step puts everything on one line; a step of 0 still breaks lines but does not
    // indent.
    if (layout_.indentStep < 0)
        return;
    out_ += '\n';
    out_.append(depth * static_cast<std::size_t>(layout_.indentStep), ' ');
}

void XmlWriter::closeStartTag() {
    if (startTagOpen_) {
        out_ += '>';
        startTagOpen_ = false;
    }
}

void XmlWriter::start(std::string_view name, bool inlineChildren) {
    if (!open_.empty()) {
        closeStartTag();
        Open& parent = open_.back();
        // The stack does not hold the new element yet, so its size is the child's depth: under a
        // root and one more element, a step of 2 gives 4 spaces.
        if (!parent.inlineChildren)
            newLine(open_.size());
        parent.hasContent = true;
        parent.lastWasElement = true;
    }
    out_ += '<';
    out_ += name;
    startTagOpen_ = true;
    open_.push_back(Open{std::string(name), inlineChildren, false, false});
}

void XmlWriter::attribute(std::string_view name, std::string_view value) {
    assert(startTagOpen_);
    out_ += ' ';
    out_ += name;
    out_ += "=\"";
    appendEscaped(out_, value, Escaping::Attribute);
    out_ += '"';
}

void XmlWriter::text(std::string_view text) {
    assert(!open_.empty());
    // Returns before the start tag is closed, so an element given only empty text can still become
    // <name/>.
    if (text.empty())
        return;
    closeStartTag();
    appendEscaped(out_, text, Escaping::Text);
    open_.back().hasContent = true;
    open_.back().lastWasElement = false;
}

void XmlWriter::end() {
    assert(!open_.empty());
    const Open element = std::move(open_.back());
    open_.pop_back();
    // Without content the start tag is still open, and "/>" completes it.
    if (!element.hasContent && layout_.selfClosing) {
        out_ += "/>";
        startTagOpen_ = false;
        return;
    }
    closeStartTag();
    // The element is already off the stack, so the end tag lines up with its start tag. After text
    // no break is added, as it would become part of the content.
    if (element.lastWasElement && !element.inlineChildren)
        newLine(open_.size());
    out_ += "</";
    out_ += element.name;
    out_ += '>';
}

std::string XmlWriter::finish() {
    assert(open_.empty() && !startTagOpen_);
    out_ += '\n';
    // The string is moved out and the declaration is written only by the constructor, so one
    // writer makes one document.
    return std::move(out_);
}

} // namespace vek2
