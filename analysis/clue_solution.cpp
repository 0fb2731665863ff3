#include "clue_solution.h"
#include "translate.h"

#include "puzzle.h"
#include "refreshable.h"
#include "solve_grid.h"
#include "solve_memory.h"
#include "watch.h"

#include <algorithm>

namespace vek2 {

namespace {

enum class Logic {
    skipped,       // its grid would not fit the solver's budget, or it met an error
    solved,        // every cell fixed: the only picture
    open,          // some cells left for the search
    contradiction, // no picture fits
    stopped,
};

// Stops a run on the clues alone when the watch says so or when it meets a
// contradiction.
class CluesRefresher : public Refreshable {
public:
    CluesRefresher(SolveGrid& grid, Watch& watch) : grid_(grid), watch_(watch) {}
    void refresh() override {
        if (grid_.contradicted() || watch_.poll())
            grid_.requestStop();
    }

private:
    SolveGrid& grid_;
    Watch& watch_;
};

bool fixedLinesFit(const Puzzle& puzzle, const std::vector<SolCell>& known) {
    const std::size_t w = static_cast<std::size_t>(puzzle.width);
    const std::size_t h = static_cast<std::size_t>(puzzle.height);
    std::vector<std::uint8_t> cells(known.size());
    std::vector<std::uint8_t> fixed(w + h, 1); // columns, then rows
    for (std::size_t i = 0; i < known.size(); ++i) {
        if (isUnknown(known[i]))
            fixed[i % w] = fixed[w + i / w] = 0;
        else
            cells[i] = static_cast<std::uint8_t>(known[i]);
    }
    for (std::size_t x = 0; x < w; ++x)
        if (fixed[x] &&
            !lineFits(puzzle.columns[x],
                      clueLineOf(cells.data() + x, static_cast<std::ptrdiff_t>(w), puzzle.height)))
            return false;
    for (std::size_t y = 0; y < h; ++y)
        if (fixed[w + y] &&
            !lineFits(puzzle.rows[y], clueLineOf(cells.data() + w * y, 1, puzzle.width)))
            return false;
    return true;
}

// Line logic on the clues alone: what it fixes is the same in every
// solution.
Logic cluesLogic(const Puzzle& puzzle, Watch& watch, const AnalysisControl& control,
                 std::vector<SolCell>& known) {
    if (puzzle.cellCount() == 0 || !puzzleShapeError(puzzle).empty() ||
        solveMemoryNeed(puzzle.columns, puzzle.rows) > kSolveMemoryBudget)
        return Logic::skipped;
    watch.setStage(AnalysisStage::lineLogic);
    SolveGrid grid(puzzle.columns, puzzle.rows, SolveGrid::CluesOnly{});
    SolveEnvironment environment;
    environment.clock = control.clock;
    grid.setEnvironment(environment);
    // Clues that no picture fits would keep the line solvers writing known
    // cells over: the run stops at the first look after that.
    CluesRefresher refresher(grid, watch);
    grid.solve(&refresher, false, false);
    if (grid.contradicted())
        return Logic::contradiction;
    if (grid.lastMessage())
        return Logic::skipped;
    if (grid.stopFlagSet() || watch.stopSeen())
        return Logic::stopped;
    known = grid.takeCells();
    // Every line logic fixed whole is that line of every picture, unless
    // there is none: a line that misses its clue is a contradiction (the
    // search, which takes such lines as settled, would not see it).
    if (!fixedLinesFit(puzzle, known))
        return Logic::contradiction;
    return std::any_of(known.begin(), known.end(), isUnknown) ? Logic::open : Logic::solved;
}

} // namespace

ClueSolution solveClues(int width, int height, const std::vector<ClueLine>& columns,
                        const std::vector<ClueLine>& rows, const AnalysisControl& control,
                        bool ambiguityMap) {
    ClueSolution solution;
    Puzzle puzzle;
    puzzle.width = width;
    puzzle.height = height;
    puzzle.columns = columns;
    puzzle.rows = rows;
    if (width > 0 && height > 0)
        puzzle.picture.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height),
                              0);

    std::vector<SolCell> known;
    // The time the search may take is what line logic leaves of the limit.
    AnalysisControl rest = control;
    {
        Watch watch(control);
        const Logic logic = cluesLogic(puzzle, watch, control, known);
        if (logic == Logic::stopped) {
            solution.check.stopped = true;
            solution.check.timedOut = watch.timedOut();
            solution.check.stage = AnalysisStage::lineLogic;
            solution.check.seconds = watch.seconds();
            return solution;
        }
        if (logic == Logic::contradiction) {
            solution.verdict = solution.check.verdict = Verdict::none;
            solution.check.message = tr("Ни одна картинка не подходит к этим цифрам!");
            solution.check.seconds = solution.check.verdictSeconds = watch.seconds();
            return solution;
        }
        if (logic == Logic::solved) {
            solution.verdict = Verdict::unique;
            solution.picture.assign(known.begin(), known.end());
            UniquenessResult& check = solution.check;
            check.verdict = Verdict::unique;
            check.ambiguous.assign(solution.picture.size(), 0);
            check.mapComplete = true;
            check.solvedByLogic = true;
            check.seconds = check.verdictSeconds = watch.seconds();
            return solution;
        }
        if (control.timeLimit > 0)
            rest.timeLimit = std::max(control.timeLimit - watch.seconds(), 1e-9);
        if (logic == Logic::skipped)
            known.clear();
    }
    // The cells logic fixed stand in the picture, the rest are background:
    // any solution found that differs from it is a picture of these clues.
    for (std::size_t i = 0; i < known.size(); ++i)
        if (!isUnknown(known[i]))
            puzzle.picture[i] = static_cast<std::uint8_t>(known[i]);
    UniquenessOptions findOne;
    findOne.ambiguityMap = false;
    if (!known.empty())
        findOne.known = &known;
    const UniquenessResult found = checkUniqueness(puzzle, findOne, rest);
    if (found.verdict == Verdict::none || found.verdict == Verdict::unknown) {
        solution.verdict = found.verdict;
        solution.check = found;
        return solution;
    }
    if (!found.pictureFits)
        puzzle.picture = found.otherSolution;
    solution.picture = puzzle.picture;
    UniquenessOptions whole;
    whole.ambiguityMap = ambiguityMap;
    if (!known.empty())
        whole.known = &known;
    if (rest.timeLimit > 0)
        rest.timeLimit = std::max(rest.timeLimit - found.seconds, 1e-9);
    solution.check = checkUniqueness(puzzle, whole, rest);
    solution.verdict = solution.check.verdict;
    return solution;
}

} // namespace vek2
