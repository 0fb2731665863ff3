#pragma once
// Trying the other value of a cell: assume it, let every line that learns
// something apply the whole line's logic, all such lines of a round against
// the cells as the round found them, and see whether some line runs into a
// contradiction, and after how many rounds. In round one the cell's own row
// and column work; a contradiction by round two needs just one line crossing
// them: two lines together.
#include "deduction_grid.h"
#include "line_implications.h"

#include <atomic>
#include <cstddef>
#include <memory>
#include <vector>

namespace vek2 {

class ContradictionProbe {
public:
    // Probes from the grid's cells as they are now; the grid must not change
    // while the probe lives, and every line must have read its news. What a
    // line decides from one more cell is looked up in and kept in
    // implications, which may outlive the probe.
    ContradictionProbe(const DeductionGrid& grid, LineImplications& implications);

    struct Result {
        bool refuted = false;
        int rounds = 0;       // the round of the contradiction, or the rounds run
        std::size_t line = 0; // the line that ran into it
        // Or two lines of one round decided a cell differently: line and
        // this one, crossing it there.
        bool conflict = false;
        std::size_t crossing = 0;
        bool settled = false; // not refuted: nothing was left to learn
    };
    // Assumes value at cell and runs at most maxRounds rounds.
    Result run(std::size_t cell, SolCell value, int maxRounds);
    // The grid's lines the last run read: its result depends on nothing
    // else, so it stays while none of them changes.
    const std::vector<std::size_t>& linesRead() const { return readList_; }

private:
    SolLineBase& own(std::size_t id);
    void addNews(std::size_t id, int at);
    void reset();

    void markRead(std::size_t id) {
        if (!read_[id]) {
            read_[id] = 1;
            readList_.push_back(id);
        }
    }

    const DeductionGrid& grid_;
    LineImplications& implications_;
    std::vector<SolCell> cells_;
    std::vector<std::size_t> touched_; // cells that differ from the grid's
    std::vector<std::shared_ptr<SolLineBase>> copies_;
    std::vector<std::uint8_t> owned_;
    std::vector<bool> ordered_; // by line: an ordered line
    std::vector<std::size_t> ownedList_;
    // Lines whose implication was taken from the kept ones: the probe knows
    // more of them than the grid does.
    std::vector<std::uint8_t> served_;
    std::vector<std::uint8_t> read_;
    std::vector<std::size_t> readList_;
    std::vector<std::vector<int>> news_;
    std::vector<std::uint8_t> hasNews_;
    std::vector<std::size_t> withNews_;
    std::vector<std::size_t> newsKept_; // every line that got news in this run
    struct Write {
        std::size_t line;
        int at;
        SolCell value;
    };
    std::vector<Write> writes_;
    std::vector<int> set_;
    std::vector<LineImplications::Decided> kept_;
};

} // namespace vek2
