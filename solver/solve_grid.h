#pragma once
// One solving run of a crossword: the board of cells found so far, the line
// solvers (one per column and per row), the queue of lines line logic works
// through, and the deeper steps (the colour step, the variant step, edge
// probing, trials with their memory), composed by the solving loop that
// counts the difficulty.
#include "board.h"
#include "clue_line.h"
#include "colour_step.h"
#include "consistent_trials.h"
#include "edge_probing.h"
#include "line_queue.h"
#include "line_set.h"
#include "refreshable.h"
#include "settled_trials.h"
#include "sol_cell.h"
#include "solve_environment.h"

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vek2 {

class SolveGrid {
public:
    // How often a long step asks the refresher whether to stop (and lets the
    // window show its progress), in seconds of the environment's clock.
    static constexpr double kPollInterval = 0.05;

    // picture: the author's cells, row by row, width = columns.size();
    // stopBuilding as the environment's.
    SolveGrid(const std::vector<ClueLine>& columns, const std::vector<ClueLine>& rows,
              const std::vector<std::uint8_t>& picture,
              const std::function<bool()>& stopBuilding = {});
    // The clues alone, without an author's picture (a puzzle file of clues
    // only): nothing is checked against a picture, the clues tell whether the
    // crossword has colours, and contradicted() tells when they allow none.
    struct CluesOnly {};
    SolveGrid(const std::vector<ClueLine>& columns, const std::vector<ClueLine>& rows, CluesOnly);
    // A trial copy: cells and line solvers copied, stop clear, queue empty.
    SolveGrid(const SolveGrid& other);
    // A copy that shares every line with other until it changes it, and then
    // copies it (for trials and their snapshots: cheap when few lines change).
    // A snapshot (kept only to be compared with) leaves out the colour
    // step's possibilities, which only a grid that goes on solving needs.
    struct Sharing {
        bool snapshot = false;
    };
    SolveGrid(const SolveGrid& other, Sharing sharing);
    SolveGrid& operator=(const SolveGrid&) = delete;
    ~SolveGrid();

    void setEnvironment(SolveEnvironment environment) { environment_ = std::move(environment); }

    // The solving loop. Returns -1 when stopped, else the difficulty count.
    // A consistency error ends the loop; its text stays in lastMessage() for
    // the caller to show.
    int solve(Refreshable* refresher, bool allowTrials, bool allowEdgeTests);
    // Asks the run to stop at the next point it looks (a refresher does).
    void requestStop() { stop_ = true; }
    // The grid's own flag is set (the environment's aside).
    bool stopFlagSet() const { return stop_.load(std::memory_order_relaxed); }
    // The flag of the run's grid (a trial's root) or the environment's is
    // set: every loop ends at the next point it looks.
    bool stopRequested() const {
        const SolveGrid& root = poll_ ? *poll_->root : *this;
        return root.stop_.load(std::memory_order_relaxed) ||
               (root.environment_.stop && root.environment_.stop->load(std::memory_order_relaxed));
    }

    const std::optional<std::string>& lastMessage() const { return lastMessage_; }
    // How often the last run needed a probe of an edge and a trial to go on.
    int edgeProbesUsed() const { return edgeProbesUsed_; }
    int trialsUsed() const { return trialsUsed_; }

    unsigned width() const { return board_.width(); }
    unsigned height() const { return board_.height(); }
    // The cells found so far, width x height, cell (x, y) at x + width * y.
    const std::vector<SolCell>& cells() const { return board_.cells(); }
    SolCell cell(std::size_t i) const { return board_.at(i); }
    // Hands the cells over at the end of a run; the grid has none after.
    std::vector<SolCell> takeCells() { return board_.takeCells(); }
    // Writes a cell as shown, behind the line solvers' back (a state no run
    // reaches, for what only reads the grid).
    void showCell(std::size_t i, SolCell value) { board_.overwrite(i, value); }
    bool colourPuzzle() const { return colourPuzzle_; }
    // Line logic is sound: in a run from clues alone, a known cell written
    // over means no picture fits the clues (the line solvers, which take a
    // solution to exist, would go on writing it over).
    bool contradicted() const { return overwrites() != 0; }
    const SolLineBase& column(std::size_t x) const { return lines_[x]; }
    const SolLineBase& row(std::size_t y) const { return lines_[lines_.columnCount() + y]; }

    // The steps of the loop, each (but fillQueue) true when it changed
    // something. tryPositions refreshes between trials and gives up when a
    // refresh asks to stop.
    void fillQueue();
    bool testLines();
    bool testColours();
    bool testVariants();
    bool tryPositions(Refreshable* refresher = nullptr);

    // The lines in queue order.
    std::vector<const SolLineBase*> queue() const;

private:
    friend class SettledTrials;

    // The stop checks of one solving run, shared by its trials: every long
    // loop polls, and a poll calls the refresher once kPollInterval has
    // passed since the last call.
    struct Poll {
        SolveGrid* root = nullptr; // the grid whose stop flag counts
        Refreshable* refresher = nullptr;
        const Clock* clock = nullptr;
        double last = 0;
    };
    // Polls (stopRequested, calling the refresher when due); true when the
    // run is to stop.
    bool stopAsked();

    // The line for changing (copied first while shared).
    SolLineBase& own(std::size_t id);
    // The line may have work: it is taken in the next pass of line logic.
    void addWork(std::size_t id);
    // The line may have changed: look at it in the next pass of line logic
    // and take its queue key again.
    void touch(std::size_t id);
    // Writes the cells the line changed and clears its list of changes.
    void writeToGrid(SolLineBase& line);

    // Trials. The known cells written over with another value so far, and
    // whether everything that the further solving of this trial depends on
    // equals the other trial's.
    unsigned long overwrites() const { return lines_.overwrites(); }
    bool sameTrialState(const SolveGrid& other) const;
    // Runs the propagation of one trial; false when it ran into a
    // contradiction. settled: it ended where no step changes anything, with
    // no known cell ever written over.
    bool propagateTrial(bool& settled);
    // Whether the lines are of the kind whose steps are known to leave, when
    // settled, exactly the cells that every placement agrees on: ordered
    // lines of one colour with every length known.
    bool trialsImplyOthers() const;
    // Every line without variants, news or work, and no cell ever written
    // over: the state in which consistent trials are remembered.
    bool trialsRemembered() const;
    // The block and start that trial (line id, k) assumes, as assumePosition
    // chooses them; block -1 when it assumes nothing.
    std::pair<int, int> assumption(std::size_t id, int k) const;
    // Drops one start of a block of the line (owned), outside its own rules.
    void dropStart(SolLineBase& line, std::size_t block, int start);
    // In a settled trial: drops the starts and settles again; false when
    // that runs into a contradiction or does not settle.
    bool dropStarts(const std::vector<SettledTrials::RefutedStart>& starts);

    Board board_;
    LineQueue queue_;
    bool colourPuzzle_ = false;
    std::atomic<bool> stop_{false}; // a refresher asks to stop; a copy starts clear
    Poll* poll_ = nullptr;
    SettledTrials settledTrials_;
    ConsistentTrials consistentTrials_;
    // In a trial: the lines it has read so far.
    std::vector<std::uint8_t>* readLog_ = nullptr;
    EdgeProbing edges_;
    // A copy goes on from what the grid it copies knows: its lines are the
    // same, at the same versions, until it changes them.
    ColourStep colours_;
    SolveEnvironment environment_;
    std::optional<std::string> lastMessage_;
    int edgeProbesUsed_ = 0;
    int trialsUsed_ = 0;
    // Destroyed first: a copy gives back the lines it alone holds while the
    // trials it kept still hold theirs.
    LineSet lines_;
};

// Bit i set where the grid already equals the picture.
void updateSolvedMask(const SolveGrid& grid, const std::vector<std::uint8_t>& picture,
                      std::vector<bool>& mask);

} // namespace vek2
