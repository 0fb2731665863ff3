/*
 * Writes a puzzle's clues and texts as one JSON object by appending to a string. puzzleData checks
 * the sizes, then scans columns and rows together, because a single coloured block anywhere
 * changes how appendLines encodes the entries of the whole puzzle. The numbers are written
 * directly, while title and credit go through jsonString.
 */
#include "page_data.h"

#include "html_text.h"
#include "palette.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>

namespace vek2 {

namespace {

// Seven characters and the terminating zero fill the buffer exactly, given components from 0 to
// 255.
std::string hexColour(Rgb colour) {
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "#%02x%02x%02x", colour.r, colour.g, colour.b);
    return buffer;
}

// True also for lines without blocks, so an empty puzzle counts as mono.
bool monoLines(const std::vector<ClueLine>& lines) {
    return std::all_of(lines.begin(), lines.end(), [](const ClueLine& line) {
        return std::all_of(line.blocks.begin(), line.blocks.end(),
                           [](const ClueBlock& b) { return b.colour <= 1; });
    });
}

// Only adds to used, so that columns and rows can be gathered in turn; the range test keeps the
// index inside the array and leaves out colour 0.
void markColours(const std::vector<ClueLine>& lines, bool (&used)[kPaletteColours]) {
    for (const ClueLine& line : lines)
        for (const ClueBlock& b : line.blocks)
            if (b.colour > 0 && b.colour < kPaletteColours)
                used[b.colour] = true;
}

// The entries as the field shows them (digitAt, which sorts an unordered
// line and hides the marked numbers), from the outer end inwards.
void appendLines(std::string& out, const std::vector<ClueLine>& lines, bool mono) {
    out += '[';
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const ClueLine& line = lines[i];
        if (i > 0)
            out += ',';
        out += '[';
        const int count = static_cast<int>(line.blocks.size());
        for (int k = 0; k < count; ++k) {
            // The index runs backwards to put the outer end first: three entries are asked for as
            // 2, 1, 0.
            const ClueBlock entry = line.digitAt(count - 1 - k);
            const long length = entry.length < 0 ? 0 : entry.length;
            // Entries of a mixed line carry colour 1 instead of their own; monoLines and
            // markColours still look at the real colours of its blocks.
            const long colour = line.mixed ? 1 : entry.colour;
            if (k > 0)
                out += ',';
            // Length 5 in colour 3 becomes 83, and the reader gets both back by dividing by 16; in
            // a mono puzzle it is simply 5.
            out += std::to_string(mono ? length : length * 16 + colour);
        }
        out += ']';
    }
    out += ']';
}

void appendMixed(std::string& out, const std::vector<ClueLine>& lines) {
    out += '[';
    bool first = true;
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (lines[i].mixed) {
            if (!first)
                out += ',';
            out += std::to_string(i);
            first = false;
        }
    out += ']';
}

} // namespace

std::string puzzleData(const Puzzle& puzzle, const PuzzleInfo& info) {
    // Negative sizes are refused first, as the casts would turn them into huge unsigned numbers. A
    // field of 0 × 0 without lines passes.
    if (puzzle.width < 0 || puzzle.height < 0 ||
        puzzle.columns.size() != static_cast<std::size_t>(puzzle.width) ||
        puzzle.rows.size() != static_cast<std::size_t>(puzzle.height))
        throw std::invalid_argument("puzzleData: the clue lines do not match the field's size");
    const bool mono = monoLines(puzzle.columns) && monoLines(puzzle.rows);
    bool used[kPaletteColours] = {};
    markColours(puzzle.columns, used);
    markColours(puzzle.rows, used);

    std::string out = "{\"width\":" + std::to_string(puzzle.width) +
                      ",\"height\":" + std::to_string(puzzle.height) +
                      ",\"mono\":" + (mono ? "true" : "false") + ",\"palette\":[";
    // The whole palette is written, used or not, so that a colour number serves directly as an
    // index into it.
    for (int i = 0; i < kPaletteColours; ++i)
        out += (i > 0 ? ",\"" : "\"") + hexColour(paletteColour(i)) + '"';
    out += "],\"mixedColour\":\"" + hexColour(paletteColour(kUnsolvedColour)) + "\",\"tools\":[";
    bool first = true;
    for (int i = 1; i < kPaletteColours; ++i)
        if (used[i]) {
            out += (first ? "" : ",") + std::to_string(i);
            first = false;
        }
    out += "],\"columns\":";
    appendLines(out, puzzle.columns, mono);
    out += ",\"rows\":";
    appendLines(out, puzzle.rows, mono);
    out += ",\"mixedColumns\":";
    appendMixed(out, puzzle.columns);
    out += ",\"mixedRows\":";
    appendMixed(out, puzzle.rows);
    // jsonString brings its own quotes, so none are written around the texts; an empty credit
    // becomes "".
    out += ",\"title\":" + jsonString(info.title);
    out += ",\"credit\":" + jsonString(creditLine(info));
    out += '}';
    return out;
}

} // namespace vek2
