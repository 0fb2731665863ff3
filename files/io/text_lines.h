#pragma once
// The lines of a text file, whatever ends them: "\n" (Unix), "\r\n"
// (Windows) or "\r" alone (old Macintosh files), counted from 1 as an editor
// counts them.
#include <string>
#include <string_view>
#include <vector>

namespace vek2 {

struct TextLine {
    std::string_view text; // without its line end
    long number;
};

// A line end closes the line before it: "a\nb\n" has two lines, "a\n\nb" three.
std::vector<TextLine> textLines(std::string_view text);

// The pieces of a line between the separator characters, empty ones left out.
std::vector<std::string> textTokens(std::string_view text, std::string_view separators);

} // namespace vek2
