/*
 * Builds the text of a puzzle in one string: descriptive words, kept lines, size, colour table,
 * clues, then the picture if there is one. Whether the puzzle counts as coloured is settled once
 * at the start, and that one flag steers the colour table, the clue suffixes and the picture
 * characters, so the three always agree.
 */
#include "html_references.h"
#include "non_format.h"
#include "palette_names.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace vek2 {

namespace {

// Picture cells may be 0 (background) or 1 in a plain puzzle, while a clue block must be exactly
// 1. Clues are checked too, since a puzzle may come without a picture.
bool isColourPuzzle(const ExchangePuzzle& puzzle) {
    const auto colourBlock = [](const ClueLine& line) {
        return std::any_of(line.blocks.begin(), line.blocks.end(),
                           [](const ClueBlock& b) { return b.colour != 1; });
    };
    return std::any_of(puzzle.picture.begin(), puzzle.picture.end(),
                       [](std::uint8_t v) { return v > 1; }) ||
           std::any_of(puzzle.columns.begin(), puzzle.columns.end(), colourBlock) ||
           std::any_of(puzzle.rows.begin(), puzzle.rows.end(), colourBlock);
}

void appendLines(std::string& out, const char* keyword, const std::vector<ClueLine>& lines,
                 bool colour) {
    out += keyword;
    out += '\n';
    for (const ClueLine& line : lines) {
        // An empty clue line is written as "0", so it still holds its place in the list.
        if (line.blocks.empty())
            out += '0';
        for (std::size_t i = 0; i < line.blocks.size(); ++i) {
            if (i > 0)
                out += ',';
            out += std::to_string(line.blocks[i].length);
            // In colour, a block of 3 in colour 4 followed by 2 in black gives "3c,2X"; otherwise
            // "3,2".
            if (colour)
                out += paletteChar(line.blocks[i].colour);
        }
        out += '\n';
    }
    out += '\n';
}

// A text on one line, its quotes and ampersands as references, which the
// format's readers decode (a title "&copy;" typed as such stays itself).
std::string titleText(const std::string& title) {
    std::string out;
    for (char ch : title)
        out += (ch == '\n' || ch == '\r' || ch == '\t') ? ' ' : ch;
    return withReferences(out);
}

} // namespace

std::string nonText(const ExchangePuzzle& puzzle) {
    const bool colour = isColourPuzzle(puzzle);
    std::string out;
    out.reserve(1024 + puzzle.picture.size() * 2);
    const std::pair<const char*, const std::string*> words[] = {
        {"catalogue", &puzzle.info.id},
        {"title", &puzzle.info.title},
        {"by", &puzzle.info.author},
        {"copyright", &puzzle.info.copyright}};
    for (const auto& [keyword, text] : words)
        if (!text->empty())
            out += std::string(keyword) + " \"" + titleText(*text) + "\"\n";
    // Kept lines go out unchanged, without the escaping titles get.
    for (const std::string& line : puzzle.keptNonLines)
        out += line + "\n";
    out += "width " + std::to_string(puzzle.width) + "\n";
    out += "height " + std::to_string(puzzle.height) + "\n\n";
    if (colour) {
        const std::array<bool, kPaletteColours> used = coloursUsed(puzzle);
        // Starts at 1 because coloursUsed always marks the background, which gets no colour line
        // here.
        for (int i = 1; i < kPaletteColours; ++i)
            if (used[static_cast<std::size_t>(i)])
                out += std::string("color ") + paletteChar(i) + " #" + paletteHex(i) + " " +
                       paletteName(i) + "\n";
        out += '\n';
    }
    appendLines(out, "rows", puzzle.rows, colour);
    appendLines(out, "columns", puzzle.columns, colour);
    if (puzzle.hasPicture()) {
        out += "goal \"";
        // Cells run on in stored order without row breaks. The background is "0" here, not the "."
        // of paletteChar: cells 0, 1, 4 give "0Xc".
        for (std::uint8_t v : puzzle.picture)
            out += v == 0 ? '0' : colour ? paletteChar(v) : '1';
        out += "\"\n";
    }
    return out;
}

} // namespace vek2
