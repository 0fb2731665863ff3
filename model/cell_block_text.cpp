/*
 * Writes a cell block as text and reads it back. The reader works on string views that shrink from
 * the front: nextLine cuts a line off the text, readNumber and readColour cut a value off the
 * line, and a leftover on the size or palette line means malformed input. A step that fails gives
 * no block at all, never a partial one.
 */
#include "cell_block_text.h"

#include "field_limits.h"
#include "palette.h"

#include <array>
#include <charconv>
#include <cstdio>

namespace vek2 {

namespace {

constexpr std::string_view kHeader = "vek2-cells 1";

// The next line of the text without its ending; false at the end.
bool nextLine(std::string_view& text, std::string_view& line) {
    if (text.empty())
        return false;
    const std::size_t end = text.find('\n');
    line = text.substr(0, end);
    // Without a newline the rest is the last line and text becomes empty, so the next call returns
    // false; a final newline likewise adds no empty line.
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    return true;
}

bool readNumber(std::string_view& line, std::int64_t& value) {
    while (!line.empty() && line.front() == ' ')
        line.remove_prefix(1);
    // from_chars stops at the first character that is no digit and reports a number too large for
    // 64 bits as an error; a minus sign is accepted, so the caller checks the range.
    const auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), value);
    if (error != std::errc() || end == line.data())
        return false;
    line.remove_prefix(static_cast<std::size_t>(end - line.data()));
    return true;
}

bool readColour(std::string_view& line, std::uint32_t& ref) {
    while (!line.empty() && line.front() == ' ')
        line.remove_prefix(1);
    if (line.size() < 6)
        return false;
    unsigned rgb = 0;
    // Checking end as well as error insists on six hex digits: "12g456" parses as 12 without an
    // error but stops early.
    const auto [end, error] = std::from_chars(line.data(), line.data() + 6, rgb, 16);
    if (error != std::errc() || end != line.data() + 6)
        return false;
    line.remove_prefix(6);
    // The casts keep the low 8 bits: 1a2b3c shifted by 16 gives 1a, shifted by 8 gives 1a2b and so
    // 2b.
    ref = colourRef(Rgb{static_cast<std::uint8_t>(rgb >> 16), static_cast<std::uint8_t>(rgb >> 8),
                        static_cast<std::uint8_t>(rgb)});
    return true;
}

} // namespace

std::string cellBlockText(const CellBlock& block) {
    std::string text(kHeader);
    text += '\n' + std::to_string(block.width) + ' ' + std::to_string(block.height) + '\n';
    for (int i = 0; i < kPaletteColours; ++i) {
        const Rgb c = paletteColour(i);
        char hex[8];
        std::snprintf(hex, sizeof hex, "%02x%02x%02x", c.r, c.g, c.b);
        text += hex;
        text += i + 1 < kPaletteColours ? ' ' : '\n';
    }
    for (int y = 0; y < block.height; ++y) {
        for (int x = 0; x < block.width; ++x)
            text += static_cast<char>('0' + block.at(x, y));
        text += '\n';
    }
    return text;
}

std::optional<CellBlock> readCellBlockText(std::string_view text) {
    std::string_view line;
    if (!nextLine(text, line) || line != kHeader || !nextLine(text, line))
        return std::nullopt;
    std::int64_t width = 0;
    std::int64_t height = 0;
    // The sizes are checked before they are multiplied or memory is reserved for them; the
    // products below rely on it.
    if (!readNumber(line, width) || !readNumber(line, height) || !line.empty() || width <= 0 ||
        height <= 0 || !fieldSizeAllowed(width, height))
        return std::nullopt;
    // Each digit becomes the palette colour nearest to the colour it stood for.
    std::array<std::uint8_t, kPaletteColours> index{};
    if (!nextLine(text, line))
        return std::nullopt;
    for (std::uint8_t& i : index) {
        std::uint32_t ref = 0;
        if (!readColour(line, ref))
            return std::nullopt;
        i = nearestPaletteIndex(ref);
    }
    if (!line.empty())
        return std::nullopt;
    // Rows of exactly width digits: the text is at least as long as they are.
    if (text.size() < static_cast<std::size_t>(width * height))
        return std::nullopt;
    CellBlock block;
    block.width = static_cast<int>(width);
    block.height = static_cast<int>(height);
    block.cells.reserve(static_cast<std::size_t>(width * height));
    for (std::int64_t y = 0; y < height; ++y) {
        if (!nextLine(text, line) || line.size() != static_cast<std::size_t>(width))
            return std::nullopt;
        for (const char c : line) {
            if (c < '0' || c >= '0' + kPaletteColours)
                return std::nullopt;
            block.cells.push_back(index[static_cast<std::size_t>(c - '0')]);
        }
    }
    // Blank lines after the last row are accepted, anything else is not.
    while (nextLine(text, line))
        if (!line.empty())
            return std::nullopt;
    return block;
}

} // namespace vek2
