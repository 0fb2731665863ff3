/*
 * Finds a picture for bare clues by checking an empty field against them, then runs the full check
 * on the picture found. Both checks share one control, so a stop can fall in either.
 */
#include "clue_solution.h"

#include "puzzle.h"

namespace vek2 {

ClueSolution solveClues(int width, int height, const std::vector<ClueLine>& columns,
                        const std::vector<ClueLine>& rows, const AnalysisControl& control) {
    ClueSolution solution;
    Puzzle puzzle;
    puzzle.width = width;
    puzzle.height = height;
    puzzle.columns = columns;
    puzzle.rows = rows;
    if (width > 0 && height > 0)
        puzzle.picture.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height),
                              0);
    // An empty field stands in for the picture: any solution that differs
    // from it is a picture of these clues.
    UniquenessOptions findOne;
    // The first pass only needs some solution, so it goes without the map; the second, with
    // default options, checks the picture found.
    findOne.ambiguityMap = false;
    const UniquenessResult found = checkUniqueness(puzzle, findOne, control);
    if (found.verdict == Verdict::none || found.verdict == Verdict::unknown) {
        solution.verdict = found.verdict;
        solution.check = found;
        return solution;
    }
    // If the empty field itself fits the clues, it stays as the picture.
    if (!found.pictureFits)
        puzzle.picture = found.otherSolution;
    solution.picture = puzzle.picture;
    solution.check = checkUniqueness(puzzle, UniquenessOptions{}, control);
    solution.verdict = solution.check.verdict;
    return solution;
}

} // namespace vek2
