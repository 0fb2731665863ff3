/*
 * Turns possibly broken UTF-8 into valid UTF-8, either plain or escaped for HTML or JSON. The
 * three public functions share one walk: forEachCharacter asks sequenceAt for the length of the
 * next character and hands its bytes, or the replacement character, to a callback that appends to
 * the result. The callbacks thus receive whole characters and decide only about escaping. No state
 * is kept between calls.
 */
#include "html_text.h"

#include <cstdint>
#include <cstdio>

namespace vek2 {

namespace {

constexpr char kReplacement[] = "\xEF\xBF\xBD";

// Length of the well-formed UTF-8 sequence at text[i], 0 when it is broken
// (overlong forms, surrogates and values above U+10FFFF included).
std::size_t sequenceAt(const std::string& text, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    if (lead < 0x80)
        return 1;
    std::size_t length = 0;
    std::uint32_t value = 0;
    // C0 and C1 could only start overlong forms of ASCII, so the range begins at C2 and two-byte
    // values need no check below.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        value = lead & 0x1Fu;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        value = lead & 0x0Fu;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        value = lead & 0x07u;
    } else {
        return 0;
    }
    // Tested before the loop, so that a sequence cut off by the end of the text is not read past
    // it.
    if (i + length > text.size())
        return 0;
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80)
            return 0;
        // Each following byte adds six bits: E2 82 AC gives 2, then 130, then 0x20AC.
        value = (value << 6) | (byte(i + k) & 0x3Fu);
    }
    // The lead byte alone still admits E0 80 80 (overlong), ED A0 80 (surrogate D800) and F4 90 80
    // 80 (0x110000).
    if ((length == 3 && (value < 0x800 || (value >= 0xD800 && value <= 0xDFFF))) ||
        (length == 4 && (value < 0x10000 || value > 0x10FFFF)))
        return 0;
    return length;
}

// Calls put(sequence, length) for every character, broken ones as U+FFFD.
template <typename Put> void forEachCharacter(const std::string& text, Put put) {
    for (std::size_t i = 0; i < text.size();) {
        const std::size_t length = sequenceAt(text, i);
        if (length == 0) {
            put(kReplacement, 3);
            // Skipping a single byte keeps what follows a broken lead: E2 41 becomes U+FFFD and
            // then "A".
            ++i;
        } else {
            put(text.data() + i, length);
            i += length;
        }
    }
}

} // namespace

std::string validUtf8(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    forEachCharacter(text, [&](const char* s, std::size_t n) { out.append(s, n); });
    return out;
}

std::string htmlText(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    forEachCharacter(text, [&](const char* s, std::size_t n) {
        // Longer characters are mapped to '\0' to reach the default branch, which copies all n
        // bytes.
        switch (n == 1 ? *s : '\0') {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        case '\'':
            out += "&#39;";
            break;
        default:
            out.append(s, n);
        }
    });
    return out;
}

std::string jsonString(const std::string& text) {
    std::string out = "\"";
    out.reserve(text.size() + 2);
    forEachCharacter(text, [&](const char* s, std::size_t n) {
        const auto escape = [&](unsigned code) {
            // Backslash, "u", four digits and the terminating zero take 7 bytes; the largest code
            // passed is 0x2029.
            char buffer[8];
            std::snprintf(buffer, sizeof buffer, "\\u%04x", code);
            out += buffer;
        };
        // These are the bytes of U+2028 and U+2029; the test must precede the plain copy of
        // multi-byte characters below.
        if (n == 3 && s[0] == '\xE2' && s[1] == '\x80' && (s[2] == '\xA8' || s[2] == '\xA9')) {
            escape(s[2] == '\xA8' ? 0x2028 : 0x2029);
            return;
        }
        if (n > 1) {
            out.append(s, n);
            return;
        }
        const char ch = *s;
        switch (ch) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\t':
            out += "\\t";
            break;
        case '<':
        case '>':
        case '&':
            escape(static_cast<unsigned char>(ch));
            break;
        default:
            if (static_cast<unsigned char>(ch) < 0x20 || ch == 0x7F)
                escape(static_cast<unsigned char>(ch));
            else
                out += ch;
        }
    });
    out += '"';
    return out;
}

} // namespace vek2
