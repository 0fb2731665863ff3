/*
 * Cuts text into numbered lines, and a line into tokens, in one pass each; the lines are views
 * into the caller's text, which must outlive them, while the tokens are copies.
 */
#include "text_lines.h"

namespace vek2 {

std::vector<TextLine> textLines(std::string_view text) {
    std::vector<TextLine> lines;
    long number = 0;
    std::size_t from = 0;
    while (from < text.size()) {
        std::size_t end = text.find_first_of("\r\n", from);
        if (end == std::string_view::npos)
            end = text.size();
        lines.push_back(TextLine{text.substr(from, end - from), ++number});
        // Takes "\r\n" as one end: in "a\r\nb" end moves from 1 to 2 and the next line starts at
        // 3.
        if (end + 1 < text.size() && text[end] == '\r' && text[end + 1] == '\n')
            ++end;
        from = end + 1;
    }
    return lines;
}

std::vector<std::string> textTokens(std::string_view text, std::string_view separators) {
    std::vector<std::string> result;
    std::string current;
    for (char ch : text) {
        if (separators.find(ch) != std::string_view::npos) {
            if (!current.empty())
                result.push_back(std::move(current));
            // A moved-from string has no specified content, so it is emptied before the next
            // token.
            current.clear();
        } else {
            current += ch;
        }
    }
    if (!current.empty())
        result.push_back(std::move(current));
    return result;
}

} // namespace vek2
