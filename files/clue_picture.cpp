/*
 * Finds the picture for a puzzle that has only clues and words the outcome for the user.
 * solveForPicture runs the solver, then either stores the picture in the puzzle or throws
 * NoSinglePicture. cluesVerdictMessage supplies the text for both the exception and the note that
 * accompanies a picture not known to be the only one.
 */
#include "clue_picture.h"
#include "formatted.h"
#include "translate.h"

#include "file_error.h"

namespace vek2 {

namespace {

// Why a search that ended without an answer ended: its time, its memory
// budget (the check's own message, with the figure), or a stop.
std::string whyStopped(const UniquenessResult& check) {
    if (check.timedOut)
        return tr("кончилось время, отведённое на поиск");
    if (!check.stopped && !check.message.empty())
        return check.message;
    return tr("поиск остановлен");
}

} // namespace

std::string cluesVerdictMessage(const ClueSolution& solution, const ExchangePuzzle& puzzle,
                                const std::string& name) {
    const std::string file = quoted(name);
    switch (solution.verdict) {
    case Verdict::none:
        if (puzzle.coloursMerged)
            return formatted(tr("ни одна картинка не подходит к числам в файле %s: в нём больше "
                                "цветов, чем в палитре, и слитые цвета требуют промежутков, "
                                "которых у чисел нет"),
                             file.c_str());
        return formatted(tr("ни одна картинка не подходит к числам в файле %s"), file.c_str());
    case Verdict::multiple:
        // The number of differing cells is given only when the map is complete, because a count
        // from a partial map could be too low.
        if (!solution.check.mapComplete)
            return formatted(tr("числа в файле %s допускают несколько картинок"), file.c_str());
        return formatted(tr("числа в файле %s допускают несколько картинок (клеток, в которых "
                            "они различаются: %lld)"),
                         file.c_str(), solution.check.ambiguousCount);
    case Verdict::unknown:
        // An interrupted search has two outcomes: no picture was found yet, or one was found and
        // only the check for a second was cut short.
        return solution.picture.empty()
                   ? formatted(tr("поиск картинки по числам в файле %s прерван: %s"), file.c_str(),
                               whyStopped(solution.check).c_str())
                   : formatted(tr("картинка по числам в файле %s найдена, но проверка, "
                                  "единственная ли она, прервана: %s"),
                               file.c_str(), whyStopped(solution.check).c_str());
    case Verdict::unique:
        break;
    }
    return {};
}

ClueSolution solveForPicture(ExchangePuzzle& puzzle, bool any, const std::string& name,
                             std::vector<std::string>& notes, const AnalysisControl& control) {
    // A puzzle that brings its own picture is not searched at all: it is returned under the
    // verdict unique, with an empty check result.
    if (puzzle.hasPicture())
        return {Verdict::unique, puzzle.picture, {}};
    // Whether the picture is the only one is all the programs say of it.
    ClueSolution solution =
        solveClues(puzzle.width, puzzle.height, puzzle.columns, puzzle.rows, control, false);
    // With `any`, a picture is enough even if the verdict is multiple or unknown. Without it, only
    // a unique verdict passes, so a puzzle with two solutions throws although a picture was found.
    const bool usable = solution.verdict == Verdict::unique || (any && !solution.picture.empty());
    if (!usable)
        throw NoSinglePicture(cluesVerdictMessage(solution, puzzle, name), solution);
    if (solution.verdict != Verdict::unique)
        notes.push_back(cluesVerdictMessage(solution, puzzle, name));
    // Stored only after the test above, so a puzzle whose search failed keeps its empty picture.
    // It is copied because the caller also gets the solution.
    puzzle.picture = solution.picture;
    return solution;
}

} // namespace vek2
