/*
 * Turns HTML character references into UTF-8 and escapes text for writing. Decoding makes a single
 * pass: each "&" is first tested for the shape of a reference, then looked up by number or name,
 * and the character found is appended as UTF-8. Escaping covers just "&" and the double quote,
 * enough for decoding to restore the text.
 */
#include "html_references.h"

#include <utility>

namespace vek2 {

namespace {

// The named references of HTML that texts of puzzles use.
const std::pair<const char*, char32_t> kEntities[] = {
    {"amp", '&'},       {"lt", '<'},       {"gt", '>'},       {"quot", '"'},     {"apos", '\''},
    {"nbsp", 0xa0},     {"copy", 0xa9},    {"reg", 0xae},     {"trade", 0x2122}, {"deg", 0xb0},
    {"middot", 0xb7},   {"laquo", 0xab},   {"raquo", 0xbb},   {"ndash", 0x2013}, {"mdash", 0x2014},
    {"hellip", 0x2026}, {"lsquo", 0x2018}, {"rsquo", 0x2019}, {"ldquo", 0x201c}, {"rdquo", 0x201d},
    {"eacute", 0xe9},   {"egrave", 0xe8},  {"aacute", 0xe1},  {"agrave", 0xe0},  {"uuml", 0xfc},
    {"ouml", 0xf6},     {"auml", 0xe4},    {"szlig", 0xdf},   {"ccedil", 0xe7},  {"ntilde", 0xf1},
    {"iacute", 0xed},   {"oacute", 0xf3},  {"uacute", 0xfa},  {"scaron", 0x161}, {"Scaron", 0x160},
    {"euro", 0x20ac},
};

// Writes one to four bytes by the size of c: the first byte carries the top bits, each later one
// six more. 0xa9 becomes c2 a9, and 0x20ac becomes e2 82 ac. The caller must pass a valid code
// point, as nothing is checked here.
void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xc0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3f));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xe0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3f));
        out += static_cast<char>(0x80 | (c & 0x3f));
    } else {
        out += static_cast<char>(0xf0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3f));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3f));
        out += static_cast<char>(0x80 | (c & 0x3f));
    }
}

// The character of a reference without its "&" and ";" ("copy", "#169",
// "#xA9"); none for one HTML does not define.
std::optional<char32_t> entityValue(const std::string& name) {
    if (name.size() > 1 && name[0] == '#') {
        const bool hex = name[1] == 'x' || name[1] == 'X';
        const std::string digits = name.substr(hex ? 2 : 1);
        // Eight digits at most, so even ffffffff fits a 32-bit unsigned long and std::stoul cannot
        // throw.
        if (digits.empty() || digits.size() > 8 ||
            digits.find_first_not_of(hex ? "0123456789abcdefABCDEF" : "0123456789") !=
                std::string::npos)
            return std::nullopt;
        const unsigned long value = std::stoul(digits, nullptr, hex ? 16 : 10);
        // Zero, values past the end of Unicode and the surrogates d800 to dfff are no characters
        // that UTF-8 text may hold.
        if (value == 0 || value > 0x10ffff || (value >= 0xd800 && value <= 0xdfff))
            return std::nullopt;
        return static_cast<char32_t>(value);
    }
    // The comparison is case-sensitive: "scaron" and "Scaron" are different letters.
    for (const auto& [entity, value] : kEntities)
        if (name == entity)
            return value;
    return std::nullopt;
}

} // namespace

std::optional<std::string> decodedReferences(const std::string& text, std::string& undefined) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const std::size_t end = text[i] == '&' ? text.find(';', i) : std::string::npos;
        // An "&" stays literal without a ";" within ten places, with nothing between them, or with
        // a space or another "&" in between, as in "A & B;".
        if (end == std::string::npos || end - i > 10 || end == i + 1 ||
            text.find_first_of(" &", i + 1) < end) {
            out += text[i];
            continue;
        }
        const std::string name = text.substr(i + 1, end - i - 1);
        const std::optional<char32_t> character = entityValue(name);
        if (!character) {
            // One unknown name fails the whole text; undefined is written only in this case.
            undefined = name;
            return std::nullopt;
        }
        appendUtf8(out, *character);
        // Jumps to the ";", which the loop then steps over, so decoded output is never decoded
        // again: "&amp;lt;" gives "&lt;", not "<".
        i = end;
    }
    return out;
}

std::string withReferences(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char ch : text) {
        // Escaping every "&" keeps a literal "&lt;" intact: it is written as "&amp;lt;" and
        // decodes back to "&lt;".
        if (ch == '&')
            out += "&amp;";
        else if (ch == '"')
            out += "&quot;";
        else
            out += ch;
    }
    return out;
}

} // namespace vek2
