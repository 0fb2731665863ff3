#include "settled_trials.h"

#include "sol_line.h"
#include "solve_grid.h"
#include "solve_memory.h"

#include <algorithm>

namespace vek2 {

namespace {

// Settled trials kept for the implications: enough for a few rounds.
constexpr std::size_t kSettledTrialsKept = 256;

bool everyLinePlaceable(const LineSet& lines) {
    for (std::size_t id = 0; id < lines.size(); ++id) {
        const SolLineBase& line = lines[id];
        // A line of the owner is right by the picture; the single-line step
        // has placed every block of a line with some cells unknown, and one
        // with all cells unknown has its blocks at their first starts.
        if (line.checksSolution() || std::any_of(line.cells().begin(), line.cells().end(),
                                                 [](SolCell v) { return isUnknown(v); }))
            continue;
        const auto* ordered = dynamic_cast<const SolLine*>(&line);
        if (!ordered)
            return false;
        if (ordered->blockCount() == 0) {
            if (std::any_of(line.cells().begin(), line.cells().end(), isFilled))
                return false;
            continue;
        }
        if (!ordered->isSolvable())
            return false;
    }
    return true;
}

} // namespace

SettledTrials::SettledTrials() = default;
SettledTrials::~SettledTrials() = default;

void SettledTrials::clear() {
    trials_.clear();
}

void SettledTrials::keep(std::unique_ptr<SolveGrid> trial, const SolveGrid& owner) {
    // What the trial holds of its own: the lines it changed.
    std::size_t bytes = 0;
    for (std::size_t id = 0; id < owner.lines_.size(); ++id) {
        const SolLineBase& line = trial->lines_[id];
        if (!trial->lines_.shares(owner.lines_, id))
            bytes += lineMemoryNeed(line.length(), line.blocks().size());
    }
    if (bytes > kSettledTrialsBudget)
        return;
    std::size_t held = 0;
    for (const Trial& settled : trials_)
        held += settled.bytes;
    // The newest are the likeliest to hold what the next trials assume.
    while (!trials_.empty() &&
           (trials_.size() >= kSettledTrialsKept || held + bytes > kSettledTrialsBudget)) {
        held -= trials_.front().bytes;
        trials_.erase(trials_.begin());
    }
    trials_.push_back(Trial{std::move(trial), bytes, 0, {}});
}

bool SettledTrials::implied(const std::pair<int, int>& assumed, std::size_t id,
                            const SolveGrid& owner) {
    const auto holds = [&](const SolveGrid& grid) {
        if (assumed.first < 0)
            return true;
        const BlockPositions& there =
            grid.lines_[id].blocks()[static_cast<std::size_t>(assumed.first)].positions;
        return there.size() == 1 && there.first() == assumed.second;
    };
    for (std::size_t t = trials_.size(); t-- > 0;) {
        Trial& settled = trials_[t];
        if (!holds(*settled.grid))
            continue;
        if (!settled.refuted.empty()) {
            settled.grid->poll_ = owner.poll_;
            const bool dropped = settled.grid->dropStarts(settled.refuted);
            settled.grid->poll_ = nullptr;
            if (owner.stopRequested())
                return false;
            if (!dropped) {
                trials_.erase(trials_.begin() + static_cast<std::ptrdiff_t>(t));
                continue;
            }
            settled.refuted.clear();
            settled.placeable = 0;
            if (!holds(*settled.grid))
                continue;
        }
        if (settled.placeable == 0)
            settled.placeable = everyLinePlaceable(settled.grid->lines_) ? 1 : 2;
        if (settled.placeable == 1)
            return true;
    }
    return false;
}

void SettledTrials::forgetWith(std::size_t id, const std::pair<int, int>& assumed) {
    if (assumed.first < 0) {
        trials_.clear();
        return;
    }
    // A settled trial that still allows the refuted start is brought up to
    // date, by dropping it and settling again, when it is next needed.
    for (Trial& settled : trials_)
        if (settled.grid->lines_[id]
                .blocks()[static_cast<std::size_t>(assumed.first)]
                .positions.contains(assumed.second))
            settled.refuted.push_back(RefutedStart{id, assumed.first, assumed.second});
}

} // namespace vek2
