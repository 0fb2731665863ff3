/*
 * Translates between palette indexes and their names, characters and hexadecimal digits, and fits
 * colours from files to the palette. Writers go from index to text; a reader can parse a colour
 * with parseHexColour and pass it to ColourMapper, which picks the index through
 * paletteIndexForBlocks. The mapper keeps what it has seen, so its notes and its merged answer
 * cover only the colours mapped so far.
 */
#include "palette_names.h"
#include "file_error.h"
#include "formatted.h"
#include "translate.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace vek2 {

namespace {

// Indexed by palette index, as are kChars and the cases of paletteDisplayName; a change in palette
// order must reach all three.
const char* const kNames[kPaletteColours] = {"white",  "black", "grey",      "darkred", "red",
                                             "yellow", "green", "lightblue", "blue"};
const char kChars[] = ".Xabcdefg";

// Returns -1 for a character that is no hexadecimal digit, which parseHexColour takes as failure.
int hexDigit(char ch) {
    if (ch >= '0' && ch <= '9')
        return ch - '0';
    if (ch >= 'a' && ch <= 'f')
        return ch - 'a' + 10;
    if (ch >= 'A' && ch <= 'F')
        return ch - 'A' + 10;
    return -1;
}

} // namespace

const char* paletteName(int index) {
    return index >= 0 && index < kPaletteColours ? kNames[index] : "orange";
}

char paletteChar(int index) {
    return index >= 0 && index < kPaletteColours ? kChars[index] : '?';
}

std::string paletteDisplayName(int index) {
    switch (index) {
    case 0:
        return tr("белый");
    case 1:
        return tr("чёрный");
    case 2:
        return tr("серый");
    case 3:
        return tr("тёмно-красный");
    case 4:
        return tr("красный");
    case 5:
        return tr("жёлтый");
    case 6:
        return tr("зелёный");
    case 7:
        return tr("голубой");
    case 8:
        return tr("синий");
    default:
        break;
    }
    return "?";
}

std::string paletteHex(int index) {
    const Rgb c = paletteColour(index);
    // Six digits and the terminating zero need seven bytes. The padding to two digits keeps the
    // width fixed: a channel of 5 becomes "05".
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "%02x%02x%02x", c.r, c.g, c.b);
    return buffer;
}

std::array<bool, kPaletteColours> coloursUsed(const Puzzle& puzzle) {
    std::array<bool, kPaletteColours> used{};
    used[0] = true;
    for (std::uint8_t v : puzzle.picture)
        if (v < kPaletteColours)
            used[v] = true;
    // Clues count as well as the picture, so a puzzle without one still declares its colours.
    // Values outside the palette are passed over, which keeps the index within the array.
    for (const auto* lines : {&puzzle.columns, &puzzle.rows})
        for (const ClueLine& line : *lines)
            for (const ClueBlock& b : line.blocks)
                if (b.colour > 0 && b.colour < kPaletteColours)
                    used[static_cast<std::size_t>(b.colour)] = true;
    return used;
}

std::uint8_t paletteIndexForBlocks(Rgb colour) {
    const std::uint8_t nearest = nearestPaletteIndex(static_cast<std::uint32_t>(colourRef(colour)));
    // Only a colour that lands on the background needs the second search, which leaves index 0
    // out.
    if (nearest != 0)
        return nearest;
    // Above the largest possible distance, 3 * 255 = 765, so the first candidate is always taken.
    // On a tie the lower index stays, as the comparison is strict.
    int best = 768;
    std::uint8_t bestIndex = 1;
    for (int i = 1; i < kPaletteColours; ++i) {
        const Rgb p = paletteColour(i);
        const int d =
            std::abs(colour.r - p.r) + std::abs(colour.g - p.g) + std::abs(colour.b - p.b);
        if (d < best) {
            best = d;
            bestIndex = static_cast<std::uint8_t>(i);
        }
    }
    return bestIndex;
}

std::uint8_t ColourMapper::map(const std::string& name, Rgb colour) {
    // The name alone is the key: a name seen before returns its first index, whatever colour comes
    // with it, and adds no second note.
    const auto found = byName_.find(name);
    if (found != byName_.end())
        return found->second;
    const std::uint8_t index = paletteIndexForBlocks(colour);
    byName_.emplace(name, index);
    if (!(paletteColour(index) == colour)) {
        char hex[8];
        std::snprintf(hex, sizeof hex, "%02x%02x%02x", colour.r, colour.g, colour.b);
        approximated_.push_back(formatted(
            tr("Цвет «%s» (#%s) заменён цветом палитры «%s» (#%s)."), shownValue(name).c_str(), hex,
            paletteDisplayName(index).c_str(), paletteHex(index).c_str()));
    }
    // Reached once per name, so the lists hold distinct names and their sizes can be used to
    // detect merging.
    namesOf_[index].push_back(name);
    return index;
}

std::vector<std::string> ColourMapper::notes() const {
    // Works on a copy, so repeated calls do not pile up notes. Approximations come in order of
    // first use, then merges by ascending palette index.
    std::vector<std::string> notes = approximated_;
    for (const auto& [index, names] : namesOf_) {
        if (names.size() < 2)
            continue;
        std::string list;
        // Commas separate the names except before the last, which gets the translated "and".
        for (std::size_t i = 0; i < names.size(); ++i)
            list += (i == 0                  ? ""
                     : i + 1 == names.size() ? tr(" и ")
                                             : ", ") +
                    ("«" + shownValue(names[i]) + "»");
        notes.push_back(formatted(tr("Цвета %s стали одним цветом палитры."), list.c_str()));
    }
    return notes;
}

bool ColourMapper::merged() const {
    return std::any_of(namesOf_.begin(), namesOf_.end(),
                       [](const auto& entry) { return entry.second.size() > 1; });
}

bool parseHexColour(const std::string& text, Rgb& colour) {
    // Drops one "#" at most; a second one fails as a digit or by the length.
    const std::string digits = !text.empty() && text[0] == '#' ? text.substr(1) : text;
    if (digits.size() != 3 && digits.size() != 6)
        return false;
    // Digits are all checked before colour is assigned, so a failed parse leaves the caller's
    // value untouched.
    int values[6];
    for (std::size_t i = 0; i < digits.size(); ++i)
        if ((values[i] = hexDigit(digits[i])) < 0)
            return false;
    if (digits.size() == 3) {
        // Times 17 doubles the digit: "c" is 12, and 12 * 17 = 204, the same as "cc", 12 * 16 +
        // 12.
        colour = Rgb{static_cast<std::uint8_t>(values[0] * 17),
                     static_cast<std::uint8_t>(values[1] * 17),
                     static_cast<std::uint8_t>(values[2] * 17)};
    } else {
        colour = Rgb{static_cast<std::uint8_t>(values[0] * 16 + values[1]),
                     static_cast<std::uint8_t>(values[2] * 16 + values[3]),
                     static_cast<std::uint8_t>(values[4] * 16 + values[5])};
    }
    return true;
}

} // namespace vek2
