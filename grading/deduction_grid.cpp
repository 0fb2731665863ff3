/*
 * Holds the cells of a puzzle together with one solver line for each column and row, and carries
 * decisions between them. A decision enters the cells from a line through takeChanges or from
 * outside through decide, and its position is queued as news for the lines that have yet to hear
 * of it. A line lags behind the cells until deliverNews writes its news into it, so that call
 * belongs before further work on the line. A clash is reported by returning false, and the value
 * that was there first stays.
 */
#include "deduction_grid.h"

#include "sol_line.h"
#include "sol_line_mixed.h"
#include "solve_environment.h"

namespace vek2 {

namespace {

constexpr std::size_t kLinesBetweenStops = 64;

} // namespace

std::shared_ptr<SolLineBase>
makeLineSolver(const ClueLine& clue, const std::vector<SolCell>& solution, bool isRow, int number) {
    if (clue.mixed)
        return std::make_shared<SolLineMixed>(clue, solution, isRow, number);
    return std::make_shared<SolLine>(clue, solution, isRow, number);
}

DeductionGrid::DeductionGrid(const Puzzle& puzzle, bool selfChecks,
                             const std::function<bool()>& stopBuilding)
    : width_(static_cast<unsigned>(puzzle.width)), height_(static_cast<unsigned>(puzzle.height)),
      cells_(static_cast<std::size_t>(width_) * height_, kUnknown),
      unknown_(static_cast<long long>(cells_.size())) {
    // Ids run through the columns first, then the rows: with width 5, id 6 is row 1.
    const std::size_t count = static_cast<std::size_t>(width_) + height_;
    const auto solutionAt = [&](std::size_t x, std::size_t y) -> SolCell {
        // Row by row: with width 10, x 3 and y 2 give 23. An index past the end of the picture
        // reads as empty.
        const std::size_t i = x + width_ * y;
        return selfChecks && i < puzzle.picture.size() ? static_cast<SolCell>(puzzle.picture[i])
                                                       : kEmpty;
    };
    lines_.reserve(count);
    for (std::size_t id = 0; id < count; ++id) {
        // Asked at ids 64, 128 and so on. The exception leaves the constructor, so no half-built
        // grid remains.
        if (stopBuilding && id % kLinesBetweenStops == 0 && id > 0 && stopBuilding())
            throw SolveBuildStopped();
        const bool row = id >= width_;
        const std::size_t n = row ? id - width_ : id;
        const ClueLine& clue = row ? puzzle.rows[n] : puzzle.columns[n];
        std::vector<SolCell> solution(row ? width_ : height_);
        for (std::size_t i = 0; i < solution.size(); ++i)
            solution[i] = row ? solutionAt(i, n) : solutionAt(n, i);
        // Only the address is kept, so the puzzle must outlive the grid and its clue lines must
        // not move.
        clues_.push_back(&clue);
        lines_.push_back(makeLineSolver(clue, solution, row, static_cast<int>(n)));
        // A copy holds nothing against the picture (the blocks' true starts
        // included).
        if (!selfChecks)
            lines_.back() = lines_.back()->trialCopy();
        if (!lines_.empty() && lines_.back() != lines_.front())
            lines_.back()->shareScratch(*lines_.front());
        hasMixed_ = hasMixed_ || clue.mixed;
        for (const ClueBlock& block : clue.blocks)
            colourPuzzle_ = colourPuzzle_ || block.colour > 1;
    }
    hasNews_.assign(count, 0);
    news_.resize(count);
}

void DeductionGrid::addNews(std::size_t id, int at) {
    hasNews_[id] = 1;
    news_[id].push_back(at);
}

bool DeductionGrid::deliverNews(std::size_t id) {
    if (!hasNews_[id])
        return true;
    SolLineBase& target = *lines_[id];
    bool consistent = true;
    for (int i : news_[id]) {
        // The value is looked up at delivery, since news holds positions only.
        const SolCell value = cells_[cellIndex(id, i)];
        const SolCell known = target.cells()[static_cast<std::size_t>(i)];
        if (known == value)
            continue;
        // The line keeps its own value, and the rest of the news is still delivered before false
        // is returned.
        if (!isUnknown(known))
            consistent = false;
        else
            target.setSol(i, value, "grading");
    }
    news_[id].clear();
    hasNews_[id] = 0;
    return consistent;
}

bool DeductionGrid::takeChanges(std::size_t id, const std::vector<int>& set,
                                std::vector<std::size_t>* decided) {
    const SolLineBase& source = *lines_[id];
    bool consistent = true;
    for (int i : set) {
        const SolCell value = source.cells()[static_cast<std::size_t>(i)];
        const std::size_t at = cellIndex(id, i);
        // A value the grid already has makes no news, so passing the same positions again is
        // harmless.
        if (cells_[at] == value || isUnknown(value))
            continue;
        if (!isUnknown(cells_[at])) {
            consistent = false;
            continue;
        }
        cells_[at] = value;
        // Lowered only when an unknown cell becomes known, which keeps it equal to the number of
        // unknown cells.
        --unknown_;
        // Only the crossing line is told, as the source line made the decision. Row 2 setting its
        // cell 7 gives column 7 news at position 2.
        addNews(crossingId(id, i), static_cast<int>(numberOf(id)));
        if (decided)
            decided->push_back(at);
    }
    return consistent;
}

bool DeductionGrid::decide(std::size_t cell, SolCell value) {
    if (cells_[cell] == value)
        return true;
    if (!isUnknown(cells_[cell]))
        return false;
    cells_[cell] = value;
    --unknown_;
    const unsigned x = static_cast<unsigned>(columnOf(cell)),
                   y = static_cast<unsigned>(rowOf(cell));
    // Neither line made this decision, so both are told, each with the position in its own
    // direction.
    addNews(columnId(x), static_cast<int>(y));
    addNews(rowId(y), static_cast<int>(x));
    return true;
}

} // namespace vek2
