#include "file_error.h"

#include "formatted.h"
#include "translate.h"

#include <algorithm>
#include <cstdio>

namespace vek2 {

namespace {

// The length of the valid UTF-8 character at the start of text, or 0; its
// code point in value.
std::size_t characterLength(std::string_view text, unsigned& value) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    unsigned minimum = 0;
    if (lead < 0x80) {
        value = lead;
        return 1;
    }
    if (lead >= 0xc2 && lead <= 0xdf) {
        length = 2;
        minimum = 0x80;
    } else if (lead >= 0xe0 && lead <= 0xef) {
        length = 3;
        minimum = 0x800;
    } else if (lead >= 0xf0 && lead <= 0xf4) {
        length = 4;
        minimum = 0x10000;
    } else {
        return 0;
    }
    if (text.size() < length)
        return 0;
    value = lead & (0x7fu >> length);
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xc0) != 0x80)
            return 0;
        value = (value << 6) | (byte(i) & 0x3fu);
    }
    if (value < minimum || value > 0x10ffff || (value >= 0xd800 && value <= 0xdfff))
        return 0;
    return length;
}

bool isControl(unsigned value) {
    return value < 0x20 || (value >= 0x7f && value <= 0x9f);
}

// At most `characters` characters of text, each passed to `put` with its
// bytes and code point, or a byte that is none with `valid` false; true
// when the text was cut.
template <typename Put> bool eachCharacter(std::string_view text, std::size_t characters, Put put) {
    std::size_t count = 0;
    while (!text.empty()) {
        if (count++ == characters)
            return true;
        unsigned value = 0;
        const std::size_t length = characterLength(text, value);
        if (length == 0) {
            put(text.substr(0, 1), 0xfffdu, false);
            text.remove_prefix(1);
        } else {
            put(text.substr(0, length), value, true);
            text.remove_prefix(length);
        }
    }
    return false;
}

std::string escaped(std::string_view text, std::size_t characters, bool& cut) {
    std::string result;
    result.reserve(std::min<std::size_t>(text.size(), 4 * characters));
    cut = eachCharacter(text, characters, [&](std::string_view bytes, unsigned value, bool valid) {
        if (!valid) {
            result += "\xef\xbf\xbd";
        } else if (isControl(value)) {
            char code[8];
            std::snprintf(code, sizeof code, "\\x%02x", value);
            result += code;
        } else {
            result.append(bytes);
        }
    });
    return result;
}

} // namespace

std::string printable(std::string_view text, std::string_view replacement) {
    std::string result;
    result.reserve(text.size());
    eachCharacter(text, std::string_view::npos, [&](std::string_view bytes, unsigned, bool valid) {
        result.append(valid ? bytes : replacement);
    });
    return result;
}

std::string harmless(std::string_view text) {
    bool cut = false;
    return escaped(text, std::string_view::npos, cut);
}

std::string quoted(const std::string& shownPath) {
    // TRANSLATORS: a file's name in a message, in the language's quotation marks.
    return formatted(tr("«%s»"), harmless(shownPath).c_str());
}

std::string shownValue(std::string_view value) {
    bool cut = false;
    std::string shown = escaped(value, kShownValueCharacters, cut);
    return cut ? shown + "…" : shown;
}

} // namespace vek2
