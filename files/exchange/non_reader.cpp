#include "formatted.h"
#include "non_format.h"
#include "palette_names.h"
#include "parse_error.h"
#include "puzzle_checks.h"
#include "text_lines.h"
#include "translate.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <optional>
#include <set>

namespace vek2 {

namespace {

struct SourceLine {
    std::string text; // trimmed
    long number;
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

std::vector<std::string> tokens(const std::string& text, const char* separators) {
    std::vector<std::string> result;
    std::string current;
    for (char ch : text) {
        if (std::string(separators).find(ch) != std::string::npos) {
            if (!current.empty())
                result.push_back(std::move(current));
            current.clear();
        } else {
            current += ch;
        }
    }
    if (!current.empty())
        result.push_back(std::move(current));
    return result;
}

std::string unquoted(const std::string& value) {
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
        return value.substr(1, value.size() - 2);
    return value;
}

// The named references of HTML that texts of puzzles use.
const std::pair<const char*, char32_t> kEntities[] = {
    {"amp", '&'},       {"lt", '<'},       {"gt", '>'},       {"quot", '"'},     {"apos", '\''},
    {"nbsp", 0xa0},     {"copy", 0xa9},    {"reg", 0xae},     {"trade", 0x2122}, {"deg", 0xb0},
    {"middot", 0xb7},   {"laquo", 0xab},   {"raquo", 0xbb},   {"ndash", 0x2013}, {"mdash", 0x2014},
    {"hellip", 0x2026}, {"lsquo", 0x2018}, {"rsquo", 0x2019}, {"ldquo", 0x201c}, {"rdquo", 0x201d},
    {"eacute", 0xe9},   {"egrave", 0xe8},  {"aacute", 0xe1},  {"agrave", 0xe0},  {"uuml", 0xfc},
    {"ouml", 0xf6},     {"auml", 0xe4},    {"szlig", 0xdf},   {"ccedil", 0xe7},  {"ntilde", 0xf1},
    {"iacute", 0xed},   {"oacute", 0xf3},  {"uacute", 0xfa},  {"scaron", 0x161}, {"Scaron", 0x160},
    {"euro", 0x20ac},
};

void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xc0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3f));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xe0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3f));
        out += static_cast<char>(0x80 | (c & 0x3f));
    } else {
        out += static_cast<char>(0xf0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3f));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3f));
        out += static_cast<char>(0x80 | (c & 0x3f));
    }
}

// The character of a reference without its "&" and ";" ("copy", "#169",
// "#xA9"); none for one HTML does not define.
std::optional<char32_t> entityValue(const std::string& name) {
    if (name.size() > 1 && name[0] == '#') {
        const bool hex = name[1] == 'x' || name[1] == 'X';
        const std::string digits = name.substr(hex ? 2 : 1);
        if (digits.empty() || digits.size() > 8 ||
            digits.find_first_not_of(hex ? "0123456789abcdefABCDEF" : "0123456789") !=
                std::string::npos)
            return std::nullopt;
        const unsigned long value = std::stoul(digits, nullptr, hex ? 16 : 10);
        if (value == 0 || value > 0x10ffff || (value >= 0xd800 && value <= 0xdfff))
            return std::nullopt;
        return static_cast<char32_t>(value);
    }
    for (const auto& [entity, value] : kEntities)
        if (name == entity)
            return value;
    return std::nullopt;
}

// The keywords of one puzzle, each given once.
const std::set<std::string> kPuzzleKeywords = {"title",  "by",   "copyright", "catalogue", "width",
                                               "height", "rows", "columns",   "goal"};

struct NonColour {
    Rgb rgb;
    std::string name;
};

class NonParser {
public:
    NonParser(const std::string& text, std::string fileName) : fileName_(std::move(fileName)) {
        long number = 0;
        for (const TextLine& each : textLines(text)) {
            number = each.number;
            std::string line = trimmed(std::string(each.text));
            if (!line.empty() && line[0] != '#')
                lines_.push_back(SourceLine{std::move(line), number});
        }
        lastLine_ = std::max(number, 1L);
    }

    std::vector<ExchangePuzzle> parse() {
        std::vector<ExchangePuzzle> puzzles;
        std::set<std::string> seen;
        for (next_ = 0; next_ < lines_.size();) {
            const SourceLine& line = lines_[next_++];
            std::size_t split = 0;
            while (split < line.text.size() && !isSpace(line.text[split]))
                ++split;
            const std::string keyword = lowered(line.text.substr(0, split));
            const std::string value = trimmed(line.text, split);
            // In a pack of puzzles a keyword given again after the clues of
            // one puzzle starts the next.
            if (rowsSeen_ && columnsSeen_ && kPuzzleKeywords.count(keyword) &&
                !seen.insert(keyword).second) {
                puzzles.push_back(finish());
                reset();
                seen = {keyword};
            } else {
                seen.insert(keyword);
            }
            if ((keyword == "width" || keyword == "height") &&
                (rowsSeen_ || columnsSeen_ || !goal_.empty()))
                // The clues and the picture read so far were of the size
                // given before.
                throw parseError(fileName_, line.number,
                                 tr("размер поля задан после чисел или рисунка-ответа"));
            if (keyword == "width")
                width_ = sizeValue(value, line.number);
            else if (keyword == "height")
                height_ = sizeValue(value, line.number);
            else if (keyword == "rows")
                readClues(line, true, rowsSeen_, rows_, rowOrigins_);
            else if (keyword == "columns")
                readClues(line, false, columnsSeen_, columns_, columnOrigins_);
            else if (keyword == "goal")
                readGoal(value, line.number);
            else if (keyword == "color" || keyword == "colour")
                readColour(value, line.number);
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
        puzzles.push_back(finish());
        return puzzles;
    }

private:
    // A quoted text of the file with its HTML references decoded.
    std::string text(const std::string& value, long at) const {
        const std::string raw = unquoted(value);
        std::string out;
        for (std::size_t i = 0; i < raw.size(); ++i) {
            const std::size_t end = raw[i] == '&' ? raw.find(';', i) : std::string::npos;
            // An "&" that starts no reference stays as it is.
            if (end == std::string::npos || end - i > 10 || end == i + 1 ||
                raw.find_first_of(" &", i + 1) < end) {
                out += raw[i];
                continue;
            }
            const std::string name = raw.substr(i + 1, end - i - 1);
            const std::optional<char32_t> character = entityValue(name);
            if (!character)
                throw parseError(
                    fileName_, at,
                    formatted(tr("ссылка HTML «&%s;» не определена"), shownValue(name).c_str()));
            appendUtf8(out, *character);
            i = end;
        }
        return out;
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
        for (long i = 0; i < count; ++i) {
            if (next_ >= lines_.size())
                throw parseError(fileName_, lastLine_,
                                 formatted(tr("в разделе %s %ld строк чисел вместо %ld"),
                                           shownValue(keyword.text).c_str(), i, count));
            const SourceLine& line = lines_[next_];
            if (!isDigit(line.text[0]))
                throw parseError(fileName_, line.number,
                                 formatted(tr("в разделе %s %ld строк чисел вместо %ld"),
                                           shownValue(keyword.text).c_str(), i, count));
            ++next_;
            origins.colourIds.emplace_back();
            lines.push_back(clueLine(line, origins.colourIds.back(), length));
            origins.fileLines.push_back(line.number);
        }
    }

    // length: cells of the line; more blocks than cells cannot fit, and are
    // refused before a hostile file fills the memory with them.
    ClueLine clueLine(const SourceLine& line, std::vector<int>& ids, long length) {
        ClueLine clue;
        for (const std::string& token : tokens(line.text, ", \t")) {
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
            const std::uint8_t colour = colourOf(ch, line.number);
            if (value == 0)
                continue;
            clue.blocks.push_back(ClueBlock{static_cast<int>(value), 0, colour});
            ids.push_back(ch ? ch : order_.empty() ? 0 : order_.front());
        }
        return clue;
    }

    // The palette index of a colour character; 0 (none) is the first colour.
    std::uint8_t colourOf(char ch, long at) {
        if (order_.empty()) {
            if (ch != 0)
                throw parseError(
                    fileName_, at,
                    formatted(tr("неизвестный цвет «%s»"), shownCharacter(ch).c_str()));
            return 1;
        }
        const char key = ch ? ch : order_.front();
        const auto found = colours_.find(key);
        if (found == colours_.end())
            throw parseError(fileName_, at,
                             formatted(tr("неизвестный цвет «%s»"), shownCharacter(ch).c_str()));
        return mapper_.map(found->second.name, found->second.rgb);
    }

    void readColour(const std::string& value, long at) {
        std::optional<Rgb> rgb;
        char ch = 0;
        std::string name;
        for (const std::string& token : tokens(value, " \t")) {
            Rgb parsed;
            if (!rgb && (token[0] == '#' || token.size() == 6) && parseHexColour(token, parsed))
                rgb = parsed;
            else if (!ch && token.size() == 1 && !isDigit(token[0]) && token[0] != ',' &&
                     token[0] != '"')
                ch = token[0];
            else
                name += (name.empty() ? "" : " ") + unquoted(token);
        }
        if (!rgb || !ch)
            throw parseError(
                fileName_, at,
                tr("цвет задаётся знаком и значением RGB, например «color r #cc0000 red»"));
        if (colours_.count(ch))
            throw parseError(fileName_, at,
                             formatted(tr("цвет «%s» задан дважды"), shownCharacter(ch).c_str()));
        if (rowsSeen_ || columnsSeen_)
            throw parseError(fileName_, at, tr("цвета должны быть заданы до чисел"));
        colours_[ch] = NonColour{*rgb, name.empty() ? std::string(1, ch) : name};
        order_.push_back(ch);
    }

    void readGoal(const std::string& value, long at) {
        if (!width_ || !height_)
            throw parseError(fileName_, at, tr("до рисунка-ответа должен быть задан размер поля"));
        checkFieldSize(*width_, *height_, fileName_, at);
        goal_.clear();
        // A quoted goal may go on over the following lines.
        std::string text = value;
        bool open = !text.empty() && text[0] == '"' && (text.size() == 1 || text.back() != '"');
        while (open && next_ < lines_.size()) {
            text += lines_[next_++].text;
            open = text.back() != '"';
        }
        const std::size_t cells = static_cast<std::size_t>(*width_ * *height_);
        for (char ch : text) {
            if (ch == '"' || isSpace(ch))
                continue;
            if (goal_.size() >= cells)
                throw parseError(fileName_, at,
                                 formatted(tr("в рисунке-ответе больше %zu клеток"), cells));
            goal_.push_back(goalValue(ch, at));
        }
        if (goal_.size() != cells)
            throw parseError(
                fileName_, at,
                formatted(tr("в рисунке-ответе %zu клеток вместо %zu"), goal_.size(), cells));
    }

    std::uint8_t goalValue(char ch, long at) {
        if (ch == '0' || ch == '.')
            return 0;
        if (order_.empty() && ch == '1')
            return 1;
        if (!order_.empty() && colours_.count(ch))
            return colourOf(ch, at);
        throw parseError(
            fileName_, at,
            formatted(tr("неизвестный знак «%s» в рисунке-ответе"), shownCharacter(ch).c_str()));
    }

    void reset() {
        width_.reset();
        height_.reset();
        rows_.clear();
        columns_.clear();
        rowOrigins_ = LineOrigins{};
        columnOrigins_ = LineOrigins{};
        rowsSeen_ = columnsSeen_ = false;
        colours_.clear();
        order_.clear();
        mapper_ = ColourMapper{};
        goal_.clear();
        info_ = PuzzleInfo{};
        kept_.clear();
    }

    ExchangePuzzle finish() {
        if (!rowsSeen_ || !columnsSeen_ || !width_ || !height_)
            throw parseError(
                fileName_, lastLine_,
                tr("это не кроссворд в формате .non (нужны width, height, rows и columns)"));
        checkFieldSize(*width_, *height_, fileName_, lastLine_);
        ExchangePuzzle puzzle;
        puzzle.width = static_cast<int>(*width_);
        puzzle.height = static_cast<int>(*height_);
        puzzle.info = info_;
        puzzle.keptNonLines = kept_;
        puzzle.columns = std::move(columns_);
        puzzle.rows = std::move(rows_);
        puzzle.picture = std::move(goal_);
        puzzle.notes = mapper_.notes();
        puzzle.coloursMerged = mapper_.merged();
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
    std::map<char, NonColour> colours_;
    std::string order_; // colour characters in the order declared
    ColourMapper mapper_;
    std::vector<std::uint8_t> goal_;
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
