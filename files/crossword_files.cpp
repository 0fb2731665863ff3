/*
 * Opens puzzle files as crosswords and writes crosswords or interchange puzzles back in a chosen
 * format. A .vek file without a set index is read directly; other requests go through readPuzzle,
 * and a puzzle with clues only is solved before it becomes a crossword. For saving, the format is
 * settled first, then the complete text is built in memory, and only then is the file written, so
 * an error in the earlier steps leaves the target untouched. crosswordText hands the interchange
 * formats on to puzzleText, which also reports what the format cannot hold.
 */
#include "crossword_files.h"
#include "formatted.h"
#include "translate.h"

#include "atomic_write.h"
#include "clue_picture.h"
#include "crossword_reader.h"
#include "crossword_writer.h"
#include "cwd_format.h"
#include "file_error.h"
#include "file_limits.h"
#include "input_file.h"
#include "non_format.h"
#include "olsak_format.h"
#include "watch.h"
#include "webpbn_format.h"

#include <algorithm>

namespace vek2::files {

namespace {

FileError notWritten(const std::string& path) {
    return FileError(formatted(tr("Файл %s не записан: программа записывает кроссворды .vek, .xml "
                                  "(webpbn), .non, .cwd и .g."),
                               quoted(path).c_str()));
}

// A format given by the caller wins over the extension, so a path ending in ".txt" can be written
// as .non. Without one the extension decides, and a format that is not a puzzle format is refused
// either way.
FileFormat formatToWrite(const std::string& path, std::optional<FileFormat> format) {
    if (!format)
        format = fileFormatOf(path);
    if (!format || !isPuzzleFormat(*format))
        throw notWritten(path);
    return *format;
}

// The interchange formats keep every line's numbers in order and in the
// open: what the crossword has beyond that is lost, and the author is told.
std::vector<std::string> losses(const ExchangePuzzle& puzzle, const std::string& path) {
    // True when at least one column or row passes the test, so a loss gives one note however many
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

std::string vekBytes(const std::string& shown, const Crossword& crossword,
                     const std::string& name) {
    // The name falls back to one made from the shown path only when the caller has none.
    const std::string text = vekText(crossword, name.empty() ? puzzleNameOf(shown) : name);
    // Hidden numbers beyond all reason (read from a file made by hand) could
    // make a file the reader refuses; better no file than an unreadable one.
    if (static_cast<std::int64_t>(text.size()) >
        maxCrosswordFileBytes(crossword.sizex(), crossword.sizey()))
        throw FileError(formatted(tr("Кроссворд не записан в файл %s: получился бы файл "
                                     "больше, чем программа может прочитать."),
                                  quoted(shown).c_str()));
    return text;
}

} // namespace

Opened open(LoadedPuzzle loaded, const std::string& path, const AnalysisControl& search) {
    Opened opened;
    opened.repairs = std::move(loaded.repairs);
    if (!loaded.puzzle.hasPicture()) {
        // Whatever picture the search found opens; a note says when it is
        // not known to be the only one.
        std::vector<std::string> found;
        // The `true` accepts any picture found. The call fills in the puzzle's picture, which
        // crosswordOf below needs; if no picture was found it throws, and nothing is opened.
        opened.fromClues = solveForPicture(loaded.puzzle, true, path, found, search);
        if (!found.empty())
            opened.cluesNote = found.front();
    }
    opened.notes = std::move(loaded.puzzle.notes);
    // A crossword the reader already built is taken as it is; otherwise one is derived from the
    // puzzle's picture.
    opened.crossword = loaded.crossword ? std::move(*loaded.crossword) : crosswordOf(loaded.puzzle);
    return opened;
}

Opened open(const std::string& path, const OpenOptions& options) {
    // A request with an index goes through readPuzzle even for a .vek path, since this shortcut
    // has no use for an index.
    if (fileFormatOf(path) == FileFormat::Vek && !options.index) {
        // The crossword as it is read, without a copy of its lines; the
        // search's stop and time limit end the reading too.
        const Watch watch(options.search);
        InputFile file(path, path);
        ReadCrossword read;
        try {
            read = readCrosswordFile(file, path, [&] { return watch.expired(); });
        } catch (const ReadingStopped&) {
            // A stop asked for by the caller passes on unchanged. Only a timeout is given a
            // message of its own, naming the file.
            if (!watch.timedOut())
                throw;
            throw ReadingStopped(formatted(tr("Файл %s не дочитан: кончилось отведённое время."),
                                           quoted(path).c_str()));
        }
        Opened opened;
        opened.crossword = std::move(read.crossword);
        opened.repairs = std::move(read.repairs);
        return opened;
    }
    return open(readPuzzle(path, options.index), path, options.search);
}

std::vector<std::string> load(Crossword& crossword, const std::string& path) {
    // Opening into a local first is what keeps the caller's crossword intact: if open throws, the
    // assignment below is never reached.
    Opened opened = open(path);
    crossword = std::move(opened.crossword);
    // The explicit move is needed because a member of a local object is not moved by a plain
    // return.
    return std::move(opened.repairs);
}

FileText puzzleText(const std::string& shown, const ExchangePuzzle& puzzle, FileFormat format) {
    FileText text;
    switch (format) {
    case FileFormat::Vek:
        // The puzzle must have a picture here, since crosswordOf raises an exception without one.
        // This case returns early and so reports no losses.
        text.bytes = vekBytes(shown, crosswordOf(puzzle), puzzle.info.title);
        return text;
    case FileFormat::WebpbnXml:
        text.bytes = webpbnXml(puzzle);
        break;
    case FileFormat::Non:
        text.bytes = nonText(puzzle);
        break;
    case FileFormat::Cwd:
        text.bytes = cwdText(puzzle);
        break;
    case FileFormat::OlsakG:
        text.bytes = olsakText(puzzle);
        break;
    // Formats that are not written as puzzles end here. Callers of the text functions may pass one
    // directly, without the test in formatToWrite.
    default:
        throw notWritten(shown);
    }
    text.losses = losses(puzzle, shown);
    return text;
}

FileText crosswordText(const std::string& shown, const Crossword& crossword, FileFormat format,
                       const SaveOptions& options) {
    // The .vek format is written from the crossword itself, not by way of an ExchangePuzzle, which
    // would lose mixed and hidden numbers. cluesOnly has no effect on it.
    if (format == FileFormat::Vek)
        return FileText{vekBytes(shown, crossword, options.name), {}};
    ExchangePuzzle puzzle =
        exchangePuzzleOf(crossword, options.name.empty() ? puzzleNameOf(shown) : options.name);
    // An empty picture is how an ExchangePuzzle says that it has clues only; the clue lines stay
    // as they are.
    if (options.cluesOnly)
        puzzle.picture.clear();
    return puzzleText(shown, puzzle, format);
}

std::vector<std::string> save(const std::string& path, const ExchangePuzzle& puzzle,
                              std::optional<FileFormat> format) {
    // The text is finished before the writer is called, so a refused format or a puzzle that
    // cannot be converted throws while the old file is still in place.
    FileText text = puzzleText(path, puzzle, formatToWrite(path, format));
    writeAtomically(path, path, text.bytes);
    return std::move(text.losses);
}

std::vector<std::string> save(const std::string& path, const Crossword& crossword,
                              std::optional<FileFormat> format, const SaveOptions& options) {
    FileText text = crosswordText(path, crossword, formatToWrite(path, format), options);
    writeAtomically(path, path, text.bytes);
    return std::move(text.losses);
}

// The bytes are written as given: no format is derived from the path, and nothing is reported as
// lost.
void saveBytes(const std::string& path, std::string_view bytes) {
    writeAtomically(path, path, bytes);
}

} // namespace vek2::files
