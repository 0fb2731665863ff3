/*
 * Writes a copy's record as text and reads it back. The text is a fixed first line, then one line
 * per value with a key and a space before it; encoded() keeps spaces and line ends out of the
 * values, and parseRecord() relies on that to split at line ends. Reading is strict about the
 * values it knows and throws FileError instead of returning a half-filled record.
 */
#include "copy_record.h"

#include "file_error.h"
#include "formatted.h"
#include "translate.h"

#include <optional>

namespace vek2::recovery {

namespace {

constexpr std::string_view kFirstLine = "vek2 recovery copy 1";
constexpr char kHex[] = "0123456789abcdef";

// A path may hold any byte but the null one: line ends, spaces and "%"
// are written as %xx, so that every value stays on its line.
std::string encoded(std::string_view value) {
    std::string out;
    for (const char c : value) {
        // Unsigned, so that bytes from 0x80 up, as in UTF-8 text, do not turn negative and get
        // caught by the test for 0x20 and below.
        const auto byte = static_cast<unsigned char>(c);
        if (byte <= 0x20 || byte == '%' || byte == 0x7f) {
            out += '%';
            // The upper four bits, then the lower: a space, 0x20, becomes %20 and "%", 0x25,
            // becomes %25.
            out += kHex[byte >> 4];
            out += kHex[byte & 15];
        } else {
            out += c;
        }
    }
    return out;
}

std::optional<int> hexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return std::nullopt;
}

std::optional<std::string> decoded(std::string_view value) {
    std::string out;
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (value[i] != '%') {
            out += value[i];
            continue;
        }
        // Both digits must be there: "%4" has size 2, so 0 + 2 >= 2 refuses it before value[i + 2]
        // is read.
        if (i + 2 >= value.size())
            return std::nullopt;
        const std::optional<int> high = hexDigit(value[i + 1]);
        const std::optional<int> low = hexDigit(value[i + 2]);
        if (!high || !low)
            return std::nullopt;
        out += static_cast<char>(*high * 16 + *low);
        i += 2;
    }
    return out;
}

std::optional<bool> flag(std::string_view value) {
    if (value == "0")
        return false;
    if (value == "1")
        return true;
    return std::nullopt;
}

} // namespace

std::string recordText(const CopyRecord& record) {
    std::string text(kFirstLine);
    text += "\npath " + encoded(record.originalPath);
    text += "\ntitle " + encoded(record.title);
    text += std::string("\nsaved ") + (record.everSaved ? "1" : "0");
    text += std::string("\nuntitled ") + (record.untitled ? "1" : "0");
    text += '\n';
    return text;
}

CopyRecord parseRecord(std::string_view text, const std::string& shownPath) {
    const auto damaged = [&](int line) {
        return FileError(formatted(tr("Запись о копии %s повреждена (строка %d)."),
                                   quoted(shownPath).c_str(), line));
    };
    CopyRecord record;
    // In the order path, title, saved, untitled. A repeated key passes, and its last value stands.
    bool seen[4] = {};
    int number = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        // For a last line without a line end, npos + 1 would wrap to 0 and keep the same text for
        // ever, so text is emptied by hand.
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        ++number;
        if (number == 1) {
            if (line != kFirstLine)
                throw FileError(formatted(tr("Файл %s — не запись о копии несохранённого "
                                             "кроссворда."),
                                          quoted(shownPath).c_str()));
            continue;
        }
        // An empty title still passes, as its line "title " keeps the space.
        const std::size_t space = line.find(' ');
        if (space == std::string_view::npos)
            throw damaged(number);
        const std::string_view key = line.substr(0, space);
        const std::string_view value = line.substr(space + 1);
        if (key == "path" || key == "title") {
            const std::optional<std::string> plain = decoded(value);
            if (!plain)
                throw damaged(number);
            (key == "path" ? record.originalPath : record.title) = *plain;
            seen[key == "path" ? 0 : 1] = true;
        } else if (key == "saved" || key == "untitled") {
            const std::optional<bool> on = flag(value);
            if (!on)
                throw damaged(number);
            (key == "saved" ? record.everSaved : record.untitled) = *on;
            seen[key == "saved" ? 2 : 3] = true;
        }
        // A later editor may say more; what this one does not know it skips.
    }
    if (number == 0)
        throw FileError(formatted(tr("Файл %s — не запись о копии несохранённого кроссворда."),
                                  quoted(shownPath).c_str()));
    for (const bool each : seen)
        if (!each)
            throw damaged(number + 1);
    return record;
}

} // namespace vek2::recovery
