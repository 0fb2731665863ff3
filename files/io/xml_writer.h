#pragma once
// The one writer of XML for every format the program writes (.vek, webpbn):
// elements, attributes and text in UTF-8, escaped and kept to what XML 1.0
// can carry, laid out with line ends and indentation the way the program's
// files have always been laid out.
#include <string>
#include <string_view>
#include <vector>

namespace vek2 {

class XmlWriter {
public:
    struct Layout {
        // Spaces per level before an element child; every element child and
        // the end tag after one start on a line of their own.
        int indentStep = 2;
        // An element without content as <name/>, or else as <name></name>.
        bool selfClosing = true;
    };

    XmlWriter() : XmlWriter(Layout{}) {}
    explicit XmlWriter(Layout layout);

    // Starts an element inside the open one (or the root). Its children are
    // put one after the other on the same line when `inline` is set.
    void start(std::string_view name, bool inlineChildren = false);
    // An attribute of the element just started, before any content.
    void attribute(std::string_view name, std::string_view value);
    void text(std::string_view text);
    void end();

    // The declaration, the root and a line end; every element must be ended.
    std::string finish();

private:
    struct Open {
        std::string name;
        bool inlineChildren = false;
        bool hasContent = false;
        bool lastWasElement = false;
    };
    void closeStartTag();
    void newLine(std::size_t depth);

    Layout layout_;
    std::string out_;
    std::vector<Open> open_;
    bool startTagOpen_ = false;
};

// Text as XML can carry it: valid UTF-8 (a byte that is no character becomes
// "�"), without the control characters XML 1.0 forbids (all below U+0020 but
// tab, line feed and carriage return) and without U+FFFE and U+FFFF.
std::string xmlCharacters(std::string_view text);

} // namespace vek2
