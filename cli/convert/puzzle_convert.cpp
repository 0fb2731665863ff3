/*
 * Parses the command line into a Request and converts one puzzle, or builds a book, in the format
 * the output asks for. Control runs from runConvert() through parseArguments() to convert(), which
 * checks how the options fit together, loads the input and calls the writer for the output's kind.
 * The loaded puzzle is changed in place on the way: solving fills in its picture and --publishable
 * alters it, so both come before writing. Converted bytes leave through put(), diagnostics go to
 * err, and failures in the work travel as exceptions that runConvert() turns into exit statuses.
 */
#include "puzzle_convert.h"
#include "formatted.h"
#include "grading.h"
#include "translate.h"

#include "vek2_version.h"

#include "book_of_files.h"
#include "clue_picture.h"
#include "command_arguments.h"
#include "consistency_error.h"
#include "crossword.h"
#include "crossword_files.h"
#include "file_error.h"
#include "file_format.h"
#include "image_input.h"
#include "import_field_size.h"
#include "input_file.h"
#include "output_error.h"
#include "page_export.h"
#include "pdf_document.h"
#include "publishable_step.h"
#include "puzzle_book.h"
#include "puzzle_file.h"
#include "solving_path.h"
#include "web_page.h"

#include <algorithm>
#include <charconv>
#include <functional>
#include <limits>
#include <optional>

namespace vek2 {

namespace {

const char* const kUsage =
    N_("Использование: vek2-convert [ПАРАМЕТР]... ВХОД ВЫХОД\n"
       "       vek2-convert --publishable [--size ШxВ] [--grade N] [--max-changes N] ВХОД ВЫХОД\n"
       "       vek2-convert --book ВЫХОД.pdf [--answer] [--title ТЕКСТ] [ПАРАМЕТР]... ВХОД...\n"
       "Переводит кроссворд из одного формата в другой (.vek, .xml в формате webpbn, .non,\n"
       ".cwd; .g только для записи), рисует его для печати (.svg, .pdf, .png) или делает\n"
       "из него страницу, на которой его разгадывают в браузере (.html); форматы\n"
       "выбираются по расширениям. Кроссворд, в котором только числа, решается полным\n"
       "перебором, когда нужен рисунок. Рисунок .png переводится в кроссворд, как в окне\n"
       "импорта.\n"
       "  --answer        добавить ответ: в PDF после кроссворда, в SVG и PNG вместо пустого\n"
       "                  поля; в книге — ответы в конце\n"
       "  --cell-size N   сторона клетки: в миллиметрах для SVG и PDF (по умолчанию 5, на\n"
       "                  бумаге — наибольшая), в точках для PNG (по умолчанию 24)\n"
       "  --title         заголовок над сеткой: название кроссворда или имя файла\n"
       "  --paper БУМАГА  a4, letter, a3 или none (страница по размеру кроссворда) для PDF;\n"
       "                  по умолчанию из PAPERSIZE или /etc/papersize, иначе по языку\n"
       "  --margin ММ     поля страницы на бумаге в миллиметрах (по умолчанию 15)\n"
       "  --index N       взять кроссворд номер N (с 1) из набора в файле .xml или .non\n"
       "  --any           если числа допускают несколько картинок, взять одну из них\n"
       "  --clues-only    записать .xml или .non без рисунка-ответа, только числа\n"
       "  --book ВЫХОД    собрать книгу PDF из всех кроссвордов входных файлов: оглавление,\n"
       "                  кроссворды по порядку, с --answer ответы в конце; --title ТЕКСТ —\n"
       "                  название книги; книга .html — одна страница со всеми кроссвордами\n"
       "  --print-grade   напечатать под сеткой оценку сложности (как vek2-check --grade)\n"
       "  --order ПОРЯДОК порядок кроссвордов книги: files (как во входных файлах, по\n"
       "                  умолчанию) или grade (от лёгких к трудным по оценке сложности)\n"
       "  --size ШxВ      размер поля из рисунка .png в клетках (по умолчанию 55x55)\n"
       "  --variant ВИД   two-tone (по умолчанию), three-tone или colour: какой из трёх\n"
       "                  вариантов окна импорта взять из рисунка\n"
       "  --publishable   изменить как можно меньше и как можно незаметнее клеток, чтобы\n"
       "                  кроссворд решался одной логикой по линиям и только одной картинкой\n"
       "  --max-changes N с --publishable: изменить не больше N клеток\n"
       "  --grade N       с --publishable: сложность не выше N (1 — лёгкий … 5 — только\n"
       "                  перебором)\n"
       "  --steps         нарисовать решение по шагам: страницу кадров .pdf, .svg или .png,\n"
       "                  в каждом кадре новые клетки отмечены красным\n"
       "  --frames N      с --steps: не больше N кадров (по умолчанию 24)\n"
       "  --animate       с --steps: анимированный рисунок .svg вместо страницы кадров\n"
       "  --from ФОРМАТ   формат входа, когда расширение его не называет: vek, xml, non,\n"
       "                  cwd или png\n"
       "  --to ФОРМАТ     формат выхода, когда расширение его не называет: vek, xml, non,\n"
       "                  cwd, g, svg, pdf, png или html\n"
       "  -h, --help      показать эту справку и выйти\n"
       "      --version   показать версию и выйти\n"
       "      --          дальше только имена файлов\n"
       "ВХОД «-» — стандартный ввод (с --from), ВЫХОД «-» — стандартный вывод (с --to).\n"
       "Значение параметра дают через пробел или «=» (--paper a4, --paper=a4).\n"
       "Код выхода: 0 — готово; 1 — по числам нет единственной картинки, а она нужна;\n"
       "2 — входной файл не прочитан, выходной не записан или параметры неверны;\n"
       "3 — с --publishable кроссворд не удалось сделать публикуемым.\n");

const char kName[] = "vek2-convert: ";

// What the command line asked for. An empty optional means that the option was not given, which is
// kept apart from its default: convert() has to refuse options that do not suit the formats, so
// defaults are filled in only where a value is used.
struct Request {
    bool answer = false;
    bool title = false;
    bool any = false;
    bool cluesOnly = false;
    bool publishable = false;
    std::optional<std::pair<int, int>> size;
    std::optional<PictureVariant> variant;
    std::optional<int> maxChanges;
    std::optional<int> maxGrade;
    bool steps = false;
    bool animate = false;
    std::optional<int> frames;
    std::optional<double> cellSize;
    std::optional<Paper> paper;
    std::optional<double> margin;
    // Counted from 0, one less than the number typed after --index.
    std::optional<int> index;
    std::optional<std::string> book; // the book's file
    std::string bookTitle;
    BookOrder order = BookOrder::files;
    bool printGrade = false; // the grade's line under the grid
    std::vector<std::string> inputs;
    std::string output;             // "-": standard output
    std::optional<FileFormat> from; // the input's format whatever its name
    std::optional<FileFormat> to;   // the output's
};

// Groups the formats by how they are handled: Exchange and Vek hold puzzles, Page is a drawing,
// Web a page for the browser. Image occurs for inputs only.
enum class Kind { Vek, Exchange, Page, Web, Image };

// No format gives no kind, which convert() reports as an unknown extension. What is neither .vek,
// .html nor an interchange format counts as a drawn page, PNG included, so inputKindOf() has to
// catch a PNG input before calling this.
std::optional<Kind> kindOf(std::optional<FileFormat> format) {
    if (!format)
        return std::nullopt;
    if (*format == FileFormat::Vek)
        return Kind::Vek;
    if (*format == FileFormat::Html)
        return Kind::Web;
    return isInterchangeFormat(*format) ? Kind::Exchange : Kind::Page;
}

// A missing format is replaced by Vek, which lands in the default branch, so both give an empty
// result. writePages() and writeSolvingPath() dereference the result and may therefore run only
// for an output of Kind::Page.
std::optional<PageFormat> pageFormatOf(std::optional<FileFormat> format) {
    switch (format.value_or(FileFormat::Vek)) {
    case FileFormat::Svg:
        return PageFormat::Svg;
    case FileFormat::Pdf:
        return PageFormat::Pdf;
    case FileFormat::Png:
        return PageFormat::Png;
    default:
        return std::nullopt;
    }
}

// Files of clues read under the name --from gives: any interchange file is
// far smaller.
constexpr std::uint64_t kMaxInputBytes = 256u * 1024 * 1024;

// Returns the failure status so that a caller can report and leave in one statement. It prints the
// whole usage after the message, so it is meant for wrong options; work that fails throws Refusal,
// which prints the message alone.
ConvertStatus usageError(std::ostream& err, const std::string& message) {
    err << kName << message << '\n' << tr(kUsage);
    return kConvertFailed;
}

// Thrown by the work below with the message and the exit status.
struct Refusal {
    ConvertStatus status;
    std::string message;
};

bool isStandard(const std::string& path) {
    return path == "-";
}

// The formats --from and --to name, else the files' extensions.
std::optional<FileFormat> outputFormatOf(const Request& request) {
    // --to wins over the extension: with --to svg an output named page.txt is written as SVG.
    return request.to ? request.to : fileFormatOf(request.output);
}

// Looks at the first input only, which outside a book is the only one. parseArguments() returns no
// request without an input, so front() has something to read.
std::optional<FileFormat> inputFormatOf(const Request& request) {
    return request.from ? request.from : fileFormatOf(request.inputs.front());
}

// A .png file read is an image; written, a drawn page.
std::optional<Kind> inputKindOf(const Request& request) {
    const std::optional<FileFormat> format = inputFormatOf(request);
    return format == FileFormat::Png ? std::optional<Kind>(Kind::Image) : kindOf(format);
}

// How messages name the output.
std::string shownOutput(const Request& request) {
    return isStandard(request.output) ? tr("стандартный вывод") : request.output;
}

// The output's bytes to its file, written atomically, or to standard
// output, which must take them all.
void put(const Request& request, std::string_view bytes, std::ostream& out) {
    if (!isStandard(request.output)) {
        files::saveBytes(request.output, bytes);
        return;
    }
    // The flush makes a full disk or a closed pipe show in the stream's state now, before the
    // caller reports success.
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    out.flush();
    if (!out)
        throw Refusal{kConvertFailed, tr("Не удалось записать стандартный вывод.")};
}

// Reads the whole text or refuses it: from_chars() does not follow the locale, so "2.5" is read
// everywhere, while "2,5" stops at the comma and fails the test on ptr. Writing !(number > 0)
// instead of number <= 0 also refuses a NaN, for which both comparisons are false.
std::optional<double> positiveNumber(const std::string& value) {
    double number = 0;
    const auto result = std::from_chars(value.data(), value.data() + value.size(), number);
    if (value.empty() || result.ec != std::errc() || result.ptr != value.data() + value.size() ||
        !(number > 0))
        return std::nullopt;
    return number;
}

// Takes a value through `read`, refusing it with `message` (which quotes it).
template <typename Read>
TakeValue valueOf(Read read, std::function<std::string(const std::string&)> message) {
    // The handler keeps copies of read and message because it outlives this call. The lambdas
    // passed as read still refer to the request inside parseArguments(), so the handlers must not
    // be used after that function returns.
    return [read, message](const std::string& text) {
        return read(text) ? std::string() : message(text);
    };
}

// Works on the value, not the spelling: "3.0" gives 3 and "1e2" gives 100, while "2.5" is refused.
// The result is at least 1, because positiveNumber() refuses 0, and it may equal largest.
std::optional<int> wholeNumber(const std::string& text, int largest) {
    const std::optional<double> n = positiveNumber(text);
    if (!n || *n != static_cast<int>(*n) || *n > largest)
        return std::nullopt;
    return static_cast<int>(*n);
}

// Returns a filled request, or nothing with status set to what the program should exit with. The
// options are registered first, parse() then applies them, and the operands are sorted into inputs
// and output last. Options are judged here one by one; whether they suit each other and the
// formats is left to convert().
std::optional<Request> parseArguments(const std::vector<std::string>& args, std::ostream& out,
                                      std::ostream& err, ConvertStatus& status) {
    Request request;
    // A book's --title takes its title; a puzzle's only asks for one.
    const auto end = std::find(args.begin(), args.end(), "--");
    // --title must be registered either as a switch or as an option with a value before parsing
    // starts, so the arguments are searched for --book first, wherever it stands. The search ends
    // at "--", after which the same text would be a file name.
    const bool book = std::any_of(args.begin(), end, [](const std::string& a) {
        // rfind() from position 0 is a test for a prefix: it accepts --book=out.pdf but not
        // --bookmark.
        return a == "--book" || a.rfind("--book=", 0) == 0;
    });
    CommandArguments arguments;
    arguments.addSwitch("--answer", [&] { request.answer = true; });
    arguments.addSwitch("--any", [&] { request.any = true; });
    arguments.addSwitch("--clues-only", [&] { request.cluesOnly = true; });
    arguments.addSwitch("--publishable", [&] { request.publishable = true; });
    arguments.addSwitch("--steps", [&] { request.steps = true; });
    arguments.addSwitch("--animate", [&] { request.animate = true; });
    arguments.addSwitch("--print-grade", [&] { request.printGrade = true; });
    // The refusal is a function because it is needed in two forms: quoting the refused text, and
    // with an empty text as the message registered with the option. The refusals below follow the
    // same pattern.
    const auto sizeRefusal = [](const std::string& text) {
        return formatted(tr("размер поля — ШxВ, каждая сторона от %d до %d клеток, а не %s"),
                         kMinImportSide + 1, kMaxImportSide, quoted(text).c_str());
    };
    // The handler stores the parsed value first and then tests it, so a refused text leaves the
    // field empty.
    arguments.addValue(
        "--size",
        valueOf([&](const std::string& t) { return (request.size = importSides(t)).has_value(); },
                sizeRefusal),
        sizeRefusal(""));
    const auto variantRefusal = [](const std::string& text) {
        return formatted(tr("вариант — two-tone, three-tone или colour, а не %s"),
                         quoted(text).c_str());
    };
    arguments.addValue(
        "--variant",
        valueOf(
            [&](const std::string& t) { return (request.variant = variantNamed(t)).has_value(); },
            variantRefusal),
        variantRefusal(""));
    const auto framesRefusal = [](const std::string& text) {
        return formatted(tr("число кадров — целое число от 1 до 10000, а не %s"),
                         quoted(text).c_str());
    };
    arguments.addValue("--frames",
                       valueOf(
                           [&](const std::string& t) {
                               return (request.frames = wholeNumber(t, 10000)).has_value();
                           },
                           framesRefusal),
                       framesRefusal(""));
    const auto changesRefusal = [](const std::string& text) {
        return formatted(tr("число изменений — целое число от 1, а не %s"), quoted(text).c_str());
    };
    arguments.addValue("--max-changes",
                       valueOf(
                           [&](const std::string& t) {
                               return (request.maxChanges =
                                           wholeNumber(t, std::numeric_limits<int>::max()))
                                   .has_value();
                           },
                           changesRefusal),
                       changesRefusal(""));
    const auto gradeRefusal = [](const std::string& text) {
        return formatted(tr("сложность — целое число от 1 до 5, а не %s"), quoted(text).c_str());
    };
    arguments.addValue("--grade",
                       valueOf(
                           [&](const std::string& t) {
                               return (request.maxGrade = wholeNumber(t, 5)).has_value();
                           },
                           gradeRefusal),
                       gradeRefusal(""));
    // With --book the option takes the next argument as the book's title. Without it --title takes
    // nothing, and the word after it stays an operand.
    if (book)
        arguments.addValue(
            "--title",
            [&](const std::string& t) {
                request.bookTitle = t;
                return std::string();
            },
            tr("после --title нужно название книги"));
    else
        arguments.addSwitch("--title", [&] { request.title = true; });
    arguments.addValue(
        "--book",
        [&](const std::string& t) {
            request.book = t;
            return std::string();
        },
        tr("после --book нужен файл книги .pdf"));
    const auto orderRefusal = [](const std::string& text) {
        return formatted(tr("порядок книги — files или grade, а не %s"), quoted(text).c_str());
    };
    arguments.addValue("--order",
                       valueOf(
                           [&](const std::string& t) {
                               // order has a default instead of being optional, so the text is
                               // tested before it is stored; assigning first would turn an unknown
                               // word into files.
                               if (t != "files" && t != "grade")
                                   return false;
                               request.order = t == "grade" ? BookOrder::grade : BookOrder::files;
                               return true;
                           },
                           orderRefusal),
                       orderRefusal(""));
    // Only the sign is checked here. The limits depend on the output format, which may stand later
    // on the command line, so checkCellSize() applies them once a page is written.
    arguments.addValue("--cell-size",
                       valueOf(
                           [&](const std::string& t) {
                               return (request.cellSize = positiveNumber(t)).has_value();
                           },
                           [](const std::string& t) {
                               return formatted(
                                   tr("размер клетки должен быть положительным числом, а не «%s»"),
                                   t.c_str());
                           }),
                       tr("после --cell-size нужен размер клетки"));
    const auto paperRefusal = [](const std::string& text) {
        return formatted(tr("бумага — a4, letter, a3 или none, а не «%s»"), text.c_str());
    };
    arguments.addValue(
        "--paper",
        valueOf([&](const std::string& t) { return (request.paper = paperNamed(t)).has_value(); },
                paperRefusal),
        paperRefusal(""));
    const auto marginRefusal = [](const std::string& text) {
        return formatted(tr("поля — число миллиметров от %d до %d, а не «%s»"),
                         static_cast<int>(kMinPaperMargin), static_cast<int>(kMaxPaperMargin),
                         text.c_str());
    };
    arguments.addValue("--margin",
                       valueOf(
                           [&](const std::string& t) {
                               // Both ends of the margin's range are accepted, and the value is
                               // stored only after it has passed.
                               const std::optional<double> margin = positiveNumber(t);
                               if (!margin || *margin < kMinPaperMargin ||
                                   *margin > kMaxPaperMargin)
                                   return false;
                               request.margin = margin;
                               return true;
                           },
                           marginRefusal),
                       marginRefusal(""));
    const auto indexRefusal = [](const std::string& text) {
        return formatted(tr("номер кроссворда — целое число от 1, а не «%s»"), text.c_str());
    };
    arguments.addValue("--index",
                       valueOf(
                           [&](const std::string& t) {
                               // The user counts from 1 and the code from 0, so --index 1 stores
                               // 0, the first puzzle of the set.
                               const std::optional<int> n =
                                   wholeNumber(t, std::numeric_limits<int>::max());
                               if (n)
                                   request.index = *n - 1;
                               return n.has_value();
                           },
                           indexRefusal),
                       indexRefusal(""));
    const auto fromRefusal = [](const std::string& text) {
        return formatted(tr("--from: формат входа — vek, xml, non, cwd или png, а не «%s»"),
                         text.c_str());
    };
    arguments.addValue("--from",
                       valueOf(
                           [&](const std::string& t) {
                               // PNG is let in beside the readable puzzle formats because an image
                               // input takes its own way through loadImagePuzzle().
                               request.from = formatNamed(t);
                               return request.from && (isReadableFormat(*request.from) ||
                                                       *request.from == FileFormat::Png);
                           },
                           fromRefusal),
                       fromRefusal(""));
    const auto toRefusal = [](const std::string& text) {
        return formatted(tr("--to: формат выхода — vek, xml, non, cwd, g, svg, pdf, png или "
                            "html, а не «%s»"),
                         text.c_str());
    };
    // Each known format name passes here, since an output can be a puzzle file as well as a
    // drawing; convert() checks the format against the other options.
    arguments.addValue(
        "--to",
        valueOf([&](const std::string& t) { return (request.to = formatNamed(t)).has_value(); },
                toRefusal),
        toRefusal(""));

    const ParsedArguments parsed = arguments.parse(args);
    // The lambda returns std::nullopt, which converts to the function's empty result, so "return
    // fail(...)" prints the message, sets the status and leaves in one step.
    const auto fail = [&](const std::string& message) {
        status = usageError(err, message);
        return std::nullopt;
    };
    // Help and version also return no request, but with the status for success: runConvert() then
    // exits with it and converts nothing.
    switch (parsed.outcome) {
    case ParsedArguments::Outcome::Help:
        out << tr(kUsage);
        status = kConvertDone;
        return std::nullopt;
    case ParsedArguments::Outcome::Version:
        out << "vek2-convert " VEK2_VERSION "\n";
        status = kConvertDone;
        return std::nullopt;
    case ParsedArguments::Outcome::Error:
        return fail(parsed.error);
    case ParsedArguments::Outcome::Run:
        break;
    }
    const std::vector<std::string>& files = parsed.operands;
    // With --book each operand is an input and the output is the option's value. Otherwise there
    // are exactly two operands, the input and then the output.
    if (request.book) {
        if (files.empty())
            return fail(tr("книге нужны входные файлы"));
        if (std::find(files.begin(), files.end(), "-") != files.end())
            return fail(tr("книга собирается из файлов, а не из стандартного ввода"));
        request.inputs = files;
        request.output = *request.book;
    } else {
        if (files.size() != 2)
            return fail(tr("нужны два файла: входной и выходной"));
        request.inputs = {files[0]};
        request.output = files[1];
        if (request.inputs.front() == "-" && !request.from)
            return fail(tr("«-» на входе — стандартный ввод: назовите его формат, например "
                           "--from non"));
    }
    // This holds for a book as well: "--book -" needs --to pdf or --to html, as a dash has no
    // extension to go by.
    if (request.output == "-" && !request.to)
        return fail(tr("«-» на выходе — стандартный вывод: назовите его формат, например "
                       "--to xml"));
    return request;
}

// The puzzle's picture when it has clues only: the only one the clues
// allow, or with --any one of several.
void solveIfNeeded(LoadedPuzzle& loaded, const Request& request, const std::string& input,
                   std::ostream& err) {
    // Filled during solving and printed afterwards, so a note that one of several pictures was
    // taken appears only if solving succeeded.
    std::vector<std::string> notes;
    try {
        solveForPicture(loaded.puzzle, request.any, input, notes);
    } catch (const NoSinglePicture& e) {
        // The advice to use --any is added only when the clues allow several pictures; where they
        // allow none, there would be nothing to take.
        throw Refusal{kConvertNoPicture,
                      std::string(e.what()) +
                          (e.several ? tr("; --any возьмёт одну из них") : std::string())};
    }
    for (const std::string& note : notes)
        err << kName << note << tr("; взята одна из них.") << '\n';
}

// Applies the limits of the output format, both ends included. A PNG cell is a whole number of
// pixels, so 24.5 is refused there, whereas SVG and PDF measure in millimetres and take fractions.
void checkCellSize(const Request& request, PageFormat format) {
    if (!request.cellSize)
        return;
    const double size = *request.cellSize;
    if (size < minCellSize(format) || size > maxCellSize(format) ||
        (format == PageFormat::Png && size != static_cast<int>(size)))
        throw Refusal{kConvertFailed,
                      formatted(format == PageFormat::Png
                                    ? tr("размер клетки для %s — целое число точек от %d до %d")
                                    : tr("размер клетки для %s — число миллиметров от %d до %d"),
                                format == PageFormat::Png   ? ".png"
                                : format == PageFormat::Svg ? ".svg"
                                                            : ".pdf",
                                static_cast<int>(minCellSize(format)),
                                static_cast<int>(maxCellSize(format)))};
}

// Draws the empty puzzle, its answer or both into one file. The conditions that can refuse the
// request are tested before anything is solved or drawn, so a refusal costs no time and writes
// nothing.
ConvertStatus writePages(const Request& request, LoadedPuzzle& loaded, std::ostream& out,
                         std::ostream& err) {
    const PageFormat format = *pageFormatOf(outputFormatOf(request));
    checkCellSize(request, format);
    // An explicit --paper none passes for SVG and PNG too, since it asks for no sheet of paper.
    if (format != PageFormat::Pdf && request.paper && *request.paper != Paper::None)
        throw Refusal{kConvertFailed, tr("--paper и --margin относятся только к .pdf")};
    // An empty grid needs only the clues, so a puzzle without a picture is solved just when its
    // answer is wanted. This has to precede sheetOf() below, which takes the puzzle with the
    // picture filled in.
    if (request.answer)
        solveIfNeeded(loaded, request, request.inputs.front(), err);
    const ExchangePuzzle& puzzle = loaded.puzzle;
    std::vector<PagePart> parts;
    // A PDF with --answer gets both parts, puzzle first. An SVG or PNG with --answer gets the
    // answer alone, and without --answer each format gets the puzzle alone, so the list is never
    // empty.
    if (format == PageFormat::Pdf || !request.answer)
        parts.push_back(PagePart::Puzzle);
    if (request.answer)
        parts.push_back(PagePart::Answer);
    ExportOptions options;
    // 0 stands for a size that was not given; a typed size is above 0, so the two stay distinct.
    options.cellSize = request.cellSize.value_or(0);
    if (request.title)
        options.title = puzzle.info.title;
    options.credit = creditLine(puzzle.info);
    // A missing grade does not stop the page: the reason goes to err, the line under the grid is
    // left out and the status is still success.
    if (request.printGrade) {
        const GradeReport report = gradePuzzle(puzzle);
        if (report.graded())
            options.grade = gradeLine(report.grade);
        else
            err << kName
                << formatted(tr("оценки сложности на странице нет: %s"), report.message.c_str())
                << '\n';
    }
    if (format == PageFormat::Pdf)
        options.paper = request.paper.value_or(defaultPaper());
    options.paperMargin = request.margin.value_or(kDefaultPaperMargin);
    options.document = pdfInfoOf(puzzle.info);
    std::vector<std::string> warnings;
    // The whole file is built in memory before put() opens the output, so an export that throws
    // leaves an existing file as it was.
    const std::string bytes = exportPages(sheetOf(puzzle), format, parts, options, &warnings);
    for (const std::string& warning : warnings)
        err << kName << warning << '\n';
    put(request, bytes, out);
    return kConvertDone;
}

// Draws how the puzzle is solved, as a page of frames or as one animated SVG. convert() has
// already limited --steps to drawn pages, which makes dereferencing the format valid.
ConvertStatus writeSolvingPath(const Request& request, LoadedPuzzle& loaded, std::ostream& out,
                               std::ostream& err) {
    const PageFormat format = *pageFormatOf(outputFormatOf(request));
    if (request.animate && format != PageFormat::Svg)
        throw Refusal{kConvertFailed, tr("--animate пишет только .svg")};
    if (request.cellSize && !request.animate)
        checkCellSize(request, format);
    // Unlike writePages(), this solves whenever the picture is missing, because the path has to
    // lead to a finished one.
    solveIfNeeded(loaded, request, request.inputs.front(), err);
    SolvingPathRequest path;
    // 0 stands for a number of frames that was not given; --frames itself starts at 1.
    path.frames = static_cast<std::size_t>(request.frames.value_or(0));
    path.animate = request.animate;
    path.cellSize = request.cellSize;
    if (request.title)
        path.title = loaded.puzzle.info.title;
    // The file's bytes are an argument of put() and so are complete before it starts. If there is
    // no path to draw, the exception comes first and no output is written; it ends with the same
    // status as a missing picture.
    try {
        put(request, solvingPathFile(loaded.puzzle, format, path), out);
    } catch (const NoSolvingPath& e) {
        throw Refusal{kConvertNoPicture, e.what()};
    }
    return kConvertDone;
}

// Builds one file from the puzzles of all inputs. convert() calls it ahead of its checks for a
// single puzzle, so the rules on format and paper are applied here, and an output that is neither
// HTML nor PDF is refused before an input is opened.
ConvertStatus writeBook(const Request& request, std::ostream& out, std::ostream& err) {
    if (kindOf(outputFormatOf(request)) == Kind::Web) {
        std::vector<std::string> notes;
        const std::string page =
            webBookOfFiles(request.inputs, request.bookTitle, request.index, notes, request.order);
        for (const std::string& note : notes)
            err << kName << note << '\n';
        put(request, page, out);
        return kConvertDone;
    }
    if (pageFormatOf(outputFormatOf(request)) != PageFormat::Pdf)
        throw Refusal{kConvertFailed, formatted(tr("книга пишется в файл .pdf, а не %s"),
                                                quoted(shownOutput(request)).c_str())};
    BookOptions options;
    options.paper = request.paper.value_or(defaultPaper());
    // Covers --paper none as well as a default of the same value: a book is laid out on sheets of
    // a fixed size.
    if (options.paper == Paper::None)
        throw Refusal{kConvertFailed, tr("книге нужна бумага: a4, letter или a3")};
    options.margin = request.margin.value_or(kDefaultPaperMargin);
    options.title = request.bookTitle;
    options.answers = request.answer;
    // In a book --cell-size is an upper limit rather than an exact size; when it is not given, the
    // default in BookOptions stays.
    if (request.cellSize)
        options.maxCell = *request.cellSize;
    std::vector<std::string> notes;
    std::string pdf;
    try {
        pdf =
            bookOfFiles(request.inputs, options, request.index, request.any, notes, request.order);
    } catch (const NoSinglePicture& e) {
        // notes is filled through a reference, so what was noted before the exception is still
        // here and is printed ahead of the refusal.
        for (const std::string& note : notes)
            err << kName << note << '\n';
        throw Refusal{kConvertNoPicture,
                      std::string(e.what()) +
                          (e.several ? tr("; --any возьмёт одну из них") : std::string())};
    }
    for (const std::string& note : notes)
        err << kName << note << '\n';
    put(request, pdf, out);
    return kConvertDone;
}

// Converts a single puzzle, or passes a book on. Combinations of options that do not suit the
// formats are refused first, while nothing has been read; then the input is loaded, made
// publishable if asked, and written according to the output's kind. Wrong options return through
// usageError(), whereas failed work leaves as an exception for runConvert().
ConvertStatus convert(const Request& request, std::ostream& out, std::ostream& err) {
    if (request.book)
        return writeBook(request, out, err);
    const std::optional<FileFormat> outputFormat = outputFormatOf(request);
    const std::optional<Kind> outputKind = kindOf(outputFormat);
    if (!outputKind)
        return usageError(err, formatted(tr("неизвестное расширение выходного файла %s"),
                                         quoted(request.output).c_str()));
    // Options that would have no effect on this output are refused instead of dropped, so a wrong
    // extension does not pass unnoticed.
    if (*outputKind != Kind::Page &&
        (request.answer || request.cellSize || request.title || request.paper || request.margin))
        return usageError(err, tr("--answer, --cell-size, --title, --paper и --margin относятся "
                                  "только к .svg, .pdf и .png"));
    // The dependency is checked both ways: --frames and --animate need --steps, and --steps in
    // turn needs a drawn page.
    if ((request.animate || request.frames) && !request.steps)
        return usageError(err, tr("--frames и --animate относятся только к --steps"));
    if (request.steps &&
        (*outputKind != Kind::Page || request.answer || request.paper || request.margin))
        return usageError(err, tr("--steps рисует .svg, .pdf или .png, без --answer, --paper и "
                                  "--margin"));
    if (request.cluesOnly && *outputKind != Kind::Exchange)
        return usageError(err, tr("--clues-only относится только к .xml, .non, .cwd и .g"));
    const std::string& input = request.inputs.front();
    // Drawn and web pages can be written but not read. A PNG input already has Kind::Image at this
    // point, so the test for Page does not catch it.
    const std::optional<Kind> inputKind = inputKindOf(request);
    if (!inputKind || *inputKind == Kind::Page || *inputKind == Kind::Web)
        return usageError(
            err, formatted(tr("неизвестное расширение входного файла %s: ожидается .vek, .xml, "
                              ".non, .cwd или .png"),
                           quoted(input).c_str()));
    const bool image = *inputKind == Kind::Image;
    if (!image && (request.size || request.variant))
        return usageError(err, tr("--size и --variant относятся только к рисунку .png"));
    if (!request.publishable && (request.maxChanges || request.maxGrade))
        return usageError(err, tr("--max-changes и --grade относятся только к --publishable"));

    LoadedPuzzle loaded;
    ImageCosts costs;
    if (image) {
        ImageRequest asked;
        // Without --size the request keeps its default sides, which gives a field of 55 x 55
        // cells.
        if (request.size)
            std::tie(asked.width, asked.height) = *request.size;
        asked.variant = request.variant.value_or(PictureVariant::twoTone);
        // loadImagePuzzle() opens its input by path, and a dash names no file.
        if (isStandard(input))
            throw Refusal{kConvertFailed, tr("рисунок .png читается только из файла, не со "
                                             "стандартного ввода")};
        ImagePuzzle converted = loadImagePuzzle(input, asked);
        loaded = std::move(converted.loaded);
        costs = std::move(converted.costs);
    } else if (isStandard(input)) {
        // The format is present here: parseArguments() refuses a dash as input without --from.
        loaded = choosePuzzle(readStandardInputPuzzles(*inputFormatOf(request)),
                              standardInputName(), request.index);
    } else if (request.from) {
        // --from must override the extension, so the file is read as plain bytes, at most 256 MiB
        // of them, and parsed in the named format. Without --from the choice is left to
        // readPuzzle(), which is given only the path.
        loaded = choosePuzzle(readPuzzleBytes(readWholeFile(input, input, kMaxInputBytes),
                                              *request.from, input, puzzleNameOf(input)),
                              input, request.index);
    } else {
        loaded = readPuzzle(input, request.index);
    }
    // Repairs and notes from loading are printed before any further work, so the user sees them
    // even if a later step refuses the puzzle.
    for (const std::string& note : loaded.repairs)
        err << kName << note << '\n';
    for (const std::string& note : loaded.puzzle.notes)
        err << kName << note << '\n';
    ExchangePuzzle& puzzle = loaded.puzzle;
    // The search changes an existing picture, so a puzzle of clues alone is solved first. A field
    // without cells skips the search and is dealt with by the next test.
    if (request.publishable && puzzle.width > 0 && puzzle.height > 0) {
        solveIfNeeded(loaded, request, input, err);
        PublishableRequest publishable;
        publishable.maxChanges = request.maxChanges;
        publishable.maxGrade = request.maxGrade;
        // Only an image has costs for its cells. For other inputs a null pointer is passed rather
        // than the empty costs object, so the two cases stay distinct.
        const std::string changed =
            makeLoadedPublishable(loaded, image ? &costs : nullptr, publishable, input);
        err << kName << changed << ".\n";
    }
    // A field without cells can go on only to a .vek file. For other outputs this ends as a
    // failure, and the output is not touched.
    if ((puzzle.width == 0 || puzzle.height == 0) && *outputKind != Kind::Vek) {
        err << kName
            << formatted(tr("в файле %s поле без клеток: переводить нечего.\n"),
                         quoted(input).c_str());
        return kConvertFailed;
    }
    // Must come before the switch: --steps has an output of Kind::Page too and would otherwise be
    // drawn as an ordinary page.
    if (request.steps)
        return writeSolvingPath(request, loaded, out, err);
    std::vector<std::string> losses;
    files::FileText text;
    // Page and Web write their output themselves and return. Exchange and Vek only prepare text
    // and share the writing and the list of losses after the switch.
    switch (*outputKind) {
    case Kind::Page:
        return writePages(request, loaded, out, err);
    case Kind::Web:
        put(request, webPage(puzzle, puzzle.info), out);
        return kConvertDone;
    case Kind::Exchange:
        // Clearing the picture leaves a puzzle of clues alone. It happens after --publishable has
        // run, so the clues written are those of the changed picture.
        if (request.cluesOnly)
            puzzle.picture.clear();
        text = files::puzzleText(shownOutput(request), puzzle, *outputFormat);
        break;
    case Kind::Vek:
    // kindOf() does not return Image, so this label only completes the switch. The crossword is
    // built from a picture, which is why a puzzle of clues alone is solved first, unlike one going
    // to an interchange format.
    case Kind::Image:
        solveIfNeeded(loaded, request, input, err);
        text = files::crosswordText(shownOutput(request), crosswordOfLoaded(loaded), *outputFormat);
        break;
    }
    // A write that throws skips the list of losses, so they are not reported for a file that was
    // not produced.
    put(request, text.bytes, out);
    losses = std::move(text.losses);
    for (const std::string& loss : losses)
        err << kName << loss << '\n';
    return kConvertDone;
}

} // namespace

// Parses, converts and maps the ways of failing to exit statuses. The exceptions listed below end
// as one message on err; others pass through to the caller.
ConvertStatus runConvert(const std::vector<std::string>& args, std::ostream& out,
                         std::ostream& err) {
    ConvertStatus status = kConvertFailed;
    const std::optional<Request> request = parseArguments(args, out, err, status);
    if (!request)
        return status;
    try {
        return convert(*request, out, err);
    } catch (const Refusal& r) {
        // A Refusal brings its own status. The handlers below that do not return fall through to
        // the general failure at the end.
        err << kName << r.message << '\n';
        return r.status;
    } catch (const NotPublishable& e) {
        // NotPublishable derives from FileError, so its handler has to stand before that one. In
        // the other order it would not be reached, and the caller would get the general failure
        // instead of the separate status.
        err << kName << e.what() << '\n';
        return kConvertNotPublishable;
    } catch (const FileError& e) {
        err << kName << e.what() << '\n';
    } catch (const OutputError& e) {
        err << kName << e.what() << '\n';
    } catch (const WebPageError& e) {
        err << kName << e.what() << '\n';
    } catch (const ConsistencyError& e) {
        err << kName << e.what() << '\n';
    } catch (const std::invalid_argument& e) {
        err << kName << e.what() << '\n';
    } catch (const std::bad_alloc&) {
        // The exception's own text would tell a user little, so the message names the first input
        // instead.
        err << kName
            << formatted(tr("недостаточно памяти для файла %s.\n"),
                         quoted(request->inputs.front()).c_str());
    }
    return kConvertFailed;
}

} // namespace vek2
