// Trial and error on the positions of one block: assume a start in a copy of
// the grid, propagate, and drop the start in the real grid when the copy
// runs into a contradiction.
#include "consistency_error.h"
#include "solve_grid.h"

#include <algorithm>

namespace vek2 {

namespace {
// How often the user interface hears from a long run of trials.
constexpr double kRefreshInterval = 0.1;
// Passes of a trial in a contradiction before its loop check starts.
constexpr int kPassesBeforeLoopCheck = 4;
} // namespace

bool SolveGrid::propagateTrial(bool& settled) {
    settled = false;
    // A trial that has run into a contradiction may, instead of failing,
    // go round in a loop of passes that set the same cells again and again
    // until the budget is spent. Such a loop is found by comparing the whole
    // state with one kept at growing distances (Brent's method): the passes
    // are a function of that state, so once it repeats, every pass to come
    // repeats one already made, none of which failed.
    const long long passes = static_cast<long long>(width()) * height();
    std::unique_ptr<SolveGrid> kept;
    long long distance = 0, power = 1;
    int dirty = 0; // passes since the first known cell was written over
    try {
        long long budget = passes;
        while (budget >= 0) {
            if (stopAsked())
                return true; // told nothing: the caller sees the stop
            fillQueue();
            if (testLines() || testColours() || testVariants()) {
                --budget;
            } else {
                settled = overwrites() == 0;
                break;
            }
            // A consistent trial only learns: its state cannot come back.
            if (overwrites() == 0)
                continue;
            // Such a trial ends the same (consistent, not settled) whether a
            // loop is found or the budget runs out, and most fail within a
            // few passes: the first few are not kept or compared.
            if (++dirty <= kPassesBeforeLoopCheck)
                continue;
            // The cells differ first, where states differ at all: comparing
            // them costs less than a digest of the whole state.
            if (kept && sameTrialState(*kept))
                return true;
            if (!kept || distance == power) {
                kept = std::make_unique<SolveGrid>(*this, Sharing{true});
                power *= 2;
                distance = 0;
            }
            ++distance;
        }
    } catch (const ConsistencyError&) {
        return false;
    }
    return true;
}

bool SolveGrid::sameTrialState(const SolveGrid& other) const {
    if (!board_.sameState(other.board_) || stopFlagSet() != other.stopFlagSet() ||
        !queue_.sameState(other.queue_, lines_, other.lines_))
        return false;
    for (std::size_t id = 0; id < lines_.size(); ++id) {
        // A line both still share is the same.
        if (!lines_.shares(other.lines_, id) && !lines_[id].sameTrialState(other.lines_[id]))
            return false;
    }
    return true;
}

void SolveGrid::dropStart(SolLineBase& line, std::size_t block, int start) {
    touch(lines_.idOf(line));
    line.dropStart(static_cast<unsigned>(block), start);
}

bool SolveGrid::tryPositions(Refreshable* refresher) {
    const std::size_t m = std::max(width(), height());
    std::vector<std::vector<std::size_t>> buckets(m + 1);
    for (std::size_t id = 0; id < lines_.size(); ++id) {
        std::size_t ambiguous = 0;
        for (const SolBlock& b : lines_[id].blocks())
            if (b.positions.size() > 1)
                ambiguous += static_cast<std::size_t>(b.positions.size());
        if (ambiguous <= m)
            buckets[ambiguous].push_back(id);
    }

    const bool remembered = trialsRemembered();
    if (!remembered)
        consistentTrials_.clear();
    std::vector<std::uint8_t> read;

    const bool implications = trialsImplyOthers();
    if (!implications)
        settledTrials_.clear();

    const SteadyClock steady;
    const Clock& clock = environment_.clock ? *environment_.clock : steady;
    double lastRefresh = clock.now();
    for (std::size_t i = 2; i <= m; ++i) {
        for (std::size_t id : buckets[i]) {
            for (int k = static_cast<int>(i) - 1; k >= 0; --k) {
                // Between two trials the user may stop a long run; within
                // a solving run the trials poll as every step does.
                if (!poll_ && refresher && clock.now() - lastRefresh >= kRefreshInterval) {
                    refresher->refresh();
                    lastRefresh = clock.now();
                }
                if (stopAsked())
                    return false;
                const ConsistentTrials::Key key{id, k};
                if (remembered && consistentTrials_.known(key, lines_, queue_))
                    continue;
                if (implications && settledTrials_.implied(assumption(id, k), id, *this))
                    continue;
                bool refuted = false;
                {
                    auto trial = std::make_unique<SolveGrid>(*this, Sharing{});
                    trial->lines_.dropChecks();
                    trial->poll_ = poll_;
                    if (remembered) {
                        read.assign(lines_.size(), 0);
                        trial->readLog_ = &read;
                    }
                    trial->own(id).assumePosition(k);
                    trial->touch(id);
                    bool settled = false;
                    refuted = !trial->propagateTrial(settled);
                    trial->readLog_ = nullptr;
                    trial->poll_ = nullptr;
                    // A stopped trial has learnt nothing.
                    if (stopRequested())
                        return false;
                    if (settled && !refuted && implications)
                        settledTrials_.keep(std::move(trial), *this);
                }
                if (!refuted) {
                    if (remembered)
                        consistentTrials_.remember(key, read, lines_, queue_);
                    continue;
                }
                const std::pair<int, int> assumed = assumption(id, k);
                SolLineBase& line = own(id);
                if (assumed.first >= 0)
                    dropStart(line, static_cast<std::size_t>(assumed.first), assumed.second);
                settledTrials_.forgetWith(id, assumed);
                return true;
            }
        }
    }
    return false;
}

} // namespace vek2
