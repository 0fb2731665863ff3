/*
 * Runs the search for a publishable picture on a loaded puzzle, applies the changes it finds and
 * words the outcome. Refusals are thrown before the puzzle is touched, so a caller that catches
 * one still holds the picture and clues it passed in.
 */
#include "publishable_step.h"
#include "formatted.h"
#include "translate.h"

#include "change_count.h"
#include "grade.h"
#include "publishable_search.h"
#include "repair_search.h"

#include <algorithm>
#include <thread>

namespace vek2 {

std::string makeLoadedPublishable(LoadedPuzzle& loaded, const ImageCosts* costs,
                                  const PublishableRequest& request, const std::string& path) {
    ExchangePuzzle& puzzle = loaded.puzzle;
    PublishableOptions options;
    options.imageCosts = costs;
    // 0 stands for a limit that was not given.
    options.maxChanges = request.maxChanges.value_or(0);
    options.maxGrade = request.maxGrade.value_or(0);
    // hardware_concurrency() may return 0 when the count is unknown; the bounds make that 1
    // thread, and 16 processors give 4.
    options.threads =
        static_cast<int>(std::max(1u, std::min(4u, std::thread::hardware_concurrency())));
    const PublishableResult result = makePublishable(puzzle, options);
    if (!result.message.empty())
        throw NotPublishable(formatted(tr("%s: %s"), quoted(path).c_str(), result.message.c_str()));
    // Tested before the general refusal, which would also match and would blame unsolved cells
    // instead of the grade.
    if (!result.publishable && result.aboveGrade)
        throw NotPublishable(
            formatted(tr("%s не удалось сделать публикуемым со сложностью не выше «%s»: логика "
                         "решает найденные рисунки, но они сложнее."),
                      quoted(path).c_str(), gradeName(request.maxGrade.value_or(0))));
    if (!result.publishable)
        throw NotPublishable(
            formatted(tr("%s не удалось сделать публикуемым: после лучших найденных изменений (%s) "
                         "логика не решает %s клеток."),
                      quoted(path).c_str(), std::to_string(result.changes.size()).c_str(),
                      std::to_string(result.openCells).c_str()));
    if (result.alreadyPublishable)
        return tr("кроссворд уже публикуемый: ни одна клетка не изменена");
    // Picture and clues are replaced together so that they keep describing each other.
    const Puzzle changed = applyChanges(puzzle, result.changes);
    puzzle.picture = changed.picture;
    puzzle.columns = changed.columns;
    puzzle.rows = changed.rows;
    // The crossword holds its own copy of the cells and needs the same changes; its lines are
    // updated once, after the last cell.
    if (loaded.crossword) {
        for (const CellChange& c : result.changes)
            loaded.crossword->setCell(c.x, c.y, c.colour);
        loaded.crossword->updateLines();
    }
    return changedCellsText(static_cast<long long>(result.changes.size()),
                            static_cast<long long>(puzzle.cellCount()));
}

} // namespace vek2
