/*
 * Reads puzzles from a path, from memory or from standard input and brings them to one form,
 * LoadedPuzzle. The format is checked first; .vek then goes through readCrosswordFile and
 * loadedVek, the interchange formats through readInterchange and loadedOf, which may give several
 * puzzles. choosePuzzle picks one of them, and crosswordOfLoaded turns it into a Crossword when
 * needed.
 */
#include "puzzle_file.h"
#include "formatted.h"
#include "translate.h"

#include "crossword_reader.h"
#include "cwd_format.h"
#include "file_error.h"
#include "file_format.h"
#include "file_limits.h"
#include "input_file.h"
#include "non_format.h"
#include "webpbn_format.h"

namespace vek2 {

namespace {

// Interchange files of the largest field are far smaller than this.
constexpr std::uint64_t kMaxInterchangeFileBytes = 64u * 1024 * 1024;

// The .vek format is not handled here: callers branch off to its own reader before, and a format
// without a case gives an empty list.
std::vector<ExchangePuzzle> readInterchange(FileFormat format, const std::string& text,
                                            const std::string& shown) {
    switch (format) {
    case FileFormat::WebpbnXml:
        return readWebpbnSet(text, shown);
    case FileFormat::Non:
        return readNonPack(text, shown);
    case FileFormat::Cwd:
        return {readCwd(text, shown)};
    default:
        break;
    }
    return {};
}

std::vector<LoadedPuzzle> loadedOf(std::vector<ExchangePuzzle> puzzles, const std::string& name) {
    std::vector<LoadedPuzzle> loaded;
    loaded.reserve(puzzles.size());
    for (std::size_t i = 0; i < puzzles.size(); ++i) {
        LoadedPuzzle one;
        one.puzzle = std::move(puzzles[i]);
        // A title from the file is kept. Untitled puzzles of a pack are told apart by their place
        // in it, counted from 1: the second one in "cats" becomes "cats #2", while a lone one is
        // just "cats".
        if (one.puzzle.info.title.empty())
            one.puzzle.info.title = puzzles.size() > 1 ? name + " #" + std::to_string(i + 1) : name;
        loaded.push_back(std::move(one));
    }
    return loaded;
}

std::vector<LoadedPuzzle> loadedVek(ReadCrossword read, const std::string& name) {
    std::vector<LoadedPuzzle> loaded;
    LoadedPuzzle one;
    // Must come before the crossword is moved out of read two lines below, or it would convert an
    // emptied one.
    one.puzzle = exchangePuzzleOf(read.crossword, name);
    one.repairs = std::move(read.repairs);
    one.crossword = std::move(read.crossword);
    loaded.push_back(std::move(one));
    return loaded;
}

// Once this returns, format holds a value and is readable, which is why callers may dereference it
// without a test. The write-only format is tested first to get its own message and code instead of
// the general one.
void refuseUnread(std::optional<FileFormat> format, const std::string& shown) {
    if (format == FileFormat::OlsakG)
        throw FileError(
            formatted(tr("Файл %s: формат .g программа только записывает, но не читает."),
                      quoted(shown).c_str()),
            "write-only-format");
    if (!format || !isReadableFormat(*format))
        throw FileError(
            formatted(tr("Файл %s не прочитан: программа читает кроссворды .vek, .xml (webpbn), "
                         ".non и .cwd."),
                      quoted(shown).c_str()),
            "unknown-format");
}

} // namespace

std::string puzzleNameOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    // The folder is cut off before the dot is looked for, so a dot in a folder's name has no
    // effect.
    std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    const std::size_t dot = name.rfind('.');
    // Only the last extension goes: "cat.v2.vek" gives "cat.v2". A name whose only dot comes
    // first, such as ".vek", stays whole.
    if (dot != std::string::npos && dot > 0)
        name.resize(dot);
    // A title is text: a byte of the name that is no character becomes "?".
    return printable(name, "?");
}

std::vector<LoadedPuzzle> readPuzzleFile(const std::string& path) {
    const std::optional<FileFormat> format = fileFormatOf(path);
    refuseUnread(format, path);
    const std::string name = puzzleNameOf(path);
    if (*format == FileFormat::Vek) {
        // The crossword reader takes the open file itself and not a string, so the interchange
        // size limit does not apply on this path.
        InputFile file(path, path);
        return loadedVek(readCrosswordFile(file, path), name);
    }
    return loadedOf(
        readInterchange(*format, readWholeFile(path, path, kMaxInterchangeFileBytes), path), name);
}

std::vector<LoadedPuzzle> readPuzzleBytes(const std::string& bytes, FileFormat format,
                                          const std::string& shownName, const std::string& title) {
    refuseUnread(format, shownName);
    if (format == FileFormat::Vek)
        return loadedVek(readCrosswordFile(std::string_view(bytes), shownName), title);
    return loadedOf(readInterchange(format, bytes, shownName), title);
}

std::vector<LoadedPuzzle> readStandardInputPuzzles(FileFormat format) {
    // Asked before reading, so that an unreadable format is refused without waiting for input to
    // end.
    refuseUnread(format, standardInputName());
    // The largest field's .vek file is far larger than any interchange file.
    const std::uint64_t limit = format == FileFormat::Vek
                                    ? static_cast<std::uint64_t>(maxCrosswordFileBytes())
                                    : kMaxInterchangeFileBytes;
    // The name of standard input serves twice: in messages, and as the title of a puzzle that
    // brings none.
    return readPuzzleBytes(readStandardInput(limit), format, standardInputName(),
                           standardInputName());
}

LoadedPuzzle choosePuzzle(std::vector<LoadedPuzzle> all, const std::string& path,
                          std::optional<int> index) {
    // index counts from 0 and the message from 1: index 3 in a file of three is reported as number
    // 4 of 3.
    if (index && (*index < 0 || *index >= static_cast<int>(all.size())))
        throw FileError(formatted(tr("В файле %s нет кроссворда номер %d: их там %d."),
                                  quoted(path).c_str(), *index + 1, static_cast<int>(all.size())),
                        "no-such-puzzle");
    // Without an index the first puzzle is taken. The list must not be empty then, as at(0) would
    // throw std::out_of_range and not a FileError.
    LoadedPuzzle chosen = std::move(all.at(static_cast<std::size_t>(index.value_or(0))));
    // The note appears only when the caller did not choose; asking for index 0 outright adds none.
    // Moving a puzzle out left the list's size as it was.
    if (!index && all.size() > 1)
        chosen.puzzle.notes.push_back(formatted(tr("В файле %s %d кроссвордов; прочитан первый."),
                                                quoted(path).c_str(),
                                                static_cast<int>(all.size())));
    return chosen;
}

LoadedPuzzle readPuzzle(const std::string& path, std::optional<int> index) {
    return choosePuzzle(readPuzzleFile(path), path, index);
}

// A puzzle from a .vek file carries the crossword as it was read, and a copy of that is returned;
// one from an interchange format is converted anew at each call.
Crossword crosswordOfLoaded(const LoadedPuzzle& loaded) {
    if (loaded.crossword)
        return *loaded.crossword;
    return crosswordOf(loaded.puzzle);
}

} // namespace vek2
