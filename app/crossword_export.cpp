/*
 * Chooses a writer by the path's extension and reports the failures it catches as ExportError.
 * Page formats are tried first, HTML is built from the exchange puzzle, and the remaining formats
 * go to files::save. Pages and web pages are built whole in memory before files::saveBytes is
 * called, so a failure while building them does not reach the target file.
 */
#include "crossword_export.h"
#include "formatted.h"
#include "translate.h"

#include "crossword.h"
#include "crossword_files.h"
#include "exchange_puzzle.h"
#include "file_error.h"
#include "file_format.h"
#include "output_error.h"
#include "page_export.h"
#include "web_page.h"

#include <algorithm>
#include <filesystem>
#include <new>

namespace vek2 {

namespace {

std::string nameQuoted(const std::string& path) {
    // TRANSLATORS: a file's name in a message, in the language's quotation marks.
    return formatted(tr("«%s»"), std::filesystem::path(path).filename().string().c_str());
}

std::vector<PagePart> partsOf(PrintChoice parts) {
    switch (parts) {
    case PrintChoice::Answer:
        return {PagePart::Answer};
    case PrintChoice::Both:
        return {PagePart::Puzzle, PagePart::Answer};
    case PrintChoice::Puzzle:
        break;
    }
    // Puzzle breaks out of the switch to get here, so the list returned is never empty.
    return {PagePart::Puzzle};
}

std::vector<std::string> writePage(const Crossword& crossword, const std::string& path,
                                   PageFormat format, const PageRequest& page) {
    ExportOptions options;
    options.cellSize = page.cellSize;
    options.title = page.title;
    options.credit = page.credit;
    options.grade = page.grade;
    if (format == PageFormat::Pdf)
        options.paper = page.paper;
    std::vector<PagePart> parts = partsOf(page.parts);
    // SVG and PNG hold one part: Both gives {Puzzle, Answer}, which is cut to Puzzle, while a lone
    // Answer stays.
    if (format != PageFormat::Pdf && parts.size() > 1)
        parts.resize(1);
    options.document = pdfInfoOf(crossword.info());
    std::vector<std::string> warnings;
    const std::string bytes = exportPages(sheetOf(crossword), format, parts, options, &warnings);
    files::saveBytes(path, bytes);
    // Reached only once the bytes are saved; a failed save throws and the warnings are dropped.
    return warnings;
}

} // namespace

bool isExportPath(const std::string& path) {
    const std::optional<FileFormat> format = fileFormatOf(path);
    // An unknown extension gives no format, so that is tested before the value is read.
    return format && *format != FileFormat::Vek;
}

std::vector<std::string> exportCrossword(const Crossword& crossword, const std::string& path,
                                         const std::string& name, const PageRequest& page) {
    // Builds the exception without throwing it; each use has its own throw.
    const auto failed = [&](const std::string& why) {
        return ExportError(
            formatted(tr("Файл %s не записан: %s"), nameQuoted(path).c_str(), why.c_str()));
    };
    try {
        if (const std::optional<PageFormat> format = pageFormatOf(path)) {
            return writePage(crossword, path, *format, page);
        }
        // ExportError derives directly from std::runtime_error, so no handler below catches this
        // one and the file is not named twice.
        if (!isExportPath(path))
            throw failed(tr("его расширение не SVG, PDF, PNG, HTML, XML или NON."));
        if (fileFormatOf(path) == FileFormat::Html) {
            const ExchangePuzzle puzzle = exchangePuzzleOf(crossword, name);
            files::saveBytes(path, webPage(puzzle, puzzle.info));
            return {};
        }
        files::SaveOptions options;
        options.name = name;
        return files::save(path, crossword, std::nullopt, options);
    } catch (const FileError& e) {
        // The message names the file already.
        throw ExportError(e.what());
    } catch (const OutputError& e) {
        throw failed(e.what());
    } catch (const WebPageError& e) {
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
