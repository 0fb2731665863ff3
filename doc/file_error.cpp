/*
 * Turns text of unknown encoding into valid UTF-8 for messages. printable walks it from the front
 * and asks characterLength at each step whether a whole character starts there: it copies that
 * character, or puts in a replacement mark and moves on. quoted sets the result in quotation
 * marks.
 */
#include "file_error.h"

#include "formatted.h"
#include "translate.h"

namespace vek2 {

namespace {

// The length of the valid UTF-8 character at the start of text, or 0.
std::size_t characterLength(std::string_view text) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    const unsigned char lead = byte(0);
    std::size_t length = 0;
    unsigned minimum = 0;
    if (lead < 0x80)
        return 1;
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
    // Keeps the lead's payload bits: for 0xd0 0x9f the mask is 0x1f, leaving 0x10, and the second
    // byte makes the value 0x41f.
    unsigned value = lead & (0x7fu >> length);
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xc0) != 0x80)
            return 0;
        value = (value << 6) | (byte(i) & 0x3fu);
    }
    if (value < minimum || value > 0x10ffff || (value >= 0xd800 && value <= 0xdfff))
        return 0;
    return length;
}

} // namespace

std::string printable(std::string_view text) {
    std::string result;
    result.reserve(text.size());
    while (!text.empty()) {
        const std::size_t length = characterLength(text);
        if (length == 0) {
            result += "\xef\xbf\xbd";
            // Only one byte goes, so a character right after a broken lead is kept: 0xd0 followed
            // by "A" gives the mark and "A".
            text.remove_prefix(1);
        } else {
            result.append(text.substr(0, length));
            text.remove_prefix(length);
        }
    }
    return result;
}

std::string quoted(const std::string& shownPath) {
    // TRANSLATORS: a file's name in a message, in the language's quotation marks.
    return formatted(tr("«%s»"), printable(shownPath).c_str());
}

} // namespace vek2
