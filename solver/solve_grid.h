#pragma once
// The whole crossword under solving: the grid of cells found so far, one line
// solver per column and per row, and the solving loop that combines line
// logic with the deeper steps and counts the difficulty.
#include "clue_line.h"
#include "refreshable.h"
#include "sol_cell.h"
#include "sol_line_base.h"
#include "solve_environment.h"

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <queue>
#include <string>
#include <vector>

namespace vek2 {

class SolveGrid {
public:
    // How often a long step asks the refresher whether to stop (and lets the
    // window show its progress), in seconds of the environment's clock.
    static constexpr double kPollInterval = 0.05;

    // picture: the author's cells, row by row, width = columns.size().
    SolveGrid(const std::vector<ClueLine>& columns, const std::vector<ClueLine>& rows,
              const std::vector<std::uint8_t>& picture);
    // A trial copy: cells and line solvers copied, stop clear, queue empty.
    SolveGrid(const SolveGrid& other);
    // A copy that shares every line with other until it changes it, and then
    // copies it (for trials and their snapshots: cheap when few lines change).
    struct Sharing {};
    SolveGrid(const SolveGrid& other, Sharing);
    SolveGrid& operator=(const SolveGrid&) = delete;
    ~SolveGrid();

    void setEnvironment(SolveEnvironment environment) { environment_ = std::move(environment); }

    // The solving loop. Returns -1 when stopped, else the difficulty count.
    // A consistency error ends the loop; its text stays in lastMessage() for
    // the caller to show.
    int solve(Refreshable* refresher, bool allowTrials, bool allowEdgeTests);
    // The flag of the run's grid (a trial's root) or the environment's is
    // set: every loop ends at the next point it looks.
    bool stopRequested() const {
        const SolveGrid& root = poll_ ? *poll_->root : *this;
        return root.stop.load(std::memory_order_relaxed) ||
               (root.environment_.stop && root.environment_.stop->load(std::memory_order_relaxed));
    }

    const std::optional<std::string>& lastMessage() const { return lastMessage_; }

    std::vector<SolCell> cells; // width x height, cell (x, y) at x + width * y
    unsigned width = 0;
    unsigned height = 0;
    std::atomic<bool> stop{false}; // a refresher asks to stop; a copy starts clear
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

    // The lines in queue order.
    std::vector<const SolLineBase*> queue() const;

    // For trials: the known cells written over with another value so far,
    // and whether everything that the further solving of this trial depends
    // on equals the other trial's.
    unsigned long overwrites() const;
    bool sameTrialState(const SolveGrid& other) const;

private:
    // The stop checks of one solving run, shared by its trials: every long
    // loop polls, and a poll calls the refresher once kPollInterval has
    // passed since the last call.
    struct Poll {
        SolveGrid* root = nullptr; // the grid whose stop flag counts
        Refreshable* refresher = nullptr;
        const Clock* clock = nullptr;
        double last = 0;
    };
    Poll* poll_ = nullptr;
    // Polls (stopRequested, calling the refresher when due); true when the
    // run is to stop.
    bool stopAsked();

    // Spare line objects of trial grids, by line id: a trial changes most
    // lines it reaches, and filling an old copy costs less than a new one.
    struct LinePool {
        std::vector<std::vector<std::shared_ptr<SolLineBase>>> spare;
    };

    std::size_t cellIndex(const SolLineBase& line, int i) const;
    // The line for changing: a line still shared with the grid this one was
    // copied from is copied first (with the self-checks off in a trial).
    SolLineBase& own(std::size_t id);
    std::size_t idOf(const SolLineBase& line) const;
    // The line may have changed: look at it in the next pass of line logic
    // and take its queue key again.
    void touch(SolLineBase& line);
    void addWork(std::size_t id);
    void writeToGrid(SolLineBase& line);
    const SolLineBase& lineById(std::size_t id) const;
    // Runs the propagation of one trial; false when it ran into a
    // contradiction. settled: it ended where no step changes anything, with
    // no known cell ever written over.
    bool propagateTrial(bool& settled);

    // A consistent trial that settled holds, in every line, only values that
    // some placement of that line agrees with (the single-line step has run
    // on it to the end), and its unknown cells are those the placements
    // disagree on. Every step of line logic removes only what no placement
    // of its line allows, so from a state that allows at least the settled
    // trial's placements it never takes one of them away, never writes over
    // a cell and never empties a line. Hence a later trial whose assumption
    // the settled one holds comes out consistent, and need not run, as long
    // as this grid has changed only by line logic and by refuted starts that
    // the settled trial lacks too.
    struct RefutedStart {
        std::size_t id;
        int block, start;
    };
    struct SettledTrial {
        std::unique_ptr<SolveGrid> grid;
        std::size_t bytes = 0; // of the lines it holds of its own
        // Lines the trial copied whose cells are all known were not looked
        // at by the single-line step: checked when first needed (0 not yet,
        // 1 every line placeable, 2 not).
        std::uint8_t placeable = 0;
        // Starts refuted in this grid since, which the trial still allows.
        std::vector<RefutedStart> refuted;
    };
    std::vector<SettledTrial> settledTrials_;
    bool everyLinePlaceable(const SolveGrid& trial) const;
    // Whether the lines are of the kind whose steps are known to leave, when
    // settled, exactly the cells that every placement agrees on: ordered
    // lines of one colour with every length known.
    bool trialsImplyOthers() const;
    void keepSettled(std::unique_ptr<SolveGrid> trial);
    // Some settled trial has block assumed.first of line id at start
    // assumed.second (or any block anywhere, for block -1).
    bool impliedBySettled(const std::pair<int, int>& assumed, std::size_t id);
    // Start assumed.second of block assumed.first of line id was refuted.
    void forgetSettledWith(std::size_t id, const std::pair<int, int>& assumed);
    // In a settled trial: drops the starts and settles again; false when
    // that runs into a contradiction or does not settle.
    bool dropStarts(const std::vector<RefutedStart>& starts);
    // The block and start that trial (line id, k) assumes, as assumePosition
    // chooses them; block -1 when it assumes nothing.
    std::pair<int, int> assumption(std::size_t id, int k) const;

    // Trials that came out consistent, with what they read of this grid. A
    // trial reads only the lines it changes or puts to work (the others are
    // settled and without variants, and only their unchanging keys and cells
    // take part in its order and its loop check); when each of those is the
    // very object it was, at the same version and with the same driver
    // state, the trial runs exactly as before.
    struct LineStamp {
        std::shared_ptr<const SolLineBase> line; // held: a change copies it
        unsigned long version, settledAt, noVariantsAt;
        int key;
    };
    using TrialKey = std::pair<std::size_t, int>; // line id, start number
    std::map<TrialKey, std::vector<LineStamp>> consistentTrials_;
    // In a trial: the lines it has read so far.
    std::vector<std::uint8_t>* readLog_ = nullptr;
    // Every line without variants, news or work, and no cell ever written
    // over: the state in which trials are remembered.
    bool trialsRemembered() const;
    int queueKey(std::size_t id) const; // as the next fillQueue takes it
    bool knownConsistent(const TrialKey& trial) const;
    void rememberConsistent(const TrialKey& trial, const std::vector<std::uint8_t>& read);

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
    std::shared_ptr<LinePool> pool_;
    bool isCopy_ = false;
    bool checksOff_ = false; // a trial: lines copied for changing have no self-checks
    // Per edge probe (last row, last column, first column, first row): the
    // versions of the lines it reads, when it last found nothing.
    std::vector<unsigned long> edgeQuiet_[4];
    void edgeProbeVersions(const SolLineBase& edge, std::vector<unsigned long>& out) const;
    SolveEnvironment environment_;
    std::optional<std::string> lastMessage_;
};

// Bit i set where the grid already equals the picture.
void updateSolvedMask(const SolveGrid& grid, const std::vector<std::uint8_t>& picture,
                      std::vector<bool>& mask);

} // namespace vek2
