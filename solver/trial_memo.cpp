// Trials that came out consistent, remembered with the lines they read, so
// that a later round of trials skips those whose lines are all as they were.
#include "solve_grid.h"

#include "consistency_error.h"
#include "sol_line.h"
#include "solve_memory.h"

#include <algorithm>

namespace {
// Settled trials kept for the implications: enough for a few rounds.
constexpr std::size_t kSettledTrialsKept = 256;
} // namespace

namespace vek2 {

bool SolveGrid::trialsRemembered() const {
    // Colour trials read every line for the colour masks.
    if (colourPuzzle || !work_.empty() || overwrites() != 0)
        return false;
    for (std::size_t id = 0; id < keys_.size(); ++id)
        if (gridNews_[id] || inWork_[id] || lineById(id).version() != noVariantsAt_[id])
            return false;
    return true;
}

int SolveGrid::queueKey(std::size_t id) const {
    // A dirty key is taken again before the trial's first pass.
    return keyDirty_[id] ? lineById(id).orderKey() : keys_[id];
}

bool SolveGrid::knownConsistent(const TrialKey& trial) const {
    const auto found = consistentTrials_.find(trial);
    if (found == consistentTrials_.end())
        return false;
    for (const LineStamp& stamp : found->second) {
        const std::size_t id = idOf(*stamp.line);
        const SolLineBase& now = lineById(id);
        if (&now != stamp.line.get() || now.version() != stamp.version ||
            settledAt_[id] != stamp.settledAt || noVariantsAt_[id] != stamp.noVariantsAt ||
            queueKey(id) != stamp.key)
            return false;
    }
    return true;
}

void SolveGrid::rememberConsistent(const TrialKey& trial, const std::vector<std::uint8_t>& read) {
    std::vector<LineStamp>& stamps = consistentTrials_[trial];
    stamps.clear();
    for (std::size_t id = 0; id < read.size(); ++id) {
        if (!read[id])
            continue;
        const std::shared_ptr<SolLineBase>& line =
            id < width ? columnLines[id] : rowLines[id - width];
        stamps.push_back(
            LineStamp{line, line->version(), settledAt_[id], noVariantsAt_[id], queueKey(id)});
    }
}

std::pair<int, int> SolveGrid::assumption(std::size_t id, int k) const {
    const std::vector<SolBlock>& blocks = lineById(id).blocks;
    for (std::size_t b = 0; b < blocks.size(); ++b)
        if (blocks[b].positions.size() > 1 && blocks[b].positions.size() > k)
            return {static_cast<int>(b), blocks[b].positions.nth(k)};
    return {-1, -1};
}

bool SolveGrid::trialsImplyOthers() const {
    if (colourPuzzle)
        return false;
    const std::size_t n = static_cast<std::size_t>(width) + height;
    for (std::size_t id = 0; id < n; ++id) {
        const auto* ordered = dynamic_cast<const SolLine*>(&lineById(id));
        if (!ordered || ordered->hasVarLength)
            return false;
    }
    return true;
}

bool SolveGrid::everyLinePlaceable(const SolveGrid& trial) const {
    const std::size_t n = static_cast<std::size_t>(width) + height;
    for (std::size_t id = 0; id < n; ++id) {
        const SolLineBase& line = trial.lineById(id);
        // A line of this grid is right by the picture; the single-line step
        // has placed every block of a line with some cells unknown, and one
        // with all cells unknown has its blocks at their first starts.
        if (line.checkSolution || std::any_of(line.cells.begin(), line.cells.end(),
                                              [](SolCell v) { return isUnknown(v); }))
            continue;
        const auto* ordered = dynamic_cast<const SolLine*>(&line);
        if (!ordered)
            return false;
        if (ordered->blockCount == 0) {
            if (std::any_of(line.cells.begin(), line.cells.end(), isFilled))
                return false;
            continue;
        }
        if (!ordered->isSolvable())
            return false;
    }
    return true;
}

void SolveGrid::keepSettled(std::unique_ptr<SolveGrid> trial) {
    // What the trial holds of its own: the lines it changed.
    std::size_t bytes = 0;
    const std::size_t n = static_cast<std::size_t>(width) + height;
    for (std::size_t id = 0; id < n; ++id) {
        const SolLineBase& line = trial->lineById(id);
        if (&line != &lineById(id))
            bytes += lineMemoryNeed(line.length, line.blocks.size());
    }
    if (bytes > kSettledTrialsBudget)
        return;
    std::size_t held = 0;
    for (const SettledTrial& settled : settledTrials_)
        held += settled.bytes;
    // The newest are the likeliest to hold what the next trials assume.
    while (!settledTrials_.empty() &&
           (settledTrials_.size() >= kSettledTrialsKept || held + bytes > kSettledTrialsBudget)) {
        held -= settledTrials_.front().bytes;
        settledTrials_.erase(settledTrials_.begin());
    }
    settledTrials_.push_back(SettledTrial{std::move(trial), bytes, 0, {}});
}

bool SolveGrid::impliedBySettled(const std::pair<int, int>& assumed, std::size_t id) {
    const auto holds = [&](const SolveGrid& grid) {
        if (assumed.first < 0)
            return true;
        const BlockPositions& there =
            grid.lineById(id).blocks[static_cast<std::size_t>(assumed.first)].positions;
        return there.size() == 1 && there.first() == assumed.second;
    };
    for (std::size_t t = settledTrials_.size(); t-- > 0;) {
        SettledTrial& settled = settledTrials_[t];
        if (!holds(*settled.grid))
            continue;
        if (!settled.refuted.empty()) {
            settled.grid->poll_ = poll_;
            const bool dropped = settled.grid->dropStarts(settled.refuted);
            settled.grid->poll_ = nullptr;
            if (stopRequested())
                return false;
            if (!dropped) {
                settledTrials_.erase(settledTrials_.begin() + static_cast<std::ptrdiff_t>(t));
                continue;
            }
            settled.refuted.clear();
            settled.placeable = 0;
            if (!holds(*settled.grid))
                continue;
        }
        if (settled.placeable == 0)
            settled.placeable = everyLinePlaceable(*settled.grid) ? 1 : 2;
        if (settled.placeable == 1)
            return true;
    }
    return false;
}

void SolveGrid::forgetSettledWith(std::size_t id, const std::pair<int, int>& assumed) {
    if (assumed.first < 0) {
        settledTrials_.clear();
        return;
    }
    // A settled trial that still allows the refuted start is brought up to
    // date, by dropping it and settling again, when it is next needed.
    for (SettledTrial& settled : settledTrials_)
        if (settled.grid->lineById(id)
                .blocks[static_cast<std::size_t>(assumed.first)]
                .positions.contains(assumed.second))
            settled.refuted.push_back(RefutedStart{id, assumed.first, assumed.second});
}

bool SolveGrid::dropStarts(const std::vector<RefutedStart>& starts) {
    try {
        for (const RefutedStart& start : starts) {
            SolLineBase& line = own(start.id);
            SolBlock& block = line.blocks[static_cast<std::size_t>(start.block)];
            if (!block.positions.contains(start.start))
                continue;
            block.setCursor(start.start);
            line.noteChange();
            touch(line);
            block.removePos();
        }
    } catch (const ConsistencyError&) {
        return false;
    }
    bool settled = false;
    return propagateTrial(settled) && settled;
}

} // namespace vek2
