#pragma once
// The whole crossword under solving: the grid of cells found so far, one line
// solver per column and per row, and the solving loop that combines line
// logic with the deeper steps and counts the difficulty.
#include "clue_line.h"
#include "refreshable.h"
#include "sol_cell.h"
#include "sol_line_base.h"
#include "solve_environment.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <queue>
#include <string>
#include <vector>

namespace vek2 {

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
    SolLineBase::Lines columnLines;
    SolLineBase::Lines rowLines;
    bool colourPuzzle = false;

    // The steps of the loop, each (but fillQueue) true when it changed
    // something. tryPositions refreshes between trials and gives up when a
    // refresh asks to stop.
    void fillQueue();
    bool testLines();
    bool testColours();
    bool testVariants();
    bool tryPositions(Refreshable* refresher = nullptr);

    const std::vector<SolLineBase*>& queue() const { return queue_; }

    // For trials: the known cells written over with another value so far,
    // a cheap digest of the state, and whether everything that the further
    // solving of this trial depends on equals the other trial's.
    unsigned long overwrites() const;
    std::uint64_t trialStateDigest() const;
    bool sameTrialState(const SolveGrid& other) const;

private:
    std::size_t cellIndex(const SolLineBase& line, int i) const;
    std::size_t idOf(const SolLineBase& line) const;
    // The line may have changed: look at it in the next pass of line logic
    // and take its queue key again.
    void touch(SolLineBase& line);
    void addWork(std::size_t id);
    void writeToGrid(SolLineBase& line);
    SolLineBase& lineById(std::size_t id);
    const SolLineBase& lineById(std::size_t id) const;
    // Runs the propagation of one trial; false when it ran into a
    // contradiction.
    bool propagateTrial();

    std::vector<SolLineBase*> queue_;
    // Per line (columns, then rows): the grid holds cells the line has not
    // seen, and the versions at which the line was last found settled.
    std::vector<std::uint8_t> gridNews_;
    std::vector<int> newsFrom_, newsTo_; // the cells of the news
    std::vector<unsigned long> settledAt_;
    std::vector<unsigned long> noVariantsAt_;
    // Queue keys by line id.
    std::vector<int> keys_;
    std::vector<std::size_t> order_; // line ids in queue order
    std::vector<std::size_t> pos_;   // place of each line id in the queue
    // Lines that may have work, and the pass under way in queue order.
    std::vector<std::uint8_t> inWork_;
    std::vector<std::size_t> work_;
    std::vector<std::uint8_t> inPass_;
    std::priority_queue<std::pair<std::size_t, std::size_t>,
                        std::vector<std::pair<std::size_t, std::size_t>>, std::greater<>>
        pass_;
    long passPosition_ = -1;
    // Lines whose key may have changed since the queue was last filled.
    std::vector<std::uint8_t> keyDirty_;
    std::vector<std::size_t> keyDirtyList_;
    std::vector<std::size_t> movedIds_;
    std::vector<std::uint8_t> isMoved_;
    SolveEnvironment environment_;
    std::optional<std::string> lastMessage_;
};

// Bit i set where the grid already equals the picture.
void updateSolvedMask(const SolveGrid& grid, const std::vector<std::uint8_t>& picture,
                      std::vector<bool>& mask);

} // namespace vek2
