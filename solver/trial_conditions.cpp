// When the memory of trials may be used, what one trial assumes, and how a
// settled trial is brought up to date.
#include "consistency_error.h"
#include "sol_line.h"
#include "solve_grid.h"

namespace vek2 {

bool SolveGrid::trialsRemembered() const {
    // Colour trials read every line for the colour masks.
    if (colourPuzzle_ || queue_.hasWork() || overwrites() != 0)
        return false;
    // A variant walk counts only for the version it was made at, so a line changed since then
    // fails the test.
    for (std::size_t id = 0; id < lines_.size(); ++id)
        if (board_.hasNews(id) || queue_.inWork(id) ||
            !queue_.noVariantsAt(id, lines_[id].version()))
            return false;
    return true;
}

// Blocks with a single start are passed over. If the blocks have 1, 3 and 5 starts, k = 2 picks
// from the second block and k = 3 from the third; k = 5 gives -1.
std::pair<int, int> SolveGrid::assumption(std::size_t id, int k) const {
    const std::vector<SolBlock>& blocks = lines_[id].blocks();
    for (std::size_t b = 0; b < blocks.size(); ++b)
        if (blocks[b].positions.size() > 1 && blocks[b].positions.size() > k)
            return {static_cast<int>(b), blocks[b].positions.nth(k)};
    return {-1, -1};
}

bool SolveGrid::trialsImplyOthers() const {
    if (colourPuzzle_)
        return false;
    for (std::size_t id = 0; id < lines_.size(); ++id) {
        // The cast gives null for a line of another kind, which rules out the whole grid.
        const auto* ordered = dynamic_cast<const SolLine*>(&lines_[id]);
        if (!ordered || ordered->hasVarLength())
            return false;
    }
    return true;
}

bool SolveGrid::dropStarts(const std::vector<SettledTrials::RefutedStart>& starts) {
    try {
        for (const SettledTrials::RefutedStart& start : starts) {
            SolLineBase& line = own(start.id);
            // The start may already be gone, and then there is nothing to drop.
            if (!line.blocks()[static_cast<std::size_t>(start.block)].positions.contains(
                    start.start))
                continue;
            dropStart(line, static_cast<std::size_t>(start.block), start.start);
        }
    } catch (const ConsistencyError&) {
        return false;
    }
    bool settled = false;
    // On false some starts may already be dropped, so the caller must discard this trial.
    return propagateTrial(settled) && settled;
}

} // namespace vek2
