#include "cwd_format.h"
#include "formatted.h"
#include "translate.h"

#include "parse_error.h"
#include "puzzle_checks.h"
#include "text_lines.h"

#include <algorithm>

namespace vek2 {

namespace {

struct CwdLine {
    std::string text; // without the line end and trailing white space
    long number;
};

std::vector<CwdLine> linesOf(const std::string& text) {
    std::vector<CwdLine> lines;
    for (const TextLine& line : textLines(text)) {
        std::string_view kept = line.text;
        while (!kept.empty() && (kept.back() == ' ' || kept.back() == '\t'))
            kept.remove_suffix(1);
        lines.push_back(CwdLine{std::string(kept), line.number});
    }
    return lines;
}

class CwdParser {
public:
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
        if (next_ < lines_.size() &&
            lines_[next_].text.find_first_not_of(" \t") == std::string::npos)
            ++next_;
        readLines(puzzle.width, puzzle.height, puzzle.columns, columns);
        skipBlank();
        if (next_ < lines_.size())
            throw parseError(fileName_, at(), tr("лишние строки после чисел столбцов"));
        finishPuzzle(puzzle, fileName_, columns, rows);
        return puzzle;
    }

private:
    long at() const { return next_ < lines_.size() ? lines_[next_].number : lastNumber(); }
    long lastNumber() const { return lines_.empty() ? 1 : lines_.back().number; }

    void skipBlank() {
        while (next_ < lines_.size() &&
               lines_[next_].text.find_first_not_of(" \t") == std::string::npos)
            ++next_;
    }

    static bool digits(const std::string& s) {
        return !s.empty() && s.size() <= 9 &&
               s.find_first_not_of("0123456789") == std::string::npos;
    }

    long number(const std::string& what) {
        if (next_ >= lines_.size())
            throw parseError(fileName_, lastNumber(),
                             formatted(tr("файл кончился, а ожидалась %s"), what.c_str()));
        const std::string text = lines_[next_].text;
        const std::size_t first = text.find_first_not_of(" \t");
        const std::string value = first == std::string::npos ? "" : text.substr(first);
        if (!digits(value))
            throw parseError(
                fileName_, at(),
                formatted(tr("ожидалась %s, а не «%s»"), what.c_str(), shownValue(value).c_str()));
        ++next_;
        return std::stol(value);
    }

    void readLines(int count, int length, std::vector<ClueLine>& lines, LineOrigins& origins) {
        for (int i = 0; i < count; ++i) {
            if (next_ >= lines_.size())
                throw parseError(
                    fileName_, lastNumber(),
                    formatted(tr("файл кончился: не хватает линий чисел (нужно %d)"), count));
            ClueLine line;
            origins.colourIds.emplace_back();
            std::string token;
            const std::string text = lines_[next_].text + " ";
            for (char ch : text) {
                if (ch != ' ' && ch != '\t') {
                    token += ch;
                    continue;
                }
                if (token.empty())
                    continue;
                if (!digits(token))
                    throw parseError(
                        fileName_, at(),
                        formatted(tr("ожидалось число, а не «%s»"), shownValue(token).c_str()));
                const long value = std::stol(token);
                if (value > 65535)
                    throw parseError(
                        fileName_, at(),
                        formatted(tr("число %s слишком велико"), shownValue(token).c_str()));
                if (value > 0) {
                    // More blocks than cells never fit: stop before a
                    // hostile line fills the memory.
                    if (static_cast<long>(line.blocks.size()) >= length)
                        throw parseError(fileName_, at(),
                                         formatted(tr("числа не помещаются в %d клеток"), length));
                    line.blocks.push_back(ClueBlock{static_cast<int>(value), 0, 1});
                    origins.colourIds.back().push_back(1);
                }
                token.clear();
            }
            lines.push_back(std::move(line));
            origins.fileLines.push_back(lines_[next_].number);
            ++next_;
        }
    }

    std::vector<CwdLine> lines_;
    std::string fileName_;
    std::size_t next_ = 0;
};

void appendLines(std::string& out, const std::vector<ClueLine>& lines) {
    for (const ClueLine& line : lines) {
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
    if (std::any_of(puzzle.columns.begin(), puzzle.columns.end(), colourBlock) ||
        std::any_of(puzzle.rows.begin(), puzzle.rows.end(), colourBlock))
        throw FileError(tr("Формат .cwd хранит только чёрно-белые кроссворды, а в этом есть "
                           "другие цвета."));
    std::string out = std::to_string(puzzle.height) + "\n" + std::to_string(puzzle.width) + "\n";
    appendLines(out, puzzle.rows);
    out += '\n';
    appendLines(out, puzzle.columns);
    return out;
}

} // namespace vek2
