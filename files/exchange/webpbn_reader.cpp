/*
 * Turns webpbn XML text into ExchangePuzzle values through expat's streaming callbacks. Start tags
 * extend a path of open elements and switch on a text buffer; end tags take that buffer and store
 * it as a colour, a count, a picture or an info field. Colour names used by counts and pictures
 * are looked up only when the puzzle's closing tag arrives, so colours may be declared after the
 * clues that use them. Errors met inside callbacks are stored, and parse() throws them once expat
 * has returned. Each puzzle starts from reset state, while the finished puzzles gather until the
 * document ends.
 */
#include "crossword.h"
#include "field_limits.h"
#include "formatted.h"
#include "palette_names.h"
#include "parse_error.h"
#include "puzzle_checks.h"
#include "translate.h"
#include "webpbn_format.h"

#include <expat.h>

#include <cstring>
#include <limits>
#include <map>
#include <memory>
#include <optional>

namespace vek2 {

namespace {

struct FileColour {
    Rgb rgb;
    char ch = 0; // 0: none declared
};

// Kept small: a hostile file may hold millions of them.
struct Count {
    std::int32_t value;
    std::int32_t colour; // index into the names of count colours; -1: the default colour
    // Where the count's start tag stands, for messages about its colour.
    long line;
};

struct RawLine {
    std::vector<Count> counts;
    long line;
};

// The image text is kept raw, line breaks included, because readImage counts them from the line of
// the <image> tag to place its errors.
struct Solution {
    std::string image;
    long line = 0;
};

// A fixed set of four characters, so the answer depends neither on the locale nor on the sign of
// char, as std::isspace would.
bool isSpace(char ch) {
    return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\r';
}

// Text of nothing but white space gives an empty string: the first loop runs to the end and the
// second then has nothing to do. "  12\n" has from = 2 and to = 4, which leaves "12".
std::string trimmed(const std::string& text) {
    std::size_t from = 0, to = text.size();
    while (from < to && isSpace(text[from]))
        ++from;
    while (to > from && isSpace(text[to - 1]))
        --to;
    return text.substr(from, to - from);
}

// The parser's callbacks cannot throw through expat: they stop it and keep
// the first error for the caller.
class WebpbnParser {
public:
    WebpbnParser(std::string fileName) : fileName_(std::move(fileName)) { resetPuzzle(); }

    // Serves one document per object: the puzzle count and the list of results are not cleared
    // here.
    std::vector<ExchangePuzzle> parse(const std::string& text) {
        // The smart pointer frees the parser on the throwing paths too; parser_ is only a borrowed
        // copy for the callbacks. Naming UTF-8 here overrides the encoding the document declares.
        std::unique_ptr<XML_ParserStruct, decltype(&XML_ParserFree)> parser(
            XML_ParserCreate("UTF-8"), XML_ParserFree);
        if (!parser)
            throw FileError(formatted(tr("Не хватает памяти, чтобы прочитать файл %s."),
                                      quoted(fileName_).c_str()));
        parser_ = parser.get();
        XML_SetUserData(parser_, this);
        XML_SetElementHandler(parser_, onStart, onEnd);
        XML_SetCharacterDataHandler(parser_, onText);
        XML_SetEntityDeclHandler(parser_, onEntityDecl);
        XML_SetParamEntityParsing(parser_, XML_PARAM_ENTITY_PARSING_NEVER);
        // The whole text goes in as one final piece. The cast to int cannot overflow because
        // readWebpbnSet refuses longer texts.
        const bool ok = XML_Parse(parser_, text.data(), static_cast<int>(text.size()), XML_TRUE) ==
                        XML_STATUS_OK;
        // Must be tested before ok: stopping the parser also makes XML_Parse fail, and its own
        // message would then only say that parsing was aborted.
        if (error_)
            throw *error_;
        if (!ok)
            throw parseError(
                fileName_, static_cast<long>(XML_GetCurrentLineNumber(parser_)),
                formatted(tr("ошибка XML (%s)"), XML_ErrorString(XML_GetErrorCode(parser_))));
        parser_ = nullptr;
        // Well-formed XML without any puzzle element gets here; the name of the root element is
        // not checked.
        if (puzzles_ == 0)
            throw parseError(fileName_, 1,
                             tr("это не кроссворд в формате webpbn (нет элемента puzzle)"));
        return std::move(puzzles_read_);
    }

private:
    // Expat calls plain functions, so these static members turn the user data pointer back into
    // the object.
    static void onStart(void* self, const XML_Char* name, const XML_Char** attributes) {
        static_cast<WebpbnParser*>(self)->start(name, attributes);
    }
    static void onEnd(void* self, const XML_Char* name) {
        static_cast<WebpbnParser*>(self)->end(name);
    }
    // Expat may deliver the text of one element in several pieces, hence the appending. Text
    // outside the elements of interest is dropped at once.
    static void onText(void* self, const XML_Char* text, int length) {
        auto* parser = static_cast<WebpbnParser*>(self);
        if (parser->collecting_)
            parser->text_.append(text, static_cast<std::size_t>(length));
    }
    static void onEntityDecl(void* self, const XML_Char*, int, const XML_Char*, int,
                             const XML_Char*, const XML_Char*, const XML_Char*, const XML_Char*) {
        static_cast<WebpbnParser*>(self)->fail(tr("объявления сущностей (ENTITY) не допускаются"));
    }

    // Asks expat for the position of the event being handled, so it is meaningful only while a
    // callback runs.
    long line() const { return static_cast<long>(XML_GetCurrentLineNumber(parser_)); }

    // Callers must return after this, since it does not throw. Expat may still deliver a pending
    // call, such as the end of an empty element, so only the first error is kept: a <color/>
    // without a name would otherwise be reported again for its missing RGB value.
    void fail(const std::string& what) {
        if (!error_)
            error_ = parseError(fileName_, line(), what);
        XML_StopParser(parser_, XML_FALSE);
    }

    // Expat passes names and values alternating, closed by a null pointer. A null result means the
    // attribute is absent, which differs from an empty value.
    static const char* attribute(const XML_Char** attributes, const char* name) {
        for (const XML_Char** a = attributes; *a; a += 2)
            if (std::strcmp(a[0], name) == 0)
                return a[1];
        return nullptr;
    }

    // The current element is on top of the path both in start(), which pushes first, and in end(),
    // which pops last. With puzzleset, puzzle, color open, the parent is "puzzle". The static
    // empty string gives the root element something to refer to.
    const std::string& parent() const {
        static const std::string none;
        return path_.size() >= 2 ? path_[path_.size() - 2] : none;
    }

    void start(const char* nameText, const XML_Char** attributes) {
        const std::string name = nameText;
        // Comes before every return below, because end() pops one name for each element whatever
        // was done with it.
        path_.push_back(name);
        if (name == "puzzle") {
            if (inPuzzle_)
                return;
            ++puzzles_;
            resetPuzzle();
            inPuzzle_ = true;
            puzzleLine_ = line();
            // A puzzle without a type counts as a grid.
            if (const char* type = attribute(attributes, "type"); type && std::strcmp(type, "grid"))
                return fail(formatted(
                    tr("кроссворды вида «%s» не поддерживаются, только прямоугольные (grid)"),
                    shownValue(type).c_str()));
            // Only the names are stored here, as their declarations come later. finish() checks
            // that the background exists; the default colour is looked up only when a count uses
            // it.
            if (const char* d = attribute(attributes, "defaultcolor"))
                defaultColour_ = d;
            if (const char* b = attribute(attributes, "backgroundcolor"))
                background_ = b;
            return;
        }
        if (!inPuzzle_)
            return;
        if (name == "color" && parent() == "puzzle") {
            const char* colourName = attribute(attributes, "name");
            if (!colourName)
                return fail(tr("у цвета нет имени (name)"));
            colourName_ = colourName;
            // Cleared so that a colour without a char does not inherit the one declared before it.
            colourChar_ = 0;
            if (const char* ch = attribute(attributes, "char")) {
                // The length is in bytes, so a letter that takes two bytes in UTF-8 is refused;
                // readImage reads one byte per cell. The bar is excluded because it bounds the
                // rows of a picture.
                if (std::strlen(ch) != 1 || isSpace(*ch) || std::strchr("|[]", *ch) ||
                    static_cast<unsigned char>(*ch) > 126)
                    return fail(
                        formatted(tr("недопустимый знак цвета «%s»"), shownValue(ch).c_str()));
                colourChar_ = *ch;
            }
            collect();
        } else if (name == "clues" && parent() == "puzzle") {
            const char* type = attribute(attributes, "type");
            if (!type || (std::strcmp(type, "columns") && std::strcmp(type, "rows")))
                return fail(tr("у чисел (clues) должен быть тип columns или rows"));
            // From here to the end of the clues element, lines and counts go to the list this
            // points to.
            clues_ = std::strcmp(type, "rows") == 0 ? &rows_ : &columns_;
            // A second set of the same type is refused, as its lines would otherwise be appended
            // to the first and make the field larger.
            if (clues_ == &rows_ ? rowsSeen_ : columnsSeen_)
                return fail(formatted(tr("числа %s заданы дважды"), type));
            (clues_ == &rows_ ? rowsSeen_ : columnsSeen_) = true;
        } else if (name == "line" && parent() == "clues" && clues_) {
            // No field has more lines, nor a line more blocks, than its
            // longest side: stop before a hostile file fills the memory.
            if (static_cast<long long>(clues_->size()) >= kMaxFieldSide)
                return fail(tr("слишком много линий чисел"));
            // A line without counts stays in the list with no blocks, because the number of lines
            // gives the width or the height.
            clues_->push_back(RawLine{{}, line()});
        } else if (name == "count" && parent() == "line" && clues_ && !clues_->empty()) {
            if (static_cast<long long>(clues_->back().counts.size()) >= kMaxFieldSide)
                return fail(tr("слишком много чисел в линии"));
            const char* colour = attribute(attributes, "color");
            countColour_ = -1;
            if (colour) {
                // Equal names share one index. For red, blue, red the indexes are 0, 1, 0: the
                // third emplace finds the entry and adds no name, so each index stays the position
                // of its name in countColourNames_.
                const auto known = countColourIds_.emplace(colour, countColourNames_.size());
                if (known.second)
                    countColourNames_.push_back(colour);
                countColour_ = static_cast<std::int32_t>(known.first->second);
            }
            // Remembered now because the end tag, where the count is stored, may stand on a later
            // line.
            countLine_ = line();
            collect();
        } else if (name == "solution" && parent() == "puzzle") {
            const char* type = attribute(attributes, "type");
            // A solution without a type is the goal.
            solutionType_ = type ? type : "goal";
        } else if (name == "image" && parent() == "solution") {
            imageLine_ = line();
            collect();
        } else if (infoField(name) && parent() == "puzzle") {
            collect();
        }
    }

    // Where the text of an element the puzzle says about itself goes.
    std::string* infoField(const std::string& name) {
        if (name == "title")
            return &info_.title;
        if (name == "author")
            return &info_.author;
        if (name == "copyright")
            return &info_.copyright;
        if (name == "description")
            return &info_.description;
        if (name == "source")
            return &info_.source;
        if (name == "id")
            return &info_.id;
        return nullptr;
    }

    // Black and white exist without being declared, with the characters X and "."; a declaration
    // of the same name replaces the entry, character included.
    void resetPuzzle() {
        colours_.clear();
        colours_["black"] = FileColour{Rgb{0, 0, 0}, 'X'};
        colours_["white"] = FileColour{Rgb{255, 255, 255}, '.'};
        defaultColour_ = "black";
        background_ = "white";
        columns_.clear();
        rows_.clear();
        clues_ = nullptr;
        columnsSeen_ = rowsSeen_ = false;
        countColourIds_.clear();
        countColourNames_.clear();
        goal_.reset();
        other_.reset();
        info_ = PuzzleInfo{};
    }

    void collect() {
        collecting_ = true;
        text_.clear();
    }

    void end(const char* nameText) {
        const std::string name = nameText;
        const std::string text = std::move(text_);
        // A moved-from string has no guaranteed content, so it is emptied explicitly.
        text_.clear();
        collecting_ = false;
        if (name == "puzzle" && inPuzzle_ && parent() != "puzzle") {
            inPuzzle_ = false;
            // finish() reports by throwing, and this is still inside an expat callback, so the
            // exception is turned into the stored error here.
            try {
                puzzles_read_.push_back(finish());
            } catch (const FileError& e) {
                if (!error_)
                    error_ = e;
                XML_StopParser(parser_, XML_FALSE);
            }
        } else if (inPuzzle_) {
            if (name == "color" && parent() == "puzzle")
                endColour(text);
            else if (name == "count" && parent() == "line" && clues_ && !clues_->empty())
                endCount(text);
            else if (name == "clues")
                clues_ = nullptr;
            else if (name == "image" && parent() == "solution")
                endImage(text);
            else if (std::string* field = infoField(name); field && parent() == "puzzle")
                *field = trimmed(text);
        }
        // Last, since parent() is needed by the tests above.
        path_.pop_back();
    }

    void endColour(const std::string& text) {
        Rgb rgb;
        if (!parseHexColour(trimmed(text), rgb))
            return fail(formatted(tr("цвет «%s» задан не шестнадцатеричными RGB: «%s»"),
                                  shownValue(colourName_).c_str(),
                                  shownValue(trimmed(text)).c_str()));
        // Assignment lets the last declaration of a name win, also over the predeclared black and
        // white.
        colours_[colourName_] = FileColour{rgb, colourChar_};
    }

    void endCount(const std::string& text) {
        const std::string digits = trimmed(text);
        // Nine digits reach at most 999999999, which fits even a 32-bit long, so std::stol cannot
        // throw for range. The digit test also rules out signs and inner spaces.
        if (digits.empty() || digits.size() > 9 ||
            digits.find_first_not_of("0123456789") != std::string::npos)
            return fail(formatted(tr("ожидалось число, а не «%s»"), shownValue(digits).c_str()));
        const long value = std::stol(digits);
        if (value > 65535)
            return fail(formatted(tr("число %s слишком велико"), shownValue(digits).c_str()));
        // A count of 0 adds no block, so a line holding just 0 equals a line without counts.
        if (value > 0)
            clues_->back().counts.push_back(
                Count{static_cast<std::int32_t>(value), countColour_, countLine_});
    }

    void endImage(const std::string& text) {
        // The goal is the picture; a solution of another kind is taken only
        // when no goal is given. Saved partial work is not a picture.
        if (solutionType_ == "saved")
            return;
        // The first picture of its kind wins. A goal is stored if there is none yet; another kind
        // needs both places empty. finish() prefers goal_, so a goal coming after another kind
        // still takes precedence.
        if (solutionType_ == "goal" ? !goal_ : !goal_ && !other_)
            (solutionType_ == "goal" ? goal_ : other_) = Solution{text, imageLine_};
    }

    std::uint8_t paletteIndex(const std::string& name, ColourMapper& mapper, long at) {
        const auto found = colours_.find(name);
        if (found == colours_.end())
            throw parseError(fileName_, at,
                             formatted(tr("неизвестный цвет «%s»"), shownValue(name).c_str()));
        return mapper.map(name, found->second.rgb);
    }

    ExchangePuzzle finish() {
        const std::optional<Solution>& solution = goal_ ? goal_ : other_;
        const bool cluesGiven = columnsSeen_ || rowsSeen_;
        // Clues must come as a pair, or not at all when there is a picture. One set alone is an
        // error even with a picture.
        if ((!columnsSeen_ || !rowsSeen_) && (cluesGiven || !solution))
            throw parseError(fileName_, puzzleLine_,
                             tr("у кроссворда нет чисел столбцов или строк (clues)"));
        ExchangePuzzle puzzle;
        puzzle.info = info_;
        if (cluesGiven) {
            puzzle.width = static_cast<int>(columns_.size());
            puzzle.height = static_cast<int>(rows_.size());
        } else {
            // A picture alone: its clues are the ones it makes.
            imageSize(*solution, puzzle.width, puzzle.height);
        }
        // Precedes readImage, which allocates width times height cells.
        checkFieldSize(puzzle.width, puzzle.height, fileName_, puzzleLine_);
        if (colours_.find(background_) == colours_.end())
            throw parseError(
                fileName_, puzzleLine_,
                formatted(tr("неизвестный цвет фона «%s»"), shownValue(background_).c_str()));

        ColourMapper mapper;
        // Numbers the file's colour names by first use: red, blue, red become 0, 1, 0. These ids
        // are separate from palette indexes, so two names that end up with one index can still be
        // told apart.
        std::map<std::string, int> ids;
        LineOrigins columnOrigins, rowOrigins;
        const auto convert = [&](const std::vector<RawLine>& raw, std::vector<ClueLine>& lines,
                                 LineOrigins& origins) {
            for (const RawLine& r : raw) {
                ClueLine line;
                // The origins grow in step with the clues: one entry for each line and, inside it,
                // one id for each block.
                origins.colourIds.emplace_back();
                for (const Count& c : r.counts) {
                    const std::string& name =
                        c.colour < 0 ? defaultColour_
                                     : countColourNames_[static_cast<std::size_t>(c.colour)];
                    // The background stands for empty cells, so a block of it would have no
                    // meaning.
                    if (name == background_)
                        throw parseError(
                            fileName_, c.line,
                            formatted(tr("число цвета фона «%s»"), shownValue(name).c_str()));
                    line.blocks.push_back(ClueBlock{static_cast<int>(c.value), 0,
                                                    paletteIndex(name, mapper, c.line)});
                    origins.colourIds.back().push_back(
                        ids.emplace(name, static_cast<int>(ids.size())).first->second);
                }
                lines.push_back(std::move(line));
                origins.fileLines.push_back(r.line);
            }
        };
        convert(columns_, puzzle.columns, columnOrigins);
        convert(rows_, puzzle.rows, rowOrigins);

        // The picture is read even when clues are given, and must then match the size they set.
        if (solution)
            readImage(*solution, puzzle, mapper);
        puzzle.coloursMerged = mapper.merged();
        for (std::string& note : mapper.notes())
            puzzle.notes.push_back(std::move(note));
        // Needs puzzle.picture filled, so it follows readImage; the conversions above ran over
        // empty lists in this case.
        if (!cluesGiven)
            cluesOfPicture(puzzle, columnOrigins, rowOrigins, solution->line);
        finishPuzzle(puzzle, fileName_, columnOrigins, rowOrigins);
        return puzzle;
    }

    // The number of rows of the image and the cells of its first row; the
    // reading of the image checks the rest.
    void imageSize(const Solution& s, int& width, int& height) {
        // Each bar toggles between inside and outside a row. "|XX.|", a line break and "|..X|"
        // give first = 3 and rows = 2. An unclosed last row is not counted.
        long rows = 0, first = -1, cells = 0;
        bool inRow = false;
        for (char ch : s.image) {
            if (ch == '|') {
                if (inRow) {
                    ++rows;
                    if (first < 0)
                        first = cells;
                }
                inRow = !inRow;
                cells = 0;
            } else if (inRow) {
                ++cells;
            }
        }
        // An empty first row, "||", is refused here as well, since it would make the width 0.
        if (rows < 1 || first < 1)
            throw parseError(fileName_, s.line, tr("в рисунке-ответе нет ни одной клетки"));
        // Checked while the numbers are still long, before they are narrowed to int.
        if (!fieldSizeAllowed(first, rows))
            throw parseError(fileName_, s.line, fieldTooLargeMessage(first, rows));
        width = static_cast<int>(first);
        height = static_cast<int>(rows);
    }

    // Lines of the picture's own clues, as if the file had given them.
    static void cluesOfPicture(ExchangePuzzle& puzzle, LineOrigins& columns, LineOrigins& rows,
                               long line) {
        const Crossword crossword = crosswordOf(puzzle);
        // The file gave no lines of its own, so every line points at the image, and palette
        // indexes serve as colour ids.
        const auto take = [line](const std::vector<ClueLine>& from, std::vector<ClueLine>& to,
                                 LineOrigins& origins) {
            to = from;
            origins = LineOrigins{};
            for (const ClueLine& l : from) {
                origins.fileLines.push_back(line);
                origins.colourIds.emplace_back();
                for (const ClueBlock& b : l.blocks)
                    origins.colourIds.back().push_back(b.colour);
            }
        };
        take(crossword.columns(), puzzle.columns, columns);
        take(crossword.rows(), puzzle.rows, rows);
    }

    // Rows of colour characters, each between two "|"; white space between
    // rows is free.
    void readImage(const Solution& s, ExchangePuzzle& puzzle, ColourMapper& mapper) {
        std::map<char, std::string> byChar;
        // Inverts the colour table. It is built only for a picture, so a character shared by two
        // colours does no harm to a puzzle of clues alone.
        for (const auto& [name, colour] : colours_)
            if (colour.ch && !byChar.emplace(colour.ch, name).second)
                throw parseError(fileName_, s.line,
                                 formatted(tr("знак «%s» означает два цвета"),
                                           shownCharacter(colour.ch).c_str()));
        const std::size_t width = static_cast<std::size_t>(puzzle.width);
        puzzle.picture.assign(width * static_cast<std::size_t>(puzzle.height), 0);
        long at = s.line;
        std::size_t row = 0, column = 0;
        bool inRow = false;
        for (char ch : s.image) {
            // Breaks inside a row are counted too, but such a break is then looked up as a cell
            // and refused, because no colour can have white space as its character.
            if (ch == '\n')
                ++at;
            if (!inRow) {
                if (ch == '|') {
                    // Refusing the extra row as it opens keeps the cell index below within the
                    // picture.
                    if (row >= static_cast<std::size_t>(puzzle.height))
                        throw parseError(
                            fileName_, at,
                            formatted(tr("в рисунке-ответе больше строк, чем %d"), puzzle.height));
                    inRow = true;
                    column = 0;
                } else if (!isSpace(ch)) {
                    throw parseError(fileName_, at,
                                     tr("строка рисунка-ответа должна начинаться с «|»"));
                }
                continue;
            }
            if (ch == '|') {
                // Catches rows that are too short; longer ones fail at the first surplus cell.
                if (column != width)
                    throw parseError(fileName_, at,
                                     formatted(tr("в строке рисунка-ответа %zu клеток вместо %zu"),
                                               column, width));
                inRow = false;
                ++row;
                continue;
            }
            const auto found = byChar.find(ch);
            if (found == byChar.end())
                throw parseError(fileName_, at,
                                 formatted(tr("неизвестный знак «%s» в рисунке-ответе"),
                                           shownCharacter(ch).c_str()));
            if (column >= width)
                throw parseError(fileName_, at,
                                 formatted(tr("в строке рисунка-ответа больше %zu клеток"), width));
            // Cells lie row by row: with width 5, row 2 and column 3 is cell 13. Background cells
            // are 0 and do not go through the mapper.
            puzzle.picture[row * width + column] =
                found->second == background_ ? 0 : paletteIndex(found->second, mapper, at);
            ++column;
        }
        // Reports a last row left open as well as missing rows.
        if (inRow || row != static_cast<std::size_t>(puzzle.height))
            throw parseError(
                fileName_, at,
                formatted(tr("в рисунке-ответе %zu строк вместо %d"), row, puzzle.height));
    }

    std::string fileName_;
    XML_Parser parser_ = nullptr;
    std::optional<FileError> error_;
    std::vector<std::string> path_;
    int puzzles_ = 0;
    bool inPuzzle_ = false;
    long puzzleLine_ = 1;
    std::map<std::string, FileColour> colours_;
    std::string defaultColour_ = "black";
    std::string background_ = "white";
    std::string colourName_;
    char colourChar_ = 0;
    std::vector<RawLine> columns_, rows_;
    // Points to columns_ or rows_ of this same object, so the object must stay in place while
    // parsing; null outside a clues element.
    std::vector<RawLine>* clues_ = nullptr;
    bool columnsSeen_ = false, rowsSeen_ = false;
    std::int32_t countColour_ = -1;
    // Gives the position of a name in countColourNames_; the two are filled and cleared together.
    std::map<std::string, std::size_t> countColourIds_;
    std::vector<std::string> countColourNames_;
    long countLine_ = 0;
    std::string solutionType_;
    long imageLine_ = 0;
    std::optional<Solution> goal_, other_;
    PuzzleInfo info_;
    std::vector<ExchangePuzzle> puzzles_read_;
    bool collecting_ = false;
    std::string text_;
};

} // namespace

std::vector<ExchangePuzzle> readWebpbnSet(const std::string& text, const std::string& fileName) {
    // Files are refused far below this by their size before they are read.
    if (text.size() > static_cast<std::size_t>(std::numeric_limits<int>::max()))
        throw FileError(
            formatted(tr("Не хватает памяти, чтобы прочитать файл %s."), quoted(fileName).c_str()));
    return WebpbnParser(fileName).parse(text);
}

// The whole set is parsed first, so an error in a later puzzle also fails the reading of the
// first.
ExchangePuzzle readWebpbn(const std::string& text, const std::string& fileName) {
    return firstOfSet(readWebpbnSet(text, fileName), fileName);
}

} // namespace vek2
