/*
 * Finds the run of given characters right after the root's start tag by scanning the text, without
 * parsing it. It steps over the prolog, then the start tag, then the run itself. Whatever it does
 * not recognise gives an empty span, which leaves the text to the parser.
 */
#include "leading_text.h"

#include <cstring>

namespace vek2 {

namespace {

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

bool startsName(char c) {
    const auto u = static_cast<unsigned char>(c);
    return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || u == '_' || u == ':' || u >= 0x80;
}

// The position may equal the size but not pass it, or compare throws; a text too short for the
// prefix simply does not match.
bool startsWith(const std::string& s, std::size_t at, const char* prefix) {
    return s.compare(at, std::strlen(prefix), prefix) == 0;
}

// The XML declaration's encoding, when there is one, is UTF-8.
bool declaresUtf8OrNothing(const std::string& declaration) {
    const std::size_t at = declaration.find("encoding");
    if (at == std::string::npos)
        return true;
    std::size_t i = at + 8;
    while (i < declaration.size() && (isSpace(declaration[i]) || declaration[i] == '='))
        ++i;
    if (i >= declaration.size() || (declaration[i] != '"' && declaration[i] != '\''))
        return false;
    // With the opening quote at i, the five characters of the name must be followed by the same
    // quote at i + 6, so a longer name such as "UTF-80" is refused.
    const std::string value = declaration.substr(i + 1, 5);
    return (value == "UTF-8" || value == "utf-8") && i + 6 < declaration.size() &&
           declaration[i + 6] == declaration[i];
}

} // namespace

TextSpan leadingRootText(const std::string& file, const char* characters) {
    const TextSpan none;
    std::size_t i = startsWith(file, 0, "\xEF\xBB\xBF") ? 3 : 0;
    // The prolog: declaration, processing instructions, comments. Anything
    // else (a document type above all, which may declare entities) and the
    // text is left to the parser.
    for (bool first = true;; first = false) {
        while (i < file.size() && isSpace(file[i]))
            ++i;
        if (startsWith(file, i, "<?")) {
            const std::size_t end = file.find("?>", i + 2);
            if (end == std::string::npos)
                return none;
            if (first && startsWith(file, i, "<?xml") &&
                !declaresUtf8OrNothing(file.substr(i, end - i)))
                return none;
            i = end + 2;
        } else if (startsWith(file, i, "<!--")) {
            const std::size_t end = file.find("-->", i + 4);
            if (end == std::string::npos)
                return none;
            i = end + 3;
        } else if (i + 1 < file.size() && file[i] == '<' && startsName(file[i + 1])) {
            break;
        } else {
            return none;
        }
    }
    // The root's start tag, up to its '>' outside the attribute values.
    char quote = 0;
    // A '>' inside an attribute value does not end the tag, hence the tracking of the open quote.
    for (++i; i < file.size(); ++i) {
        const char c = file[i];
        if (quote) {
            if (c == quote)
                quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '<') {
            return none;
        } else if (c == '>') {
            break;
        }
    }
    if (i >= file.size() || file[i - 1] == '/')
        return none; // no end, or an empty root
    const std::size_t from = i + 1;
    std::size_t to = from;
    // strchr also finds the terminator of its string, so a zero byte has to be ruled out first.
    while (to < file.size() && file[to] != '\0' && std::strchr(characters, file[to]))
        ++to;
    // An element or end tag must follow: after a comment or a CDATA section the same text could go
    // on. In "<vek>0110<lines>", with both digits among the characters, the span is 5 to 9.
    if (to == from || to + 1 >= file.size() || file[to] != '<' ||
        !(startsName(file[to + 1]) || file[to + 1] == '/'))
        return none;
    return TextSpan{from, to};
}

} // namespace vek2
