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

void SolLine::colourReach(std::uint64_t* reach, std::size_t planes, std::size_t stride) const {
    std::fill(reach, reach + planes * stride, 0);
    for (const SolBlock& block : blocks_) {
        const int len = block.maxLength;
        std::uint64_t* plane = reach + block.colour * stride;
        // A run of starts reaches from its first to the last one's end.
        block.positions.forEachRun([&](int first, int last) {
            if (first >= length_ || len <= 0)
                return;
            setBitRange(plane, std::max(first, 0), std::min(last + len, length_));
        });
    }
}

bool SolLine::keepColours(const std::uint64_t* allowed, const std::uint64_t* suspects,
                          std::size_t stride) {
    Scratch& work = scratch();
    const std::size_t words = (static_cast<std::size_t>(length_) + 63) / 64;
    // The cells beyond the line lack nothing.
    const std::uint64_t tail =
        length_ % 64 == 0 ? ~std::uint64_t{0} : (std::uint64_t{1} << (length_ % 64)) - 1;
    bool removed = false;
    int madeFor = -1;
    bool anyLacking = false;
    for (SolBlock& block : blocks_) {
        if (block.positions.empty())
            continue;
        CellBits& lacking = work.lacking;
        if (block.colour != madeFor) {
            // The suspect cells that do not allow the colour.
            madeFor = block.colour;
            lacking.reset(length_);
            anyLacking = false;
            const std::uint64_t* plane = allowed + block.colour * stride;
            const std::uint64_t* suspect = suspects ? suspects + block.colour * stride : nullptr;
            for (std::size_t w = 0; w < words; ++w) {
                const std::uint64_t bits = ~plane[w] & (suspect ? suspect[w] : ~std::uint64_t{0}) &
                                           (w + 1 < words ? ~std::uint64_t{0} : tail);
                lacking.setWord(w, bits);
                anyLacking = anyLacking || bits;
            }
        }
        if (!anyLacking)
            continue;
        // A start goes when its block would cover a lacking cell; the starts
        // go one by one in ascending order, as a walk over them removes them.
        const int first = std::max(block.positions.first(), 0);
        const int last = std::min(block.positions.last(), length_ - 1);
        if (first > last)
            continue;
        const int reach = std::min(last + block.minLength, length_) - 1;
        bool inReach = false;
        for (int w = first / 64; w <= reach / 64 && !inReach; ++w)
            inReach = lacking.wordAt(static_cast<std::size_t>(w)) != 0;
        if (!inReach)
            continue;
        CellBits& doomedStarts = work.lackingStarts;
        doomedStarts = lacking;
        doomedStarts.spreadDown(std::max(block.minLength, 1));
        std::vector<int>& doomed = work.doomed;
        doomed.clear();
        for (int w = first / 64; w <= last / 64; ++w)
            for (std::uint64_t bits = block.positions.bitsAt(w * 64) &
                                      doomedStarts.word(static_cast<std::size_t>(w));
                 bits; bits &= bits - 1)
                doomed.push_back(w * 64 + __builtin_ctzll(bits));
        if (doomed.empty())
            continue;
        for (int p : doomed) {
            block.setCursor(p);
            block.removePos();
        }
        removed = true;
        noteChange();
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
