// Construction, queue key and colour masks of the ordered line solver.
#include "sol_line.h"

#include <algorithm>

namespace vek2 {

SolLine::SolLine(const ClueLine& clue, const std::vector<SolCell>& author, bool row, int lineNumber)
    : SolLineBase(author, row, lineNumber) {
    const std::vector<bool> hiddenBlocks = clue.hiddenBlocks();
    const std::vector<int> longest = clue.maxBlockLengths();
    blocks_.reserve(clue.blocks.size());
    for (std::size_t i = 0; i < clue.blocks.size(); ++i) {
        const ClueBlock& c = clue.blocks[i];
        const bool hidden = hiddenBlocks[i];
        const int minLength = hidden ? 1 : c.length;
        const int maxLength = longest[i];
        blocks_.emplace_back(c.colour, minLength, maxLength, c.start);
        hasVarLength_ = hasVarLength_ || minLength != maxLength;
    }
    blockCount_ = static_cast<unsigned>(blocks_.size());
    int slack = length_;
    for (unsigned j = 0; j < blockCount_; ++j)
        slack -= blocks_[j].minLength + (j > 0 ? gap(j) : 0);
    int first = 0;
    for (unsigned j = 0; j < blockCount_; ++j) {
        if (j > 0)
            first = blocks_[j - 1].positions.first() + blocks_[j - 1].minLength + gap(j);
        blocks_[j].addPositions(first, first + slack);
        blocks_[j].cursorToFirst();
        if (blocks_[j].positions.empty())
            break; // the clue does not fit its line
    }
    blocks_.countCover(length_);
}

std::shared_ptr<SolLineBase> SolLine::clone() const {
    return std::make_shared<SolLine>(*this);
}

// A trial's line runs every rule in full and spreads the cover afresh: it
// copies neither the cover counts nor the record of the rules' last runs.
SolLine::SolLine(const SolLine& other, TrialCopy)
    : SolLineBase(other, SolLineBase::TrialCopy{}), hasVarLength_(other.hasVarLength_) {}

std::shared_ptr<SolLineBase> SolLine::trialCopy() const {
    return std::make_shared<SolLine>(*this, TrialCopy{});
}

void SolLine::copyFrom(const SolLineBase& other, bool keepChecks) {
    const auto& line = static_cast<const SolLine&>(other);
    if (keepChecks) {
        *this = line;
        return;
    }
    assignTrialCopy(line);
    hasVarLength_ = line.hasVarLength();
    fastAt_.valid = slowAt_.valid = false;
    lastClean_ = false;
}

void SolLine::dropChecks() {
    SolLineBase::dropChecks();
    // The rules of a trial always run in full, and spread the cover afresh.
    fastAt_.valid = slowAt_.valid = false;
    blocks_.stopCounting();
}

int SolLine::orderKey() const {
    return length_ + totalPositions();
}

std::vector<int> SolLine::colourMasks() const {
    std::vector<int> masks(static_cast<std::size_t>(length_), 0);
    // One sweep per colour over the cells its blocks' positions reach.
    std::vector<int> reach(static_cast<std::size_t>(length_) + 1);
    for (unsigned b = 0; b < blockCount_; ++b) {
        const std::uint8_t c = blocks_[b].colour;
        bool seen = false;
        for (unsigned e = 0; e < b; ++e)
            seen = seen || blocks_[e].colour == c;
        if (seen)
            continue;
        std::fill(reach.begin(), reach.end(), 0);
        for (unsigned e = b; e < blockCount_; ++e) {
            if (blocks_[e].colour != c)
                continue;
            const int len = blocks_[e].maxLength;
            // A run of starts reaches from its first to the last one's end.
            blocks_[e].positions.forEachRun([&](int first, int last) {
                if (first >= length_ || len <= 0)
                    return;
                ++reach[static_cast<std::size_t>(std::max(first, 0))];
                --reach[static_cast<std::size_t>(std::min(last + len, length_))];
            });
        }
        int running = 0;
        for (int i = 0; i < length_; ++i) {
            running += reach[static_cast<std::size_t>(i)];
            if (running > 0)
                masks[static_cast<std::size_t>(i)] |= 1 << c;
        }
    }
    return masks;
}

bool SolLine::applyColourMasks(const std::vector<int>& masks) {
    bool removed = false;
    std::vector<int> lacking(static_cast<std::size_t>(length_) + 1);
    for (SolBlock& block : blocks_) {
        const int bit = 1 << block.colour;
        for (int i = 0; i < length_; ++i)
            lacking[static_cast<std::size_t>(i) + 1] =
                lacking[static_cast<std::size_t>(i)] +
                ((masks[static_cast<std::size_t>(i)] & bit) == 0);
        const bool went = block.removeWhere([&](int p) {
            const int from = std::clamp(p, 0, length_);
            const int to = std::clamp(p + block.minLength, 0, length_);
            return lacking[static_cast<std::size_t>(to)] > lacking[static_cast<std::size_t>(from)];
        });
        if (went) {
            removed = true;
            noteChange();
        }
    }
    return removed;
}

long long positionProduct(const SolLineBase& line, long long limit) {
    long long product = 1;
    for (const SolBlock& b : line.blocks()) {
        product *= b.positions.size();
        if (product > limit)
            return limit + 1;
    }
    return product;
}

} // namespace vek2
