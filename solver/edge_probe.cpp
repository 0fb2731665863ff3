// Edge probing: a block of a line at the crossword's edge, placed at some
// start, fills the edge cells of the crossing lines, whose edge blocks then
// reach a few lines inward; a start that leaves one of those lines without
// any placement is impossible.
#include "sol_line.h"

#include <algorithm>

namespace vek2 {

namespace {
constexpr long long kProductLimit = 1000000;
constexpr int kDepth = SolLineBase::kEdgeDepth;
constexpr int kEdgeReach = 5;
} // namespace

bool SolLine::testEdge(const Lines& parallel, const Lines& crossing, const StopCheck& stopAsked) {
    if (hasVarLength_ || positionProduct(*this, kProductLimit) > kProductLimit)
        return false;
    const bool firstEdge = number_ == 0;

    std::vector<int> edgeLen(static_cast<std::size_t>(length_), 0);
    std::vector<int> edgeGap(static_cast<std::size_t>(length_), 0);
    for (int u = 0; u < length_; ++u) {
        if (static_cast<std::size_t>(u) >= crossing.size())
            return false;
        const auto* other =
            dynamic_cast<const SolLine*>(crossing[static_cast<std::size_t>(u)].get());
        if (!other || other->hasVarLength())
            return false;
        // A crossing line without blocks forces nothing inward.
        if (other->blockCount_ == 0)
            continue;
        const unsigned edge = firstEdge ? 0 : other->blockCount_ - 1;
        const SolBlock& edgeBlock = other->blocks_[edge];
        edgeLen[static_cast<std::size_t>(u)] = std::min(edgeBlock.minLength, kEdgeReach);
        if (other->blockCount_ >= 2) {
            const unsigned next = firstEdge ? 1 : other->blockCount_ - 2;
            edgeGap[static_cast<std::size_t>(u)] =
                edgeBlock.colour == other->blocks_[next].colour ? 1 : 0;
        }
    }

    std::vector<SolCell> probe;
    WalkBuffers walk;
    bool removed = false;
    for (SolBlock& block : blocks_) {
        if (!block.fixedLength() || block.positions.size() <= 1)
            continue;
        block.cursorToFirst();
        while (block.cursor() != BlockPositions::kNone) {
            if (stopAsked && stopAsked())
                return removed;
            const int f = block.cursor();
            bool refuted = false;
            for (int d = 1; d <= kDepth; ++d) {
                const int target = firstEdge ? d : number_ - d;
                if (target < 0 || static_cast<std::size_t>(target) >= parallel.size())
                    break;
                const auto* line =
                    dynamic_cast<const SolLine*>(parallel[static_cast<std::size_t>(target)].get());
                if (!line || positionProduct(*line, kProductLimit) > kProductLimit)
                    continue;
                // The probed line's cells with the edge block's reach
                // written in, as a trial copy of it would hold them.
                probe = line->cells_;
                for (int u = f; u < f + block.minLength && u < length_; ++u) {
                    const int len = edgeLen[static_cast<std::size_t>(u)];
                    if (u >= line->length_)
                        continue;
                    if (d < len)
                        probe[static_cast<std::size_t>(u)] = static_cast<SolCell>(block.colour);
                    else if (d == len && edgeGap[static_cast<std::size_t>(u)] == 1)
                        probe[static_cast<std::size_t>(u)] = kEmpty;
                }
                if (!line->isSolvableWith(probe, walk)) {
                    refuted = true;
                    break;
                }
            }
            if (refuted) {
                block.removePos();
                removed = true;
                noteChange();
            } else {
                block.cursorNext();
            }
        }
    }
    return removed;
}

} // namespace vek2
