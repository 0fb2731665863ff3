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
    const long long passes = static_cast<long long>(width) * height;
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
                kept = std::make_unique<SolveGrid>(*this, Sharing{});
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

unsigned long SolveGrid::overwrites() const {
    unsigned long total = 0;
    for (const auto& line : columnLines)
        total += line->overwrites();
    for (const auto& line : rowLines)
        total += line->overwrites();
    return total;
}

bool SolveGrid::sameTrialState(const SolveGrid& other) const {
    const std::size_t n = static_cast<std::size_t>(width) + height;
    if (width != other.width || height != other.height || cells != other.cells ||
        stop != other.stop || gridNews_ != other.gridNews_ || newsFrom_ != other.newsFrom_ ||
        newsTo_ != other.newsTo_ || keys_ != other.keys_ || order_ != other.order_ ||
        inWork_ != other.inWork_ || keyDirty_ != other.keyDirty_ || inPass_ != other.inPass_ ||
        passPosition_ != other.passPosition_ || !pass_.empty() || !other.pass_.empty())
        return false;
    std::vector<std::size_t> work = work_, otherWork = other.work_;
    std::vector<std::size_t> dirty = keyDirtyList_, otherDirty = other.keyDirtyList_;
    std::sort(work.begin(), work.end());
    std::sort(otherWork.begin(), otherWork.end());
    std::sort(dirty.begin(), dirty.end());
    std::sort(otherDirty.begin(), otherDirty.end());
    if (work != otherWork || dirty != otherDirty)
        return false;
    for (std::size_t id = 0; id < n; ++id) {
        const SolLineBase& line = lineById(id);
        const SolLineBase& twin = other.lineById(id);
        // The version counters only grow; what counts is whether the line
        // is where it was last found settled or without variants.
        if ((settledAt_[id] == line.version()) != (other.settledAt_[id] == twin.version()) ||
            (noVariantsAt_[id] == line.version()) != (other.noVariantsAt_[id] == twin.version()))
            return false;
        // A line both still share is the same.
        if (&line != &twin && !line.sameTrialState(twin))
            return false;
    }
    return true;
}

bool SolveGrid::tryPositions(Refreshable* refresher) {
    const std::size_t nC = width, nR = height;
    const std::size_t m = std::max(nC, nR);
    std::vector<std::vector<std::size_t>> buckets(m + 1);
    for (std::size_t id = 0; id < nC + nR; ++id) {
        std::size_t ambiguous = 0;
        for (const SolBlock& b : lineById(id).blocks)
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
                const TrialKey key{id, k};
                if (remembered && knownConsistent(key))
                    continue;
                if (implications && impliedBySettled(assumption(id, k), id))
                    continue;
                bool refuted = false;
                {
                    auto trial = std::make_unique<SolveGrid>(*this, Sharing{});
                    trial->checksOff_ = true;
                    trial->poll_ = poll_;
                    if (remembered) {
                        read.assign(keys_.size(), 0);
                        trial->readLog_ = &read;
                    }
                    SolLineBase& assumed = trial->own(id);
                    assumed.assumePosition(k);
                    trial->touch(assumed);
                    bool settled = false;
                    refuted = !trial->propagateTrial(settled);
                    trial->readLog_ = nullptr;
                    trial->poll_ = nullptr;
                    // A stopped trial has learnt nothing.
                    if (stopRequested())
                        return false;
                    if (settled && !refuted && implications)
                        keepSettled(std::move(trial));
                }
                if (!refuted) {
                    if (remembered)
                        rememberConsistent(key, read);
                    continue;
                }
                const std::pair<int, int> assumed = assumption(id, k);
                SolLineBase& line = own(id);
                for (SolBlock& b : line.blocks) {
                    if (b.positions.size() > 1 && b.positions.size() > k) {
                        b.setCursor(b.positions.nth(k));
                        line.noteChange();
                        touch(line);
                        b.removePos();
                        break;
                    }
                }
                forgetSettledWith(id, assumed);
                return true;
            }
        }
    }
    return false;
}

} // namespace vek2
