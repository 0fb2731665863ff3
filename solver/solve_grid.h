#pragma once
// The whole crossword under solving: the grid of cells found so far, one line
// solver per column and per row, and the solving loop that combines line
// logic with the deeper steps and counts the difficulty.
#include "clue_line.h"
#include "refreshable.h"
#include "sol_cell.h"
#include "solve_environment.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class SolLineBase;

class SolveGrid {
public:
    // picture: the author's cells, row by row, width = columns.size().
    SolveGrid(const std::vector<ClueLine>& columns, const std::vector<ClueLine>& rows,
              const std::vector<std::uint8_t>& picture);
    // A trial copy: cells and line solvers copied, stop clear, queue empty.
    SolveGrid(const SolveGrid& other);
    SolveGrid& operator=(const SolveGrid&) = delete;
    ~SolveGrid();

    void setEnvironment(SolveEnvironment environment) { environment_ = std::move(environment); }

    // The solving loop. Returns -1 when stopped by the user, else the
    // difficulty count. A consistency error ends the loop; its text goes to
    // the environment's showMessage and stays in lastMessage().
    int solve(Refreshable* refresher, bool allowTrials, bool allowEdgeTests);

    const std::optional<std::string>& lastMessage() const { return lastMessage_; }

    std::vector<SolCell> cells; // width x height, cell (x, y) at x + width * y
    unsigned width = 0;
    unsigned height = 0;
    bool stop = false; // the user asked to stop
    bool colourPuzzle = false;

    // The steps of the loop, each true when it changed something.
    void fillQueue();
    bool testLines();
    bool testColours();
    bool testVariants();
    bool tryPositions(Refreshable* refresher);

    std::vector<std::unique_ptr<SolLineBase>> columnLines;
    std::vector<std::unique_ptr<SolLineBase>> rowLines;

private:
    std::vector<SolLineBase*> queue_;
    SolveEnvironment environment_;
    std::optional<std::string> lastMessage_;
};
