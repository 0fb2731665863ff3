#pragma once
// The cells a grading run has decided and one line solver per column and
// row, numbered columns first, with each line's news: the cells decided by
// the lines crossing it that it has not read yet.
#include "clue_puzzle.h"
#include "sol_cell.h"
#include "sol_line_base.h"

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

namespace vek2 {

class DeductionGrid {
public:
    // The lines of the puzzle's clues, every cell unknown. With self-checks
    // the lines hold every deduction against the picture, which must then
    // solve the clues: a deduction that differs is a fault of the logic and
    // throws ConsistencyError. Without, a contradiction shows as a line
    // left without a placement (ConsistencyError) or a cell written over.
    // stopBuilding, when given, is asked every few lines while they are
    // built; true throws SolveBuildStopped.
    DeductionGrid(const Puzzle& puzzle, bool selfChecks,
                  const std::function<bool()>& stopBuilding = {});
    DeductionGrid(const DeductionGrid&) = delete;
    DeductionGrid& operator=(const DeductionGrid&) = delete;

    unsigned width() const { return width_; }
    unsigned height() const { return height_; }
    std::size_t lineCount() const { return lines_.size(); }
    std::size_t cellCount() const { return cells_.size(); }
    std::size_t columnId(unsigned x) const { return x; }
    std::size_t rowId(unsigned y) const { return width_ + static_cast<std::size_t>(y); }
    bool isRow(std::size_t id) const { return id >= width_; }
    // The column's or row's number, from 0.
    unsigned numberOf(std::size_t id) const {
        return static_cast<unsigned>(isRow(id) ? id - width_ : id);
    }
    // The board's index of cell i of line id, and the line crossing it there.
    std::size_t cellIndex(std::size_t id, int i) const {
        const std::size_t n = numberOf(id), at = static_cast<std::size_t>(i);
        return isRow(id) ? at + width_ * n : n + width_ * at;
    }
    std::size_t crossingId(std::size_t id, int i) const {
        return isRow(id) ? static_cast<std::size_t>(i) : width_ + static_cast<std::size_t>(i);
    }
    std::size_t columnOf(std::size_t cell) const { return cell % width_; }
    std::size_t rowOf(std::size_t cell) const { return cell / width_; }

    const std::vector<SolCell>& cells() const { return cells_; }
    SolCell cell(std::size_t i) const { return cells_[i]; }
    long long unknownCells() const { return unknown_; }
    const ClueLine& clue(std::size_t id) const { return *clues_[id]; }
    const SolLineBase& line(std::size_t id) const { return *lines_[id]; }
    SolLineBase& line(std::size_t id) { return *lines_[id]; }
    // The lines as held, for the trials that copy them.
    const std::shared_ptr<SolLineBase>& held(std::size_t id) const { return lines_[id]; }
    bool colourPuzzle() const { return colourPuzzle_; }
    // Some line is unordered (its colour reach is not known).
    bool hasMixedLines() const { return hasMixed_; }

    // Gives the line the cells of its news; it has none afterwards. False
    // when the line knew one of them with another value.
    bool hasNews(std::size_t id) const { return hasNews_[id] != 0; }
    bool deliverNews(std::size_t id);
    // Writes the cells the line set (positions along it) into the board;
    // the newly decided board cells are appended to decided. False when a
    // cell was known with another value (a contradiction).
    bool takeChanges(std::size_t id, const std::vector<int>& set,
                     std::vector<std::size_t>* decided);
    // A cell decided outside the lines (a cell given, a refuted value's
    // other one): news for both its lines. False when known otherwise.
    bool decide(std::size_t cell, SolCell value);

private:
    void addNews(std::size_t id, int at);

    unsigned width_ = 0, height_ = 0;
    std::vector<SolCell> cells_;
    long long unknown_ = 0;
    std::vector<const ClueLine*> clues_;
    std::vector<std::shared_ptr<SolLineBase>> lines_;
    std::vector<std::uint8_t> hasNews_;
    std::vector<std::vector<int>> news_;
    bool colourPuzzle_ = false;
    bool hasMixed_ = false;
};

// A line solver of the clue, built as the solver builds its own.
std::shared_ptr<SolLineBase>
makeLineSolver(const ClueLine& clue, const std::vector<SolCell>& solution, bool isRow, int number);

} // namespace vek2
