/*
 * Turns a path into puzzles along two branches chosen by extension: a .vek file yields one puzzle
 * together with its crossword, the exchange formats yield a list of puzzles without one.
 * loadPuzzle picks one from that list, and loadCrossword fills in a missing picture from the clue
 * solver before crosswordOfLoaded gives the result. The readers' own error types are rethrown as
 * PuzzleFileError, so a caller has one type to catch. solveForPicture applies a stricter rule to
 * the same solver: a picture not proved to be the only one is refused unless the caller accepts
 * any.
 */
#include "puzzle_file.h"
#include "formatted.h"
#include "translate.h"

#include "crossword_reader.h"
#include "exchange_error.h"
#include "exchange_file.h"
#include "file_error.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace vek2 {

namespace {

std::string lowerExtension(const std::string& path) {
    std::string extension = std::filesystem::path(path).extension().string();
    // tolower is undefined for negative values, and a plain char of a non-ASCII name may be
    // negative, hence the cast to unsigned char.
    for (char& ch : extension)
        ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return extension;
}

// A file name may hold any bytes; titles must be UTF-8. Bytes that do not
// form UTF-8 become "?".
std::string validUtf8(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        // The top bits of the lead byte give the length of the sequence: 0xd0 >> 5 is 6, so two
        // bytes. Length 0 marks a byte that cannot begin a character, such as a stray continuation
        // byte.
        const std::size_t length = byte < 0x80           ? 1
                                   : (byte >> 5) == 0x6  ? 2
                                   : (byte >> 4) == 0xe  ? 3
                                   : (byte >> 3) == 0x1e ? 4
                                                         : 0;
        // The length test comes first, so the loop below never looks past the end when a name
        // stops in the middle of a character.
        bool valid = length > 0 && i + length <= text.size();
        for (std::size_t k = 1; valid && k < length; ++k)
            valid = (static_cast<unsigned char>(text[i + k]) & 0xc0) == 0x80;
        if (valid) {
            out.append(text, i, length);
            i += length;
        } else {
            // Only one byte is given up, so a good character right after a broken lead byte
            // survives: 0xd0 0x41 becomes "?A".
            out += '?';
            ++i;
        }
    }
    return out;
}

} // namespace

bool isPuzzlePath(const std::string& path) {
    // OlsakG is a format exchangeFormatOf can return, yet it is refused here. loadPuzzles asks
    // this same function, so the two agree on what can be read.
    const std::optional<ExchangeFormat> format = exchangeFormatOf(path);
    return lowerExtension(path) == ".vek" || (format && *format != ExchangeFormat::OlsakG);
}

std::vector<LoadedPuzzle> loadPuzzles(const std::string& path) {
    const std::string name = validUtf8(std::filesystem::path(path).stem().string());
    std::vector<LoadedPuzzle> loaded;
    try {
        if (lowerExtension(path) == ".vek") {
            ReadCrossword read = loadCrosswordFile(path);
            LoadedPuzzle one;
            // The exchange form is built while read.crossword is still whole; the move into
            // one.crossword has to come after it.
            one.puzzle = exchangePuzzleOf(read.crossword, name);
            one.puzzle.notes = std::move(read.repairs);
            one.crossword = std::move(read.crossword);
            loaded.push_back(std::move(one));
            return loaded;
        }
        // This error passes both handlers below, as PuzzleFileError derives from neither of their
        // types.
        if (!isPuzzlePath(path))
            throw PuzzleFileError(
                formatted(tr("неизвестное расширение входного файла «%s»: ожидается .vek, .xml, "
                             ".non или .cwd"),
                          path.c_str()));
        std::vector<ExchangePuzzle> puzzles = readExchangeSet(path);
        for (std::size_t i = 0; i < puzzles.size(); ++i) {
            LoadedPuzzle one;
            one.puzzle = std::move(puzzles[i]);
            // The number is the place in the file, counted from 1 and including titled puzzles:
            // the untitled second puzzle of a three-puzzle set.xml becomes "set #2".
            if (one.puzzle.info.title.empty())
                one.puzzle.info.title =
                    puzzles.size() > 1 ? name + " #" + std::to_string(i + 1) : name;
            loaded.push_back(std::move(one));
        }
    } catch (const CrosswordFileError& e) {
        throw PuzzleFileError(e.what());
    } catch (const ExchangeError& e) {
        throw PuzzleFileError(e.what());
    }
    return loaded;
}

LoadedPuzzle loadPuzzle(const std::string& path, std::optional<int> index) {
    std::vector<LoadedPuzzle> all = loadPuzzles(path);
    // Indexes count from 0 and the message from 1: index 4 in a file of three is reported as
    // puzzle 5 of 3.
    if (index && (*index < 0 || *index >= static_cast<int>(all.size())))
        throw PuzzleFileError(formatted(tr("в файле «%s» нет кроссворда номер %d: их там %d"),
                                        path.c_str(), *index + 1, static_cast<int>(all.size())));
    LoadedPuzzle chosen = std::move(all[static_cast<std::size_t>(index.value_or(0))]);
    // Moving an element out leaves the size of the vector unchanged, so the count is still right
    // here.
    if (!index && all.size() > 1)
        chosen.puzzle.notes.push_back(formatted(tr("В файле «%s» %d кроссвордов; прочитан первый."),
                                                path.c_str(), static_cast<int>(all.size())));
    return chosen;
}

ClueSolution solvePuzzle(const Puzzle& puzzle, double timeLimit) {
    AnalysisControl control;
    control.timeLimit = timeLimit;
    return solveClues(puzzle.width, puzzle.height, puzzle.columns, puzzle.rows, control);
}

std::string cluesVerdictMessage(const ClueSolution& solution, const std::string& name) {
    switch (solution.verdict) {
    case Verdict::none:
        return formatted(tr("ни одна картинка не подходит к числам в файле «%s»"), name.c_str());
    case Verdict::multiple:
        return formatted(tr("числа в файле «%s» допускают несколько картинок (клеток, в которых "
                            "они различаются: %lld)"),
                         name.c_str(), solution.check.ambiguousCount);
    case Verdict::unknown:
        // An interrupted search has two outcomes: no picture yet, or a picture whose uniqueness
        // was not settled.
        return solution.picture.empty()
                   ? formatted(tr("поиск картинки по числам в файле «%s» прерван"), name.c_str())
                   : formatted(tr("картинка по числам в файле «%s» найдена, но проверка, "
                                  "единственная ли она, прервана"),
                               name.c_str());
    case Verdict::unique:
        break;
    }
    return {};
}

int puzzleCount(const std::string& path) {
    // Neither case needs reading: a .vek file holds one puzzle, and an unknown extension counts as
    // one so that loading it later reports the error.
    if (lowerExtension(path) == ".vek" || !isPuzzlePath(path))
        return 1;
    try {
        return std::max(1, static_cast<int>(loadPuzzles(path).size()));
    } catch (const PuzzleFileError&) {
        return 1;
    }
}

Crossword loadCrossword(const std::string& path, std::optional<int> index, double timeLimit,
                        std::vector<std::string>& notes) {
    LoadedPuzzle loaded = loadPuzzle(path, index);
    // Whatever the caller had in notes is replaced here, while solveForPicture adds to the list it
    // is given.
    notes = loaded.puzzle.notes;
    if (!loaded.puzzle.hasPicture()) {
        const ClueSolution solution = solvePuzzle(loaded.puzzle, timeLimit);
        // The test is for a picture, not for the verdict: with several solutions, or a check cut
        // short, the picture found is used and the doubt goes into notes.
        if (solution.picture.empty())
            throw PuzzleFileError(cluesVerdictMessage(solution, path));
        if (solution.verdict != Verdict::unique)
            notes.push_back(cluesVerdictMessage(solution, path));
        loaded.puzzle.picture = solution.picture;
    }
    return crosswordOfLoaded(loaded);
}

void solveForPicture(ExchangePuzzle& puzzle, bool any, const std::string& name,
                     std::vector<std::string>& notes) {
    if (puzzle.hasPicture())
        return;
    const ClueSolution solution = solvePuzzle(puzzle);
    // Without `any` only a proved single picture passes. With it, a picture from a multiple or
    // interrupted verdict passes too, but an empty one never does.
    const bool usable = solution.verdict == Verdict::unique ||
                        (any && !solution.picture.empty() && solution.verdict != Verdict::none);
    if (!usable)
        throw NoSinglePicture(cluesVerdictMessage(solution, name),
                              solution.verdict == Verdict::multiple);
    if (solution.verdict != Verdict::unique)
        notes.push_back(cluesVerdictMessage(solution, name));
    puzzle.picture = solution.picture;
}

Crossword crosswordOfLoaded(const LoadedPuzzle& loaded) {
    // The stored crossword is preferred over a rebuilt one and is returned as a copy, so `loaded`
    // stays usable.
    if (loaded.crossword)
        return *loaded.crossword;
    return crosswordOf(loaded.puzzle);
}

} // namespace vek2
