/*
 * Reads and writes puzzles as bare clue numbers. The parser walks the lines with one cursor,
 * next_, and takes the height, the width, the rows, an optional blank line and the columns in that
 * fixed order, throwing at the first line that does not fit. Beside the clues it collects each
 * line's number in the file and its block colours, which finishPuzzle receives with the puzzle.
 * The writer puts out the same order and refuses a block of any colour but 1, the one colour the
 * parser gives.
 */
#include "cwd_format.h"
#include "formatted.h"
#include "translate.h"

#include "parse_error.h"
#include "puzzle_checks.h"
#include "text_lines.h"

#include <algorithm>

namespace vek2 {

namespace {

// Lines without their trailing white space, read in place: a line of a
// hostile file may be as long as the file.
std::vector<TextLine> linesOf(const std::string& text) {
    std::vector<TextLine> lines = textLines(text);
    for (TextLine& line : lines)
        while (!line.text.empty() && (line.text.back() == ' ' || line.text.back() == '\t'))
            line.text.remove_suffix(1);
    return lines;
}

class CwdParser {
public:
    // The lines are views into text, so text must outlive the parser; readCwd parses within one
    // expression, which guarantees it.
    CwdParser(const std::string& text, std::string fileName)
        : lines_(linesOf(text)), fileName_(std::move(fileName)) {}

    ExchangePuzzle parse() {
        skipBlank();
        const long height = number(tr("высота поля"));
        const long width = number(tr("ширина поля"));
        checkFieldSize(width, height, fileName_, at());
        ExchangePuzzle puzzle;
        puzzle.width = static_cast<int>(width);
        puzzle.height = static_cast<int>(height);
        LineOrigins rows, columns;
        readLines(puzzle.height, puzzle.width, puzzle.rows, rows);
        // Skips one blank line at most: readLines takes a blank line as a line without blocks, so
        // a second one here is already the first column.
        if (next_ < lines_.size() &&
            lines_[next_].text.find_first_not_of(" \t") == std::string_view::npos)
            ++next_;
        readLines(puzzle.width, puzzle.height, puzzle.columns, columns);
        skipBlank();
        if (next_ < lines_.size())
            throw parseError(fileName_, at(), tr("лишние строки после чисел столбцов"));
        // Columns go before rows here, the reverse of the reading order; both have the same type,
        // so a swap would still compile.
        finishPuzzle(puzzle, fileName_, columns, rows);
        return puzzle;
    }

private:
    // Past the end this gives the last line's number, or 1 for a text without lines, so an error
    // can always name a line.
    long at() const { return next_ < lines_.size() ? lines_[next_].number : lastNumber(); }
    long lastNumber() const { return lines_.empty() ? 1 : lines_.back().number; }

    void skipBlank() {
        while (next_ < lines_.size() &&
               lines_[next_].text.find_first_not_of(" \t") == std::string_view::npos)
            ++next_;
    }

    // Nine digits at most keep std::stol from overflowing even a 32-bit long: 999999999 is below
    // 2147483647. Signs are refused too, so no value is negative.
    static bool digits(std::string_view s) {
        return !s.empty() && s.size() <= 9 &&
               s.find_first_not_of("0123456789") == std::string_view::npos;
    }

    long number(const std::string& what) {
        if (next_ >= lines_.size())
            throw parseError(fileName_, lastNumber(),
                             formatted(tr("файл кончился, а ожидалась %s"), what.c_str()));
        const std::string_view text = lines_[next_].text;
        const std::size_t first = text.find_first_not_of(" \t");
        // substr would throw on npos, so a blank line becomes an empty view, which digits()
        // refuses with a proper message.
        const std::string_view value =
            first == std::string_view::npos ? std::string_view() : text.substr(first);
        if (!digits(value))
            throw parseError(
                fileName_, at(),
                formatted(tr("ожидалась %s, а не «%s»"), what.c_str(), shownValue(value).c_str()));
        // Moves on only after the check, so that at() in the error above still names the offending
        // line.
        ++next_;
        return std::stol(std::string(value));
    }

    // Reads exactly count lines, blank ones included, and keeps lines, colourIds and fileLines in
    // step: index i means the same clue line in all three.
    void readLines(int count, int length, std::vector<ClueLine>& lines, LineOrigins& origins) {
        for (int i = 0; i < count; ++i) {
            if (next_ >= lines_.size())
                throw parseError(
                    fileName_, lastNumber(),
                    formatted(tr("файл кончился: не хватает линий чисел (нужно %d)"), count));
            ClueLine line;
            origins.colourIds.emplace_back();
            const std::string_view text = lines_[next_].text;
            for (std::size_t from = 0; from < text.size();) {
                if (text[from] == ' ' || text[from] == '\t') {
                    ++from;
                    continue;
                }
                std::size_t end = text.find_first_of(" \t", from);
                if (end == std::string_view::npos)
                    end = text.size();
                const std::string_view token = text.substr(from, end - from);
                from = end;
                if (!digits(token))
                    throw parseError(
                        fileName_, at(),
                        formatted(tr("ожидалось число, а не «%s»"), shownValue(token).c_str()));
                const long value = std::stol(std::string(token));
                if (value > 65535)
                    throw parseError(
                        fileName_, at(),
                        formatted(tr("число %s слишком велико"), shownValue(token).c_str()));
                // Zeros add no block, so "0" and a blank line both give an empty clue, and "2 0 1"
                // reads as 2 and 1.
                if (value > 0) {
                    // More blocks than cells never fit: stop before a
                    // hostile line fills the memory.
                    if (static_cast<long>(line.blocks.size()) >= length)
                        throw parseError(fileName_, at(),
                                         formatted(tr("числа не помещаются в %d клеток"), length));
                    line.blocks.push_back(ClueBlock{static_cast<int>(value), 0, 1});
                    origins.colourIds.back().push_back(1);
                }
            }
            lines.push_back(std::move(line));
            origins.fileLines.push_back(lines_[next_].number);
            ++next_;
        }
    }

    std::vector<TextLine> lines_;
    std::string fileName_;
    // Index of the first line not yet consumed; it only grows.
    std::size_t next_ = 0;
};

void appendLines(std::string& out, const std::vector<ClueLine>& lines) {
    for (const ClueLine& line : lines) {
        // A line without blocks needs its "0": left blank, the first column could be read back as
        // the separator.
        if (line.blocks.empty())
            out += '0';
        for (std::size_t i = 0; i < line.blocks.size(); ++i)
            out += (i > 0 ? " " : "") + std::to_string(line.blocks[i].length);
        out += '\n';
    }
}

} // namespace

ExchangePuzzle readCwd(const std::string& text, const std::string& fileName) {
    return CwdParser(text, fileName).parse();
}

std::string cwdText(const ExchangePuzzle& puzzle) {
    const auto colourBlock = [](const ClueLine& line) {
        return std::any_of(line.blocks.begin(), line.blocks.end(),
                           [](const ClueBlock& b) { return b.colour != 1; });
    };
    // Checked before anything is written, since the numbers alone would silently drop the colours.
    if (std::any_of(puzzle.columns.begin(), puzzle.columns.end(), colourBlock) ||
        std::any_of(puzzle.rows.begin(), puzzle.rows.end(), colourBlock))
        throw FileError(tr("Формат .cwd хранит только чёрно-белые кроссворды, а в этом есть "
                           "другие цвета."));
    std::string out = std::to_string(puzzle.height) + "\n" + std::to_string(puzzle.width) + "\n";
    appendLines(out, puzzle.rows);
    // The separator that parse() skips between the two sections.
    out += '\n';
    appendLines(out, puzzle.columns);
    return out;
}

} // namespace vek2
