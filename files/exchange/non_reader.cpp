#include "formatted.h"
#include "html_references.h"
#include "non_colours.h"
#include "non_format.h"
#include "palette_names.h"
#include "parse_error.h"
#include "puzzle_checks.h"
#include "text_lines.h"
#include "translate.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <map>
#include <optional>
#include <set>

namespace vek2 {

namespace {

struct SourceLine {
    std::string text; // trimmed; empty for a blank line
    long number;
    bool blank() const { return text.empty(); }
};

bool isSpace(char ch) {
    return ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n' || ch == '\f' || ch == '\v';
}

bool isDigit(char ch) {
    return ch >= '0' && ch <= '9';
}

std::string trimmed(const std::string& text, std::size_t from = 0) {
    std::size_t to = text.size();
    while (from < to && isSpace(text[from]))
        ++from;
    while (to > from && isSpace(text[to - 1]))
        --to;
    return text.substr(from, to - from);
}

std::string lowered(std::string text) {
    for (char& ch : text)
        ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return text;
}

// A line of "=" alone (the format's "====") divides the puzzles of a pack.
bool isDivider(const std::string& line) {
    return line.size() >= 4 && line.find_first_not_of('=') == std::string::npos;
}

std::string unquoted(const std::string& value) {
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
        return value.substr(1, value.size() - 2);
    return value;
}

// The keywords of one puzzle, each given once.
const std::set<std::string> kPuzzleKeywords = {"title",  "by",   "copyright", "catalogue", "width",
                                               "height", "rows", "columns",   "goal"};

class NonParser {
public:
    NonParser(const std::string& text, std::string fileName)
        : fileName_(std::move(fileName)), colours_(fileName_) {
        long number = 0;
        for (const TextLine& each : textLines(text)) {
            number = each.number;
            std::string line = trimmed(std::string(each.text));
            // Blank lines stay: inside a clue section one may stand for a
            // line without blocks.
            if (line.empty() || line[0] != '#')
                lines_.push_back(SourceLine{std::move(line), number});
        }
        lastLine_ = std::max(number, 1L);
    }

    std::vector<ExchangePuzzle> parse() {
        std::vector<ExchangePuzzle> puzzles;
        std::set<std::string> seen;
        bool started = false; // a line of the current puzzle was read
        for (next_ = 0; next_ < lines_.size();) {
            const SourceLine& line = lines_[next_++];
            if (line.blank())
                continue;
            if (isDivider(line.text)) {
                if (started)
                    puzzles.push_back(finish(line.number));
                reset();
                seen.clear();
                started = false;
                continue;
            }
            started = true;
            std::size_t split = 0;
            while (split < line.text.size() && !isSpace(line.text[split]))
                ++split;
            const std::string keyword = lowered(line.text.substr(0, split));
            const std::string value = trimmed(line.text, split);
            // In a pack of puzzles without dividers a keyword given again
            // after the clues of one puzzle starts the next.
            if (rowsSeen_ && columnsSeen_ && kPuzzleKeywords.count(keyword) &&
                !seen.insert(keyword).second) {
                puzzles.push_back(finish(line.number));
                reset();
                seen = {keyword};
            } else {
                seen.insert(keyword);
            }
            const bool sizeKey = keyword == "width" || keyword == "height" ||
                                 ((keyword == "rows" || keyword == "columns") && !value.empty());
            if (sizeKey && (rowsSeen_ || columnsSeen_ || !goal_.empty()))
                // The clues and the picture read so far were of the size
                // given before.
                throw parseError(fileName_, line.number,
                                 tr("размер поля задан после чисел или рисунка-ответа"));
            // The format's first description lets "columns 5" and "rows 10"
            // give the size.
            if (keyword == "width" || (keyword == "columns" && !value.empty()))
                width_ = sizeValue(value, line.number);
            else if (keyword == "height" || (keyword == "rows" && !value.empty()))
                height_ = sizeValue(value, line.number);
            else if (keyword == "rows")
                readClues(line, true, rowsSeen_, rows_, rowOrigins_);
            else if (keyword == "columns")
                readClues(line, false, columnsSeen_, columns_, columnOrigins_);
            else if (keyword == "goal")
                readGoal(value, line.number);
            else if (keyword == "color" || keyword == "colour")
                colours_.declare(value, line.number);
            else if (keyword == "title")
                info_.title = text(value, line.number);
            else if (keyword == "by")
                info_.author = text(value, line.number);
            else if (keyword == "copyright")
                info_.copyright = text(value, line.number);
            else if (keyword == "catalogue" || keyword == "catalog")
                info_.id = text(value, line.number);
            else if (keyword == "source")
                info_.source = text(value, line.number);
            else if (keyword == "description")
                info_.description = text(value, line.number);
            else if (!keyword.empty() && isDigit(keyword[0]))
                throw parseError(fileName_, line.number, tr("числа вне разделов rows и columns"));
            else
                // Anything else (license, saved work, ...) is not for the
                // editor, but goes back into the .non files it writes.
                kept_.push_back(line.text);
        }
        if (started || puzzles.empty())
            puzzles.push_back(finish(lastLine_));
        return puzzles;
    }

private:
    // A quoted text of the file with its HTML references decoded.
    std::string text(const std::string& value, long at) const {
        std::string undefined;
        std::optional<std::string> decoded = decodedReferences(unquoted(value), undefined);
        if (!decoded)
            throw parseError(
                fileName_, at,
                formatted(tr("ссылка HTML «&%s;» не определена"), shownValue(undefined).c_str()));
        return std::move(*decoded);
    }

    long sizeValue(const std::string& value, long at) {
        if (value.empty() || value.size() > 9 ||
            value.find_first_not_of("0123456789") != std::string::npos)
            throw parseError(
                fileName_, at,
                formatted(tr("ожидалось число, а не «%s»"), shownValue(value).c_str()));
        const long n = std::stol(value);
        if (n > 65535)
            checkFieldSize(n, 1, fileName_, at);
        return n;
    }

    // The lines of a clue section. The format's first description ignores
    // blank lines (a line without blocks is "0"), its later one lets a blank
    // line stand for a line without blocks: a section of as many lines with
    // numbers as it needs reads them alone; one with fewer reads its blank
    // lines as lines without blocks, those after its last numbers only as
    // far as it needs them (the rest part it from the next key).
    std::vector<const SourceLine*> sectionLines(const SourceLine& keyword, long count) {
        std::size_t end = next_;
        long numbered = 0;
        std::size_t afterLast = next_; // just past the last line with numbers
        while (end < lines_.size() && (lines_[end].blank() || isDigit(lines_[end].text[0]))) {
            if (!lines_[end].blank()) {
                ++numbered;
                afterLast = end + 1;
            }
            ++end;
        }
        std::vector<const SourceLine*> section;
        if (numbered >= count) {
            for (std::size_t i = next_; i < end && static_cast<long>(section.size()) < count; ++i)
                if (!lines_[i].blank())
                    section.push_back(&lines_[i]);
            next_ = static_cast<std::size_t>(section.back() - lines_.data()) + 1;
            return section;
        }
        if (static_cast<long>(afterLast - next_) > count) {
            // More lines than the puzzle has, blank ones counted, yet too few
            // without them: which blank line is no line cannot be told.
            const SourceLine* blank = nullptr;
            for (std::size_t i = next_; i < afterLast && !blank; ++i)
                if (lines_[i].blank())
                    blank = &lines_[i];
            throw parseError(fileName_, blank->number,
                             formatted(tr("пустая строка в разделе %s: в нём %ld строк с числами "
                                          "и %ld строк с пустыми, а линий %ld"),
                                       shownValue(keyword.text).c_str(), numbered,
                                       static_cast<long>(afterLast - next_), count));
        }
        for (std::size_t i = next_; i < end && static_cast<long>(section.size()) < count; ++i)
            section.push_back(&lines_[i]);
        if (static_cast<long>(section.size()) < count)
            throw parseError(fileName_, end < lines_.size() ? lines_[end].number : lastLine_,
                             formatted(tr("в разделе %s %ld строк чисел вместо %ld"),
                                       shownValue(keyword.text).c_str(),
                                       static_cast<long>(section.size()), count));
        next_ = static_cast<std::size_t>(section.back() - lines_.data()) + 1;
        return section;
    }

    void readClues(const SourceLine& keyword, bool isRows, bool& seen, std::vector<ClueLine>& lines,
                   LineOrigins& origins) {
        if (!width_ || !height_)
            throw parseError(fileName_, keyword.number,
                             tr("до чисел должен быть задан размер поля (width и height)"));
        if (seen)
            throw parseError(
                fileName_, keyword.number,
                formatted(tr("раздел %s задан дважды"), shownValue(keyword.text).c_str()));
        checkFieldSize(*width_, *height_, fileName_, keyword.number);
        const long count = isRows ? *height_ : *width_;
        const long length = isRows ? *width_ : *height_;
        seen = true;
        for (const SourceLine* line : sectionLines(keyword, count)) {
            origins.colourIds.emplace_back();
            lines.push_back(clueLine(*line, origins.colourIds.back(), length));
            origins.fileLines.push_back(line->number);
        }
    }

    // length: cells of the line; more blocks than cells cannot fit, and are
    // refused before a hostile file fills the memory with them. The blocks'
    // colours wait for the end of the puzzle, whose "color" lines may come
    // after its clues; ids holds each block's character meanwhile.
    ClueLine clueLine(const SourceLine& line, std::vector<int>& ids, long length) {
        ClueLine clue;
        for (const std::string& token : textTokens(line.text, ", \t")) {
            if (static_cast<long>(clue.blocks.size()) >= length)
                throw parseError(fileName_, line.number,
                                 formatted(tr("чисел больше, чем клеток в линии (%ld)"), length));
            std::size_t digits = 0;
            while (digits < token.size() && isDigit(token[digits]))
                ++digits;
            if (digits == 0 || digits > 9 || token.size() > digits + 1)
                throw parseError(
                    fileName_, line.number,
                    formatted(tr("ожидалось число, а не «%s»"), shownValue(token).c_str()));
            const long value = std::stol(token.substr(0, digits));
            if (value > 65535)
                throw parseError(fileName_, line.number,
                                 formatted(tr("число %ld слишком велико"), value));
            const char ch = token.size() > digits ? token[digits] : 0;
            if (value == 0)
                continue;
            colours_.use(ch, line.number);
            clue.blocks.push_back(ClueBlock{static_cast<int>(value), 0, 0});
            ids.push_back(ch);
        }
        return clue;
    }

    void readGoal(const std::string& value, long at) {
        if (!width_ || !height_)
            throw parseError(fileName_, at, tr("до рисунка-ответа должен быть задан размер поля"));
        checkFieldSize(*width_, *height_, fileName_, at);
        goal_.clear();
        goalLine_ = at;
        // A quoted goal may go on over the following lines.
        std::string text = value;
        bool open = !text.empty() && text[0] == '"' && (text.size() == 1 || text.back() != '"');
        while (open && next_ < lines_.size()) {
            text += lines_[next_++].text;
            open = text.empty() || text.back() != '"';
        }
        const std::size_t cells = static_cast<std::size_t>(*width_ * *height_);
        goal_.reserve(std::min(cells, text.size()));
        for (char ch : text) {
            if (ch == '"' || isSpace(ch))
                continue;
            if (goal_.size() >= cells)
                throw parseError(fileName_, at,
                                 formatted(tr("в рисунке-ответе больше %zu клеток"), cells));
            if (ch != '0' && ch != '.')
                colours_.use(ch, at);
            goal_.push_back(ch);
        }
        if (goal_.size() != cells)
            throw parseError(
                fileName_, at,
                formatted(tr("в рисунке-ответе %zu клеток вместо %zu"), goal_.size(), cells));
    }

    void reset() {
        width_.reset();
        height_.reset();
        rows_.clear();
        columns_.clear();
        rowOrigins_ = LineOrigins{};
        columnOrigins_ = LineOrigins{};
        rowsSeen_ = columnsSeen_ = false;
        colours_ = NonColours(fileName_);
        goal_.clear();
        info_ = PuzzleInfo{};
        kept_.clear();
    }

    // Every block its palette colour and its line's file colours, now that
    // every colour line of the puzzle has been read.
    void colourBlocks(std::vector<ClueLine>& lines, LineOrigins& origins) {
        for (std::size_t i = 0; i < lines.size(); ++i) {
            std::vector<int>& ids = origins.colourIds[i];
            for (std::size_t k = 0; k < ids.size(); ++k) {
                const char ch = static_cast<char>(ids[k]);
                lines[i].blocks[k].colour = colours_.blockColour(ch, origins.fileLines[i]);
                ids[k] = colours_.blockId(ch);
            }
        }
    }

    // at: the line that ends the puzzle, for a puzzle that lacks a part.
    ExchangePuzzle finish(long at) {
        if (!rowsSeen_ || !columnsSeen_ || !width_ || !height_)
            throw parseError(
                fileName_, at,
                tr("это не кроссворд в формате .non (нужны width, height, rows и columns)"));
        checkFieldSize(*width_, *height_, fileName_, at);
        colourBlocks(rows_, rowOrigins_);
        colourBlocks(columns_, columnOrigins_);
        ExchangePuzzle puzzle;
        puzzle.width = static_cast<int>(*width_);
        puzzle.height = static_cast<int>(*height_);
        puzzle.info = info_;
        puzzle.keptNonLines = kept_;
        // A goal of the largest field has 16 million cells and a few
        // characters.
        std::array<int, 256> cellOf;
        cellOf.fill(-1);
        puzzle.picture.resize(goal_.size());
        for (std::size_t i = 0; i < goal_.size(); ++i) {
            int& cell = cellOf[static_cast<unsigned char>(goal_[i])];
            if (cell < 0)
                cell = colours_.cellColour(goal_[i], goalLine_);
            puzzle.picture[i] = static_cast<std::uint8_t>(cell);
        }
        std::string().swap(goal_);
        puzzle.columns = std::move(columns_);
        puzzle.rows = std::move(rows_);
        puzzle.notes = colours_.notes();
        puzzle.coloursMerged = colours_.merged();
        finishPuzzle(puzzle, fileName_, columnOrigins_, rowOrigins_);
        return puzzle;
    }

    std::string fileName_;
    std::vector<SourceLine> lines_;
    std::size_t next_ = 0;
    long lastLine_ = 1;
    std::optional<long> width_, height_;
    std::vector<ClueLine> rows_, columns_;
    LineOrigins rowOrigins_, columnOrigins_;
    bool rowsSeen_ = false, columnsSeen_ = false;
    NonColours colours_;
    std::string goal_; // the goal's characters, read once the colours are known
    long goalLine_ = 0;
    std::vector<std::string> kept_;
    PuzzleInfo info_;
};

} // namespace

std::vector<ExchangePuzzle> readNonPack(const std::string& text, const std::string& fileName) {
    return NonParser(text, fileName).parse();
}

ExchangePuzzle readNon(const std::string& text, const std::string& fileName) {
    return firstOfSet(readNonPack(text, fileName), fileName);
}

} // namespace vek2
