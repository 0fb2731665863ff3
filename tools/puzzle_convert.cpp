/*
 * Converts one puzzle file to another format or draws it for print, as the command line asks.
 * parseArguments turns the arguments into a request or settles the status itself; convert then
 * chooses the road by the two extensions. Whatever the input, readInput brings it to one
 * ExchangePuzzle, and from there the result is drawn as pages, written as an exchange file or
 * saved as .vek. Refusals come back as a status with a message on err, while failures in reading
 * and writing arrive as exceptions, which runConvert turns into messages and kConvertFailed.
 */
#include "puzzle_convert.h"
#include "formatted.h"
#include "translate.h"

#include "vek2_version.h"

#include "consistency_error.h"
#include "crossword.h"
#include "crossword_file.h"
#include "exchange_error.h"
#include "exchange_file.h"
#include "file_io.h"
#include "output_error.h"
#include "page_export.h"

#include <wx/string.h>

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <optional>

namespace vek2 {

namespace {

// N_ only marks the text for translation; tr looks it up when it is printed, so the language set
// by then is the one that counts.
const char* const kUsage =
    N_("Использование: vek2-convert [--answer] [--cell-size N] [--title] ВХОД ВЫХОД\n"
       "Переводит кроссворд из одного формата в другой (.vek, .xml в формате webpbn, .non)\n"
       "или рисует его для печати (.svg, .pdf, .png); форматы выбираются по расширениям.\n"
       "  --answer       добавить ответ: в PDF второй страницей, в SVG и PNG вместо пустого поля\n"
       "  --cell-size N  сторона клетки: в миллиметрах для SVG и PDF (по умолчанию 5),\n"
       "                 в точках для PNG (по умолчанию 24)\n"
       "  --title        заголовок над сеткой: название кроссворда или имя файла\n"
       "  --help         эта справка\n"
       "  --version      версия программы\n"
       "Код выхода: 0 — готово; 1 — во входном файле только числа, а для выхода нужен рисунок;\n"
       "2 — входной файл не прочитан, выходной не записан или параметры неверны.\n");

const char kName[] = "vek2-convert: ";

struct Request {
    bool answer = false;
    bool title = false;
    // Without a value the format's own default applies; writePages then passes on 0.
    std::optional<double> cellSize;
    std::string input, output;
};

// Page is for output only: convert refuses it as an input.
enum class Kind { Vek, Exchange, Page };

std::string lowerExtension(const std::string& path) {
    std::string extension = std::filesystem::path(path).extension().string();
    // The cast matters: tolower is undefined for the negative values that a char of a non-ASCII
    // name can have.
    for (char& ch : extension)
        ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return extension;
}

std::optional<Kind> kindOf(const std::string& path) {
    if (lowerExtension(path) == ".vek")
        return Kind::Vek;
    if (exchangeFormatOf(path))
        return Kind::Exchange;
    if (pageFormatOf(path))
        return Kind::Page;
    return std::nullopt;
}

// Returns the status so that a caller can report and leave in one statement.
ConvertStatus usageError(std::ostream& err, const std::string& message) {
    err << kName << message << '\n' << tr(kUsage);
    return kConvertFailed;
}

// What was read: the picture and clues, and for a .vek file the crossword
// itself, which keeps the mixed and hidden numbers of its lines.
struct Input {
    ExchangePuzzle puzzle;
    // Empty for the other formats; convert then builds a crossword from the puzzle.
    std::optional<Crossword> crossword;
};

// A file name may hold any bytes; titles must be UTF-8. Bytes that do not
// form UTF-8 become "?".
std::string validUtf8(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        // The top bits of the first byte give the length of the character: 0xD0 >> 5 is 6, so two
        // bytes. A byte that cannot start a character, such as 0x80 or 0xFF, gives 0 and counts as
        // broken.
        const std::size_t length = byte < 0x80           ? 1
                                   : (byte >> 5) == 0x6  ? 2
                                   : (byte >> 4) == 0xe  ? 3
                                   : (byte >> 3) == 0x1e ? 4
                                                         : 0;
        // A character cut off by the end of the text is broken too; checking the length first also
        // keeps the loop below within the text.
        bool valid = length > 0 && i + length <= text.size();
        for (std::size_t k = 1; valid && k < length; ++k)
            valid = (static_cast<unsigned char>(text[i + k]) & 0xc0) == 0x80;
        if (valid) {
            out.append(text, i, length);
            i += length;
        } else {
            // Only one byte is skipped, so a good character after a broken one survives: D0
            // followed by "a" gives "?a".
            out += '?';
            ++i;
        }
    }
    return out;
}

Input readInput(const std::string& path, std::ostream& err) {
    Input input;
    // The file name without its extension serves as the title where the file brings none.
    const std::string name = validUtf8(std::filesystem::path(path).stem().string());
    if (lowerExtension(path) == ".vek") {
        Crossword crossword;
        Load(crossword, wxString::FromUTF8(path));
        // The puzzle must be taken from the crossword before the move below empties it.
        input.puzzle = exchangePuzzleOf(crossword, name);
        input.crossword = std::move(crossword);
        return input;
    }
    input.puzzle = readExchangeFile(path);
    if (input.puzzle.info.title.empty())
        input.puzzle.info.title = name;
    // Notes are only passed on to the user; the conversion goes ahead.
    for (const std::string& note : input.puzzle.notes)
        err << kName << note << '\n';
    return input;
}

// Tells the user what an exchange file cannot hold. It stops nothing, and each warning comes at
// most once, however many lines it concerns.
void warnLosses(const ExchangePuzzle& puzzle, const std::string& output, std::ostream& err) {
    const auto mixed = [](const ClueLine& l) { return l.mixed; };
    const auto hidden = [](const ClueLine& l) { return !l.asterisk.empty(); };
    const auto any = [&](auto test) {
        return std::any_of(puzzle.columns.begin(), puzzle.columns.end(), test) ||
               std::any_of(puzzle.rows.begin(), puzzle.rows.end(), test);
    };
    if (any(mixed))
        err << kName
            << formatted(tr("в файле «%s» числа всех линий идут по порядку: формат не хранит "
                            "линии с числами вразброс.\n"),
                         output.c_str());
    if (any(hidden))
        err << kName
            << formatted(tr("в файле «%s» скрытые числа («*») записаны открыто: формат их не "
                            "хранит.\n"),
                         output.c_str());
}

// No request means there is nothing left to convert, and status says why: kConvertDone after the
// help or the version, kConvertFailed after an error. The caller returns that status as it is.
std::optional<Request> parseArguments(const std::vector<std::string>& args, std::ostream& out,
                                      std::ostream& err, ConvertStatus& status) {
    Request request;
    std::vector<std::string> files;
    bool onlyFiles = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // A lone "-" and an empty argument count as file names, and so does everything after "--",
        // which lets a name begin with a dash.
        if (onlyFiles || arg.empty() || arg[0] != '-' || arg == "-") {
            files.push_back(arg);
        } else if (arg == "--") {
            onlyFiles = true;
        } else if (arg == "--help" || arg == "-h") {
            out << tr(kUsage);
            status = kConvertDone;
            return std::nullopt;
        } else if (arg == "--version") {
            out << "vek2-convert " VEK2_VERSION "\n";
            status = kConvertDone;
            return std::nullopt;
        } else if (arg == "--answer") {
            request.answer = true;
        } else if (arg == "--title") {
            request.title = true;
        } else if (arg == "--cell-size" || arg.rfind("--cell-size=", 0) == 0) {
            std::string value;
            if (arg == "--cell-size") {
                if (i + 1 >= args.size()) {
                    status = usageError(err, tr("после --cell-size нужен размер клетки"));
                    return std::nullopt;
                }
                // Moves on to the next argument as well, so that the value is not taken for a
                // file.
                value = args[++i];
            } else {
                value = arg.substr(std::string("--cell-size=").size());
            }
            double size = 0;
            // from_chars ignores the locale, so the decimal separator is a point in every
            // language. It stops at the first character that does not fit: "5mm" gives 5 but
            // leaves "mm", and the check of ptr refuses it.
            const auto result = std::from_chars(value.data(), value.data() + value.size(), size);
            // Written as !(size > 0) so that "nan" is refused along with 0 and negative numbers.
            // "inf" gets through here and meets the upper limit in writePages.
            if (value.empty() || result.ec != std::errc() ||
                result.ptr != value.data() + value.size() || !(size > 0)) {
                status = usageError(
                    err, formatted(tr("размер клетки должен быть положительным числом, а не «%s»"),
                                   value.c_str()));
                return std::nullopt;
            }
            request.cellSize = size;
        } else {
            status = usageError(err, formatted(tr("неизвестный параметр %s"), arg.c_str()));
            return std::nullopt;
        }
    }
    if (files.size() != 2) {
        status = usageError(err, tr("нужны два файла: входной и выходной"));
        return std::nullopt;
    }
    request.input = files[0];
    request.output = files[1];
    return request;
}

// All refusals come before the drawing, so a wrong size or a missing answer leaves the output file
// untouched.
ConvertStatus writePages(const Request& request, const ExchangePuzzle& puzzle, std::ostream& err) {
    // convert calls this only for an output of kind Page, so there is a format to take.
    const PageFormat format = *pageFormatOf(request.output);
    if (request.cellSize) {
        const double size = *request.cellSize;
        // The range is tested first, so the cast to int only sees values that fit. For PNG the
        // cast finds fractions: 24.5 becomes 24, differs and is refused.
        if (size < minCellSize(format) || size > maxCellSize(format) ||
            (format == PageFormat::Png && size != static_cast<int>(size)))
            return usageError(
                err, formatted(format == PageFormat::Png
                                   ? tr("размер клетки для %s — целое число точек от %d до %d")
                                   : tr("размер клетки для %s — число миллиметров от %d до %d"),
                               lowerExtension(request.output).c_str(),
                               static_cast<int>(minCellSize(format)),
                               static_cast<int>(maxCellSize(format))));
    }
    if (request.answer && !puzzle.hasPicture()) {
        err << kName
            << formatted(
                   tr("в файле «%s» только числа, без рисунка-ответа: ответ не нарисовать.\n"),
                   request.input.c_str());
        return kConvertNoPicture;
    }
    PuzzleSheet sheet;
    sheet.width = puzzle.width;
    sheet.height = puzzle.height;
    // The sheet only points into the puzzle, which must therefore live until exportPages is done.
    sheet.columns = &puzzle.columns;
    sheet.rows = &puzzle.rows;
    // A puzzle of clues only has no cells to point to; its empty field can still be drawn.
    sheet.cells = puzzle.hasPicture() ? &puzzle.picture : nullptr;

    std::vector<PagePart> parts;
    // With --answer a PDF gets two parts, the puzzle and then the answer, while SVG and PNG get
    // the answer alone. Without it each format gets just the puzzle.
    if (format == PageFormat::Pdf || !request.answer)
        parts.push_back(PagePart::Puzzle);
    if (request.answer)
        parts.push_back(PagePart::Answer);
    ExportOptions options;
    options.cellSize = request.cellSize.value_or(0);
    if (request.title)
        options.title = puzzle.info.title;
    // The pages are complete before the writing begins, so an error while drawing does not touch
    // an existing file.
    writeFileAtomically(request.output, exportPages(sheet, format, parts, options));
    return kConvertDone;
}

// Extensions and options are checked before the input is read, so a mistake in them is reported
// without loading anything.
ConvertStatus convert(const Request& request, std::ostream& err) {
    const std::optional<Kind> outputKind = kindOf(request.output);
    if (!outputKind)
        return usageError(err, formatted(tr("неизвестное расширение выходного файла «%s»"),
                                         request.output.c_str()));
    // These options only affect drawing; for the other outputs they are refused rather than
    // silently ignored.
    if (*outputKind != Kind::Page && (request.answer || request.cellSize || request.title))
        return usageError(
            err, tr("--answer, --cell-size и --title относятся только к .svg, .pdf и .png"));
    if (!kindOf(request.input) || *kindOf(request.input) == Kind::Page)
        return usageError(
            err, formatted(tr("неизвестное расширение входного файла «%s»: ожидается .vek, .xml "
                              "или .non"),
                           request.input.c_str()));

    Input input = readInput(request.input, err);
    const ExchangePuzzle& puzzle = input.puzzle;
    // Only pages and exchange files are refused here; a field without cells may still go on to the
    // .vek output.
    if ((puzzle.width == 0 || puzzle.height == 0) && *outputKind != Kind::Vek) {
        err << kName
            << formatted(tr("в файле «%s» поле без клеток: переводить нечего.\n"),
                         request.input.c_str());
        return kConvertFailed;
    }
    switch (*outputKind) {
    case Kind::Page:
        return writePages(request, puzzle, err);
    case Kind::Exchange:
        warnLosses(puzzle, request.output, err);
        writeExchangeFile(puzzle, request.output);
        return kConvertDone;
    case Kind::Vek:
        // Leaves the switch for the .vek output, which has a condition of its own below.
        break;
    }
    // An exchange file can be written from clues alone, but .vek output needs the picture.
    if (!puzzle.hasPicture()) {
        err << kName
            << formatted(tr("в файле «%s» только числа, без рисунка-ответа: кроссворд нужно "
                            "сначала решить.\n"),
                         request.input.c_str());
        return kConvertNoPicture;
    }
    // From .vek to .vek the loaded crossword itself is saved, so its mixed and hidden numbers
    // survive, and no loss has to be reported. Other inputs get a new crossword made from the
    // puzzle.
    Crossword crossword = input.crossword ? std::move(*input.crossword) : crosswordOf(puzzle);
    Save(crossword, wxString::FromUTF8(request.output));
    return kConvertDone;
}

} // namespace

ConvertStatus runConvert(const std::vector<std::string>& args, std::ostream& out,
                         std::ostream& err) {
    ConvertStatus status = kConvertFailed;
    const std::optional<Request> request = parseArguments(args, out, err, status);
    if (!request)
        return status;
    // The request is parsed outside the try block, so the handler for lack of memory can still
    // name the input file.
    try {
        return convert(*request, err);
    } catch (const CrosswordFileError& e) {
        err << kName << e.what() << '\n';
    } catch (const ExchangeError& e) {
        err << kName << e.what() << '\n';
    } catch (const OutputError& e) {
        err << kName << e.what() << '\n';
    } catch (const ConsistencyError& e) {
        err << kName << e.what() << '\n';
    } catch (const std::bad_alloc&) {
        err << kName
            << formatted(tr("недостаточно памяти для файла «%s».\n"), request->input.c_str());
    }
    // Reached only after one of the handlers, since convert returns its own status.
    return kConvertFailed;
}

} // namespace vek2
