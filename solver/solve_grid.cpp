/*
 * Solves the crossword by trying the cheapest step first. Cells a line solver finds go through
 * writeToGrid() to the board, which names the crossing lines they concern, and these enter the
 * queue for more line logic. When a pass sets no cell, the colour step, the variant step, edge
 * probes and trials follow in that order, and a success in one of them leads back to line logic.
 * Copies of a grid may share lines, so a step takes a line through own() before changing it. Long
 * steps call stopAsked(), which works through the poll that solve() sets up for the length of its
 * call.
 */
#include "solve_grid.h"

#include "consistency_error.h"
#include "sol_line.h"
#include "sol_line_mixed.h"

#include <algorithm>

namespace vek2 {

namespace {

// What each step adds to the difficulty count: a pass in which line logic got
// stuck, an edge probe that moved on, a trial that refuted an assumption.
constexpr int kStuckPassWeight = 1;
// Probes and trials are weighted far above a stuck pass. A run with one probe, one trial and no
// colour or variant success counts 1 + 100 + 1 + 1000 + 1 = 1103, the last 1 being the pass that
// finds nothing more.
constexpr int kEdgeProbeWeight = 100;
constexpr int kTrialWeight = 1000;

} // namespace

// Line ids run through the columns first and then the rows: with 10 columns and 5 rows, ids 0 to 9
// are columns and 10 to 14 rows. The board, the queue and the line set share this numbering.
SolveGrid::SolveGrid(const std::vector<ClueLine>& columns, const std::vector<ClueLine>& rows,
                     const std::vector<std::uint8_t>& picture,
                     const std::function<bool()>& stopBuilding)
    : board_(static_cast<unsigned>(columns.size()), static_cast<unsigned>(rows.size())),
      queue_(columns.size() + rows.size()),
      colourPuzzle_(
          std::any_of(picture.begin(), picture.end(), [](std::uint8_t v) { return v > 1; })),
      lines_(columns, rows, picture, stopBuilding) {}

namespace {

// Without an author's picture no block has a true start to guard.
std::vector<ClueLine> withoutTrueStarts(std::vector<ClueLine> lines) {
    // The vector was taken by value, so the caller's clues keep their starts.
    for (ClueLine& line : lines)
        for (ClueBlock& block : line.blocks)
            block.start = -1;
    return lines;
}

bool colourClues(const std::vector<ClueLine>& lines) {
    return std::any_of(lines.begin(), lines.end(), [](const ClueLine& line) {
        return std::any_of(line.blocks.begin(), line.blocks.end(),
                           [](const ClueBlock& b) { return b.colour > 1; });
    });
}

} // namespace

SolveGrid::SolveGrid(const std::vector<ClueLine>& columns, const std::vector<ClueLine>& rows,
                     CluesOnly)
    : board_(static_cast<unsigned>(columns.size()), static_cast<unsigned>(rows.size())),
      queue_(columns.size() + rows.size()),
      colourPuzzle_(colourClues(columns) || colourClues(rows)),
      lines_(withoutTrueStarts(columns), withoutTrueStarts(rows),
             std::vector<std::uint8_t>(columns.size() * rows.size(), 0)) {
    // The zeros passed as a picture merely have the right size, so each line is told that it has
    // no author's cells before solving starts.
    for (std::size_t id = 0; id < lines_.size(); ++id)
        lines_.inPlace(id).withoutAuthor();
}

SolveGrid::SolveGrid(const SolveGrid& other) : SolveGrid(other, Sharing{}) {
    for (std::size_t id = 0; id < lines_.size(); ++id)
        lines_.own(id);
}

// Members not named here take their defaults: the stop flag is clear, and there is no poll, read
// log, trial memory or message. Until a copy is given the poll, stopRequested() looks at the
// copy's own flag, not at that of the run's grid.
SolveGrid::SolveGrid(const SolveGrid& other, Sharing sharing)
    : board_(other.board_), queue_(other.queue_), colourPuzzle_(other.colourPuzzle_),
      colours_(sharing.snapshot ? ColourStep{} : other.colours_), environment_(other.environment_),
      lines_(other.lines_, LineSet::Sharing{}) {}

SolveGrid::~SolveGrid() = default;

// Fetch the line through here before changing it and use the returned reference: one taken earlier
// from lines_ may still be the shared line. The id is logged as read, because a trial that changes
// a line also depends on its state.
SolLineBase& SolveGrid::own(std::size_t id) {
    if (readLog_)
        (*readLog_)[id] = 1;
    return lines_.own(id);
}

std::vector<const SolLineBase*> SolveGrid::queue() const {
    std::vector<const SolLineBase*> lines;
    for (std::size_t id : queue_.order())
        lines.push_back(&lines_[id]);
    return lines;
}

void SolveGrid::writeToGrid(SolLineBase& line) {
    board_.write(line, [this](std::size_t crossing) { addWork(crossing); });
    line.clearChanged();
}

void SolveGrid::addWork(std::size_t id) {
    if (readLog_)
        (*readLog_)[id] = 1;
    queue_.addWork(id);
}

void SolveGrid::touch(std::size_t id) {
    if (readLog_)
        (*readLog_)[id] = 1;
    queue_.touch(id);
}

void SolveGrid::fillQueue() {
    queue_.fill(lines_);
}

// The result tells whether cells were set. A pass that merely pruned positions returns false, and
// solve() then counts it as stuck.
bool SolveGrid::testLines() {
    bool setAny = false;
    queue_.beginPass();
    while (queue_.passLeft() && !stopAsked()) {
        const std::size_t id = queue_.next();
        // Nothing new from the grid and nothing left to do since the line
        // was last settled: running it again would change nothing.
        if (!board_.hasNews(id) && queue_.settledAt(id, lines_[id].version()))
            continue;
        SolLineBase& line = own(id);
        // writeToGrid() sends whatever the list holds, so it must start empty.
        line.clearChanged();
        board_.deliverNews(id, line);
        unsigned long before = 0;
        bool updated = false;
        // Pruned positions may settle further cells, so the line is updated again until a round
        // prunes nothing. The version is taken anew each round, so the test below judges the last
        // round alone.
        do {
            before = line.version();
            updated = line.updateLine();
            if (updated) {
                writeToGrid(line);
                setAny = true;
            }
        } while (line.prunePositions());
        // If the last round began at version 7 and the line is still at 7, it is settled at 7, and
        // the check at the top passes it over until its version changes or news arrives.
        const bool settled = !updated && line.version() == before;
        queue_.setSettled(id, settled ? before : LineQueue::kNever);
        touch(id);
        if (settled && !board_.hasNews(id)) {
            // touch() put it back to work; it has none.
            queue_.dropWork(id);
        }
    }
    queue_.endPass();
    return setAny;
}

bool SolveGrid::stopAsked() {
    if (!poll_)
        return stopRequested();
    Poll& poll = *poll_;
    if (poll.refresher && !stopRequested()) {
        const double now = poll.clock->now();
        if (now - poll.last >= kPollInterval) {
            // The time is stored before the call, so time spent refreshing counts towards the next
            // interval. With the last refresh at 2.00 s, a poll at 2.03 s skips it and one at 2.06
            // s calls it.
            poll.last = now;
            poll.refresher->refresh();
        }
    }
    // The refresh may just have set the flag, so it is read again.
    return stopRequested();
}

bool SolveGrid::testColours() {
    if (!colourPuzzle_)
        return false;
    // The colour step reaches lines through these callbacks, so shared lines are copied before a
    // change and the read log stays complete.
    const ColourStep::Grid grid{[this](std::size_t id) -> SolLineBase& { return own(id); },
                                [this](std::size_t id) { touch(id); }, [&] { return stopAsked(); }};
    return colours_.run(lines_, width(), grid);
}

bool SolveGrid::testVariants() {
    const SolLineBase::StopCheck stopCheck = [this] { return stopAsked(); };
    for (std::size_t id : queue_.order()) {
        // The walk gives the same answer as long as the line is unchanged.
        // A line passed over costs nothing: only a walk is worth a look at
        // the clock.
        if (queue_.noVariantsAt(id, lines_[id].version()))
            continue;
        if (stopAsked())
            break;
        SolLineBase& line = own(id);
        // The first find ends the step, so that the cheaper line logic can go on from it.
        if (line.checkVariants(stopCheck)) {
            touch(id);
            writeToGrid(line);
            return true;
        }
        queue_.markNoVariants(id, line.version());
    }
    return false;
}

int SolveGrid::solve(Refreshable* refresher, bool allowTrials, bool allowEdgeTests) {
    int count = 0;
    // A stop requested on this grid before the run is dropped here; the environment's flag is left
    // as it is.
    stop_ = false;
    const SteadyClock steady;
    Poll poll{this, refresher, environment_.clock ? environment_.clock : &steady, 0};
    poll.last = poll.clock->now();
    poll_ = &poll;
    // The poll lives as long as this call.
    struct Unpoll {
        SolveGrid& grid;
        // This also runs when an exception other than ConsistencyError leaves solve(), so poll_
        // does not outlast the local it points to.
        ~Unpoll() { grid.poll_ = nullptr; }
    } unpoll{*this};
    settledTrials_.clear();
    edges_.clear();
    edgeProbesUsed_ = 0;
    trialsUsed_ = 0;
    try {
        for (;;) {
            if (stopRequested())
                break;
            if (refresher)
                refresher->refresh();
            fillQueue();
            if (testLines())
                continue;
            count += kStuckPassWeight; // line logic is stuck
            if (testColours() || testVariants())
                continue;
            // A step cut short by a stop can return false too, so the flag is checked before the
            // costly steps begin.
            if (stopRequested())
                break;
            std::size_t edge = 0;
            if (allowEdgeTests && edges_.run(
                                      lines_, [this] { return stopAsked(); },
                                      [this] { return stopRequested(); }, edge)) {
                touch(edge);
                // A probe's removals may lie within what a settled trial
                // allows.
                settledTrials_.clear();
                count += kEdgeProbeWeight;
                ++edgeProbesUsed_;
                continue;
            }
            if (allowTrials && tryPositions(refresher)) {
                count += kTrialWeight;
                ++trialsUsed_;
                continue;
            }
            break;
        }
    } catch (const ConsistencyError& e) {
        lastMessage_ = e.what();
    }
    // After a consistency error the count reached so far is returned, not -1; lastMessage() tells
    // the two endings apart.
    return stopRequested() ? -1 : count;
}

// The mask takes the picture's size. Where the grid has no such cell, as after takeCells(), the
// bit is false, so the cell counts as unsolved.
void updateSolvedMask(const SolveGrid& grid, const std::vector<std::uint8_t>& picture,
                      std::vector<bool>& mask) {
    mask.resize(picture.size());
    const std::vector<SolCell>& cells = grid.cells();
    for (std::size_t i = 0; i < picture.size(); ++i)
        mask[i] = i < cells.size() && cells[i] == static_cast<SolCell>(picture[i]);
}

} // namespace vek2
