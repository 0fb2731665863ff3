#include "olsak_format.h"
#include "palette_names.h"

#include <algorithm>
#include <array>

namespace vek2 {

namespace {

// The characters of the colours in the file, and the symbols a solver draws
// them with: the first for black, as the format's examples have it.
const char kColourChars[] = "0abcdefgh";
const char kSymbols[] = " X%*+=o#@";

void appendLines(std::string& out, const char* heading, const std::vector<ClueLine>& lines,
                 bool colour) {
    out += heading;
    out += '\n';
    // A line without blocks is an empty line, as the format's own example
    // has it: its readers refuse a length of 0.
    for (const ClueLine& line : lines) {
        for (std::size_t i = 0; i < line.blocks.size(); ++i) {
            if (i > 0)
                out += ' ';
            out += std::to_string(line.blocks[i].length);
            if (colour)
                out += kColourChars[std::clamp(static_cast<int>(line.blocks[i].colour), 0,
                                               kPaletteColours - 1)];
        }
        out += '\n';
    }
}

} // namespace

std::string olsakText(const ExchangePuzzle& puzzle) {
    const std::array<bool, kPaletteColours> used = coloursUsed(puzzle);
    const bool colour = std::any_of(used.begin() + 2, used.end(), [](bool u) { return u; });
    std::string out;
    if (!puzzle.info.title.empty())
        out += "# " + puzzle.info.title + "\n";
    if (!puzzle.info.author.empty())
        out += "# " + puzzle.info.author + "\n";
    if (colour) {
        out += "#d\n";
        for (int i = 0; i < kPaletteColours; ++i) {
            if (!used[static_cast<std::size_t>(i)])
                continue;
            out += "   ";
            out += kColourChars[i];
            out += ':';
            out += kSymbols[i];
            out += "   #" + paletteHex(i) + "   " + paletteName(i) + "\n";
        }
    }
    appendLines(out, ": rows", puzzle.rows, colour);
    appendLines(out, ": columns", puzzle.columns, colour);
    return out;
}

} // namespace vek2
