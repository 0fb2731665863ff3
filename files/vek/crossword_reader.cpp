#include "crossword_reader.h"

#include "formatted.h"
#include "translate.h"

#include "field_limits.h"
#include "file_error.h"
#include "file_limits.h"
#include "file_numbers.h"
#include "input_file.h"
#include "markup_scanner.h"

#include <expat.h>
#include <iconv.h>

#include <algorithm>
#include <cstring>
#include <unordered_set>

namespace vek2 {

namespace {

// Names beyond these limits would only grow expat's tables of names; the
// format uses a dozen short ones.
constexpr std::size_t kMaxNameBytes = 256;
constexpr std::size_t kMaxDistinctNames = 1000;
// The first piece holds the root's start tag in any file the program writes;
// the rest is parsed in pieces that double, since expat scans an unfinished
// token again at every piece it is given (a token then costs at most twice
// its length), so that a stop is seen between them.
constexpr std::size_t kFirstPiece = 64 * 1024;
constexpr std::size_t kSecondPiece = 4 * 1024 * 1024;
bool isXmlSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// The whole UTF-8 character starting at text[0], for a message.
std::string characterAt(const char* text, std::size_t available) {
    const auto lead = static_cast<unsigned char>(text[0]);
    const std::size_t length = lead < 0xc0 ? 1 : lead < 0xe0 ? 2 : lead < 0xf0 ? 3 : 4;
    return std::string(text, std::min(length, available));
}

// Encodings other than the ones expat knows, one byte per character, through
// the C library's conversions.
int XMLCALL singleByteEncoding(void*, const XML_Char* name, XML_Encoding* info) {
    const iconv_t conversion = iconv_open("UTF-32LE", name);
    if (conversion == reinterpret_cast<iconv_t>(-1))
        return XML_STATUS_ERROR;
    for (int byte = 0; byte < 256; ++byte) {
        char in = static_cast<char>(byte);
        unsigned char out[8] = {};
        char* inAt = &in;
        char* outAt = reinterpret_cast<char*>(out);
        std::size_t inLeft = 1, outLeft = sizeof out;
        const std::size_t n = iconv(conversion, &inAt, &inLeft, &outAt, &outLeft);
        const bool one = n != static_cast<std::size_t>(-1) && inLeft == 0 && outLeft == 4;
        info->map[byte] =
            one ? static_cast<int>(out[0] | out[1] << 8 | out[2] << 16 | out[3] << 24) : -1;
        iconv(conversion, nullptr, nullptr, nullptr, nullptr); // back to the initial state
    }
    iconv_close(conversion);
    info->data = nullptr;
    info->convert = nullptr;
    info->release = nullptr;
    return XML_STATUS_OK;
}

// What a node of text (or a CDATA section) is, by where it stands.
enum class TextRole {
    Ignored,
    Pixels,    // the root's first child
    LineEntry, // a child of the lines section: a line with every attribute at its default
};

class FormatReader {
public:
    FormatReader(const std::string& shownPath, std::uint64_t fileBytes)
        : shown_(shownPath), fileBytes_(fileBytes), parser_(XML_ParserCreate(nullptr)) {
        if (!parser_)
            throw FileError(formatted(tr("Не хватает памяти, чтобы прочитать файл %s."),
                                      quoted(shown_).c_str()),
                            "out-of-memory");
        XML_SetUserData(parser_, this);
        XML_SetElementHandler(parser_, onStart, onEnd);
        XML_SetCharacterDataHandler(parser_, onText);
        XML_SetCdataSectionHandler(parser_, onCdataStart, onCdataEnd);
        // Comments and processing instructions arrive here unbuffered; they
        // only end a node of text.
        XML_SetDefaultHandler(parser_, onOther);
        // The format needs no document type declarations: one with
        // declarations of its own (entities, default attributes) is refused
        // before any of them is read, so no text is ever expanded and no
        // external file is ever read; an external one is never fetched.
        XML_SetStartDoctypeDeclHandler(parser_, onDoctype);
        XML_SetUnknownEncodingHandler(parser_, singleByteEncoding, nullptr);
    }
    ~FormatReader() { XML_ParserFree(parser_); }
    FormatReader(const FormatReader&) = delete;
    FormatReader& operator=(const FormatReader&) = delete;

    // Room for the next piece, to be parsed by parse().
    char* buffer(std::size_t size) {
        if (size == 0)
            return nullptr;
        void* room = XML_GetBuffer(parser_, static_cast<int>(size));
        if (!room)
            throw FileError(formatted(tr("Не хватает памяти, чтобы прочитать файл %s."),
                                      quoted(shown_).c_str()),
                            "out-of-memory");
        return static_cast<char*>(room);
    }

    void parse(std::size_t size, bool last) {
        const XML_Status status = size == 0
                                      ? XML_Parse(parser_, nullptr, 0, last)
                                      : XML_ParseBuffer(parser_, static_cast<int>(size), last);
        if (status == XML_STATUS_OK)
            return;
        if (!error_.empty())
            throw FileError(error_);
        throw FileError(formatted(
            tr("Файл %s не является файлом кроссворда: это не правильный XML (строка %s, знак "
               "%s)."),
            quoted(shown_).c_str(), std::to_string(XML_GetCurrentLineNumber(parser_)).c_str(),
            std::to_string(XML_GetCurrentColumnNumber(parser_) + 1).c_str()));
    }

    // The marks are given once the lines are built from the whole picture.
    // poll: as Crossword::updateLines's.
    Crossword take(const std::function<void()>& poll) {
        Crossword crossword;
        crossword.setPicture(width_, height_, std::move(cells_));
        crossword.setInfo(std::move(info_));
        crossword.updateLines(poll);
        for (bool isRow : {false, true}) {
            std::vector<LineMarks>& marks = isRow ? rowMarks_ : columnMarks_;
            for (std::size_t i = 0; i < marks.size(); ++i)
                if (!marks[i].empty())
                    crossword.setLineMarks(isRow, i, std::move(marks[i]));
        }
        return crossword;
    }

    // What the reading repaired, one sentence each.
    std::vector<std::string> repairs() const {
        std::vector<std::string> said;
        const std::size_t cells = cells_.size();
        if (nextPixel_ < cells)
            said.push_back(formatted(tr("Рисунок в файле короче поля: клеток без значения %s из "
                                        "%s, они оставлены белыми."),
                                     std::to_string(cells - nextPixel_).c_str(),
                                     std::to_string(cells).c_str()));
        if (pixelsBeyond_ > 0)
            said.push_back(formatted(tr("Рисунок в файле длиннее поля: лишние знаки (%s) "
                                        "пропущены."),
                                     std::to_string(pixelsBeyond_).c_str()));
        if (linesSections_ > 1)
            said.push_back(formatted(tr("Разделов <lines> в файле %s вместо одного: прочитано "
                                        "%s, пропущено %s."),
                                     std::to_string(linesSections_).c_str(),
                                     std::to_string(linesSectionsRead_).c_str(),
                                     std::to_string(linesSections_ - linesSectionsRead_).c_str()));
        if (linesOutside_ > 0)
            said.push_back(formatted(tr("Записи о линиях вне поля пропущены: %s (первая — %s "
                                        "с номером %s)."),
                                     std::to_string(linesOutside_).c_str(),
                                     firstOutsideIsRow_ ? tr("строка") : tr("столбец"),
                                     std::to_string(firstOutside_).c_str()));
        return said;
    }

private:
    static FormatReader& self(void* data) { return *static_cast<FormatReader*>(data); }

    static void XMLCALL onStart(void* data, const XML_Char* name, const XML_Char** attributes) {
        self(data).startElement(name, attributes);
    }
    static void XMLCALL onEnd(void* data, const XML_Char*) { self(data).endElement(); }
    static void XMLCALL onText(void* data, const XML_Char* text, int length) {
        self(data).text(text, static_cast<std::size_t>(length));
    }
    static void XMLCALL onCdataStart(void* data) { self(data).cdataStart(); }
    static void XMLCALL onCdataEnd(void* data) { self(data).endText(); }
    static void XMLCALL onOther(void* data, const XML_Char* text, int length) {
        self(data).other(std::string_view(text, static_cast<std::size_t>(length)));
    }
    static void XMLCALL onDoctype(void* data, const XML_Char*, const XML_Char*, const XML_Char*,
                                  int hasInternalSubset) {
        FormatReader& reader = self(data);
        if (hasInternalSubset)
            reader.fail(formatted(tr("Файл %s не является файлом кроссворда: в нём есть объявления "
                                     "DTD (сущности XML, атрибуты по умолчанию), а этот формат их "
                                     "не использует."),
                                  quoted(reader.shown_).c_str()));
    }

    bool failed() const { return !error_.empty(); }

    void fail(const std::string& message) {
        if (failed())
            return;
        error_ = message;
        XML_StopParser(parser_, XML_FALSE);
    }

    bool knownName(const char* name) {
        const std::size_t length = std::strlen(name);
        if (length <= kMaxNameBytes && names_.count(std::string(name, length)))
            return true;
        if (length > kMaxNameBytes || names_.size() >= kMaxDistinctNames) {
            fail(formatted(
                tr("Файл %s не является файлом кроссворда: в нём слишком много разных или "
                   "слишком длинных имён элементов и атрибутов."),
                quoted(shown_).c_str()));
            return false;
        }
        names_.emplace(name, length);
        return true;
    }

    // Text is looked at only where it can be a node the format reads: in the
    // root and in the lines section.
    bool textCounts() const { return depth_ == 1 || (linesDepth_ > 0 && depth_ == linesDepth_); }

    void startElement(const char* name, const char** attributes) {
        if (failed())
            return;
        endText();
        if (++depth_ > kMaxElementDepth) {
            fail(formatted(tr("Файл %s не является файлом кроссворда: элементы вложены глубже %d "
                              "уровней."),
                           quoted(shown_).c_str(), static_cast<int>(kMaxElementDepth)));
            return;
        }
        pixelsPaused_ = false;
        if (!knownName(name))
            return;
        for (const char** a = attributes; *a; a += 2)
            if (!knownName(a[0]))
                return;
        if (depth_ == 1) {
            // Every file the program ever wrote has this root; any other
            // document (a web page with the same attributes) is no crossword.
            if (std::strcmp(name, "vek") != 0) {
                fail(formatted(tr("Файл %s не является файлом кроссворда: его корневой элемент "
                                  "<%s>, а не <vek>."),
                               quoted(shown_).c_str(), shownValue(name).c_str()));
                return;
            }
            readRoot(attributes);
        } else if (depth_ == 2) {
            // The root's second child is the lines section. An element as the
            // first child means there is no pixel text, and a field without
            // cells writes its lines section there, so it is read as well.
            const int index = rootChildren_++;
            const bool lines = std::strcmp(name, "lines") == 0;
            linesSections_ += lines ? 1 : 0;
            if (index <= 1) {
                linesDepth_ = 2;
                linesSectionsRead_ += lines ? 1 : 0;
            }
        } else if (linesDepth_ > 0 && depth_ == linesDepth_ + 1) {
            applyLine(attributes);
        }
    }

    void endElement() {
        if (failed())
            return;
        endText();
        if (depth_ == linesDepth_)
            linesDepth_ = 0;
        --depth_;
    }

    void readRoot(const char** attributes) {
        const char* texts[2] = {nullptr, nullptr};
        PuzzleInfo info;
        const std::pair<const char*, std::string*> infoAttributes[] = {
            {"name", &info.title},          {"author", &info.author},
            {"copyright", &info.copyright}, {"description", &info.description},
            {"source", &info.source},       {"id", &info.id}};
        for (const char** a = attributes; *a; a += 2) {
            if (std::strcmp(a[0], "sizex") == 0)
                texts[0] = a[1];
            else if (std::strcmp(a[0], "sizey") == 0)
                texts[1] = a[1];
            for (const auto& [name, text] : infoAttributes)
                if (std::strcmp(a[0], name) == 0)
                    *text = a[1];
        }
        const char* names[2] = {"sizex", "sizey"};
        int sides[2] = {0, 0};
        for (int i = 0; i < 2; ++i) {
            if (!texts[i]) {
                fail(formatted(tr("Файл %s повреждён: не указан размер поля (%s)."),
                               quoted(shown_).c_str(), names[i]));
                return;
            }
            const std::optional<int> side = fieldSide(texts[i]);
            if (!side) {
                fail(formatted(tr("Файл %s повреждён: размер поля %s=\"%s\" должен быть целым "
                                  "десятичным числом от 0 до %d."),
                               quoted(shown_).c_str(), names[i], shownValue(texts[i]).c_str(),
                               static_cast<int>(kMaxFieldSide)));
                return;
            }
            sides[i] = *side;
        }
        if (!fieldSizeAllowed(sides[0], sides[1])) {
            fail(formatted(tr("Файл %s: %s"), quoted(shown_).c_str(),
                           fieldTooLargeMessage(sides[0], sides[1]).c_str()));
            return;
        }
        const std::int64_t limit = maxCrosswordFileBytes(sides[0], sides[1]);
        if (fileBytes_ > static_cast<std::uint64_t>(limit)) {
            fail(
                formatted(tr("Файл %s слишком велик для поля %d x %d: %s байт, а такому полю нужно "
                             "не более %s."),
                          quoted(shown_).c_str(), sides[0], sides[1],
                          std::to_string(fileBytes_).c_str(), std::to_string(limit).c_str()));
            return;
        }
        width_ = sides[0];
        height_ = sides[1];
        cells_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), 0);
        columnMarks_.assign(static_cast<std::size_t>(width_), LineMarks{});
        rowMarks_.assign(static_cast<std::size_t>(height_), LineMarks{});
        info_ = std::move(info);
    }

    static const char* attribute(const char** attributes, const char* name, const char* absent) {
        for (const char** a = attributes; *a; a += 2)
            if (std::strcmp(a[0], name) == 0)
                return a[1];
        return absent;
    }

    // One child of the lines section. A line named twice collects both lists
    // of hidden numbers; a list stops at the number of blocks the line could
    // hold, so that no list outgrows its line.
    void applyLine(const char** attributes) {
        const int number = low16(wholeNumber(attribute(attributes, "number", "0")).value_or(0));
        const bool isRow = std::strcmp(attribute(attributes, "isrow", "0"), "1") == 0;
        const bool mixed = std::strcmp(attribute(attributes, "mixed", "0"), "1") == 0;
        std::vector<LineMarks>& lines = isRow ? rowMarks_ : columnMarks_;
        if (number >= static_cast<int>(lines.size())) {
            if (linesOutside_++ == 0) {
                firstOutside_ = number;
                firstOutsideIsRow_ = isRow;
            }
            return;
        }
        LineMarks& line = lines[static_cast<std::size_t>(number)];
        line.mixed = mixed;
        const std::string_view hidden = attribute(attributes, "asterisk", "");
        const std::size_t room = static_cast<std::size_t>(std::max(isRow ? width_ : height_, 0));
        std::size_t pieceStart = 0;
        while (pieceStart <= hidden.size() && line.asterisk.size() < room) {
            std::size_t pieceEnd = hidden.find('-', pieceStart);
            if (pieceEnd == std::string_view::npos)
                pieceEnd = hidden.size();
            if (const auto value = wholeNumber(hidden.substr(pieceStart, pieceEnd - pieceStart)))
                line.asterisk.push_back(low16(*value));
            pieceStart = pieceEnd + 1;
        }
    }

    void cdataStart() {
        if (failed())
            return;
        endText();
        if (textCounts())
            beginNode();
    }

    // A node of text begins: it is a node of the format's tree.
    void beginNode() {
        textOpen_ = true;
        textIsNode_ = true;
        if (depth_ == 1 && pixelsPaused_) {
            // The pixel text goes on after a comment inside it.
            textRole_ = TextRole::Pixels;
        } else if (depth_ == 1) {
            const int index = rootChildren_++;
            textRole_ = index == 0 ? TextRole::Pixels : TextRole::Ignored;
        } else {
            textRole_ = TextRole::LineEntry;
            const char* none[] = {nullptr};
            applyLine(none);
        }
    }

    void text(const char* s, std::size_t length) {
        if (failed() || !textCounts() || length == 0)
            return;
        if (!textOpen_) {
            textOpen_ = true;
            textIsNode_ = false;
            heldSpace_ = 0;
        }
        if (!textIsNode_) {
            // White space alone never makes a node; the first character of it
            // is held back until more text shows that this is a node after all.
            std::size_t i = 0;
            while (i < length && isXmlSpace(s[i]))
                ++i;
            if (i == length) {
                if (heldSpace_ == 0)
                    heldSpace_ = s[0];
                return;
            }
            beginNode();
            if (heldSpace_ != 0)
                nodeText(&heldSpace_, 1);
        }
        nodeText(s, length);
    }

    void nodeText(const char* s, std::size_t length) {
        if (textRole_ != TextRole::Pixels)
            return;
        std::vector<std::uint8_t>& cells = cells_;
        // Characters beyond the field are not read; the white space that
        // ends the text before the lines section does not count as more.
        const std::size_t count = std::min(length, cells.size() - nextPixel_);
        for (std::size_t i = count; i < length; ++i)
            pixelsBeyond_ += isXmlSpace(s[i]) ? 0 : 1;
        for (std::size_t i = 0; i < count; ++i) {
            const unsigned value = static_cast<unsigned char>(s[i]) - static_cast<unsigned>('0');
            if (value > 8) {
                fail(formatted(tr("Файл %s повреждён: недопустимый знак «%s» в рисунке (допустимы "
                                  "только цифры от 0 до 8)."),
                               quoted(shown_).c_str(),
                               harmless(characterAt(s + i, length - i)).c_str()));
                return;
            }
            cells[nextPixel_++] = static_cast<std::uint8_t>(value);
        }
    }

    void endText() {
        textOpen_ = false;
        textIsNode_ = false;
        heldSpace_ = 0;
        textRole_ = TextRole::Ignored;
    }

    void other(std::string_view markup) {
        if (failed())
            return;
        // Comments and processing instructions are no nodes the format reads,
        // but they end a node of text.
        if (markup.rfind("<!--", 0) == 0 || markup.rfind("<?", 0) == 0) {
            // Only inside the pixel text is a comment no end: a note written
            // into a long picture by hand leaves the rest of it in place.
            if (textRole_ == TextRole::Pixels)
                pixelsPaused_ = true;
            endText();
        }
    }

    std::string shown_;
    std::uint64_t fileBytes_;
    XML_Parser parser_;
    std::string error_;
    std::unordered_set<std::string> names_;
    int depth_ = 0;
    int rootChildren_ = 0; // nodes of the root met so far
    int linesDepth_ = 0;   // depth of the open lines section, 0 outside it
    bool textOpen_ = false;
    bool textIsNode_ = false;
    char heldSpace_ = 0;
    bool pixelsPaused_ = false; // a comment or instruction interrupts the pixel text
    TextRole textRole_ = TextRole::Ignored;
    std::size_t nextPixel_ = 0;
    // What was repaired.
    std::uint64_t pixelsBeyond_ = 0;
    int linesSections_ = 0;
    int linesSectionsRead_ = 0;
    long long linesOutside_ = 0;
    int firstOutside_ = 0;
    bool firstOutsideIsRow_ = false;
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> cells_;
    std::vector<LineMarks> columnMarks_; // as the lines section gives them
    std::vector<LineMarks> rowMarks_;
    PuzzleInfo info_;
};

} // namespace

ReadCrossword readCrosswordFile(ByteSource& source, const std::string& shownPath,
                                const std::function<bool()>& stop) {
    const std::uint64_t total = source.size();
    checkFileSize(total, static_cast<std::uint64_t>(maxCrosswordFileBytes()), shownPath);
    FormatReader reader(shownPath, total);
    MarkupScanner scanner;
    const auto parsePiece = [&](std::size_t size, bool last) {
        char* piece = reader.buffer(size);
        const std::size_t got = source.read(piece, size);
        if (const auto refusal = scanner.scan(piece, got))
            throw FileError(formatted(tr("Файл %s не является файлом кроссворда: %s."),
                                      quoted(shownPath).c_str(), refusal->c_str()));
        reader.parse(got, last || got < size);
        return got == size;
    };
    // Files that take no time to read are always read whole.
    const auto stopNow = [&] {
        if (stop && total > kSecondPiece && stop())
            throw ReadingStopped(formatted(tr("Файл %s не дочитан: чтение остановлено."),
                                           quoted(shownPath).c_str()));
    };
    std::uint64_t done = std::min<std::uint64_t>(total, kFirstPiece);
    bool more = parsePiece(static_cast<std::size_t>(done), done == total) && done < total;
    for (std::uint64_t piece = kSecondPiece; more; piece *= 2) {
        stopNow();
        const auto size = static_cast<std::size_t>(std::min(piece, total - done));
        more = parsePiece(size, done + size == total) && done + size < total;
        done += size;
    }
    // Building the clue lines of the largest fields takes a while.
    stopNow();
    ReadCrossword read;
    read.repairs = reader.repairs();
    read.crossword = reader.take(stopNow);
    return read;
}

Crossword readCrossword(ByteSource& source, const std::string& shownPath) {
    return readCrosswordFile(source, shownPath).crossword;
}

Crossword readCrossword(std::string_view text, const std::string& shownPath) {
    TextSource source(text);
    return readCrossword(source, shownPath);
}

ReadCrossword readCrosswordFile(std::string_view text, const std::string& shownPath) {
    TextSource source(text);
    return readCrosswordFile(source, shownPath);
}

} // namespace vek2
