/*
 * Picks a writer by the path's extension: page formats go through writePage(), interchange formats
 * through writeExchangeFile(), after which losses() lists what the format dropped.
 * exportCrossword() is the one entry for both and turns the failures it expects into ExportError,
 * so a caller has a single type to catch for them.
 */
#include "crossword_export.h"
#include "formatted.h"
#include "translate.h"

#include "crossword.h"
#include "exchange_error.h"
#include "exchange_file.h"
#include "file_io.h"
#include "output_error.h"
#include "page_export.h"

#include <algorithm>
#include <filesystem>
#include <new>

namespace vek2 {

namespace {

// Shows only the last part of the path, without its folders.
std::string quoted(const std::string& path) {
    // TRANSLATORS: a file's name in a message, in the language's quotation marks.
    return formatted(tr("«%s»"), std::filesystem::path(path).filename().string().c_str());
}

// The order counts: writePage() may keep only the first part.
std::vector<PagePart> partsOf(PrintChoice parts) {
    switch (parts) {
    case PrintChoice::Answer:
        return {PagePart::Answer};
    case PrintChoice::Both:
        return {PagePart::Puzzle, PagePart::Answer};
    case PrintChoice::Puzzle:
        break;
    }
    return {PagePart::Puzzle};
}

void writePage(const Crossword& crossword, const std::string& path, PageFormat format,
               const PageRequest& page) {
    ExportOptions options;
    options.cellSize = page.cellSize;
    options.title = page.title;
    options.credit = page.credit;
    if (format == PageFormat::Pdf)
        options.paper = page.paper;
    std::vector<PagePart> parts = partsOf(page.parts);
    // Only PDF takes several parts here, so a request for both yields the puzzle alone in SVG and
    // PNG.
    if (format != PageFormat::Pdf && parts.size() > 1)
        parts.resize(1);
    const PuzzleSheet sheet = sheetOf(crossword);
    // The pages are finished in memory before the file is touched, so a failure in drawing leaves
    // the old file as it was.
    writeFileAtomically(path, exportPages(sheet, format, parts, options));
}

// The interchange formats keep every line's numbers in order and in the
// open: what the crossword has beyond that is lost, and the author is told.
std::vector<std::string> losses(const ExchangePuzzle& puzzle, const std::string& path) {
    // True if any column or row passes the test, so each kind of loss is told once, however many
    // lines it affects.
    const auto lines = [&](auto test) {
        return std::any_of(puzzle.columns.begin(), puzzle.columns.end(), test) ||
               std::any_of(puzzle.rows.begin(), puzzle.rows.end(), test);
    };
    std::vector<std::string> notes;
    if (lines([](const ClueLine& l) { return l.mixed; }))
        notes.push_back(formatted(tr("В файле %s числа всех линий идут по порядку: формат не "
                                     "хранит линии с числами вразброс."),
                                  quoted(path).c_str()));
    if (lines([](const ClueLine& l) { return !l.asterisk.empty(); }))
        notes.push_back(
            formatted(tr("В файле %s скрытые числа («*») записаны открыто: формат их не хранит."),
                      quoted(path).c_str()));
    return notes;
}

} // namespace

bool isExportPath(const std::string& path) {
    return pageFormatOf(path) || exchangeFormatOf(path);
}

std::vector<std::string> exportCrossword(const Crossword& crossword, const std::string& path,
                                         const std::string& name, const PageRequest& page) {
    // Builds the exception without throwing it, so every use needs its own throw.
    const auto failed = [&](const std::string& why) {
        return ExportError(
            formatted(tr("Файл %s не записан: %s"), quoted(path).c_str(), why.c_str()));
    };
    try {
        if (const std::optional<PageFormat> format = pageFormatOf(path)) {
            writePage(crossword, path, *format, page);
            return {};
        }
        // The ExportError thrown here matches none of the handlers below and leaves unchanged.
        if (!exchangeFormatOf(path))
            throw failed(tr("его расширение не SVG, PDF, PNG, XML или NON."));
        const ExchangePuzzle puzzle = exchangePuzzleOf(crossword, name);
        writeExchangeFile(puzzle, path);
        // Reached only after a successful write, so the notes always speak of a file that exists.
        return losses(puzzle, path);
    } catch (const ExchangeError& e) {
        // The message names the file already.
        throw ExportError(e.what());
    } catch (const OutputError& e) {
        // This text is put after the file's name, unlike the exchange error above, which is passed
        // on as it is.
        throw failed(e.what());
    } catch (const std::bad_alloc&) {
        throw failed(tr("недостаточно памяти."));
    } catch (const std::invalid_argument&) {
        // The options dialog keeps the cell size and paper in range; nothing
        // else of an open crossword is refused.
        throw failed(tr("недопустимый размер клетки."));
    }
}

} // namespace vek2
