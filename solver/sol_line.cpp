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

void SolLine::colourMasksInto(std::vector<int>& masks) const {
    masks.assign(static_cast<std::size_t>(length_), 0);
    // Per colour, the cells its blocks' runs of starts reach, as bits.
    CellBits& reach = scratch().reach;
    unsigned done = 0;
    for (unsigned b = 0; b < blockCount_; ++b) {
        const std::uint8_t c = blocks_[b].colour;
        if (done >> c & 1)
            continue;
        done |= 1u << c;
        reach.reset(length_);
        for (unsigned e = b; e < blockCount_; ++e) {
            if (blocks_[e].colour != c)
                continue;
            const int len = blocks_[e].maxLength;
            // A run of starts reaches from its first to the last one's end.
            blocks_[e].positions.forEachRun([&](int first, int last) {
                if (first >= length_ || len <= 0)
                    return;
                reach.setRange(std::max(first, 0), std::min(last + len, length_));
            });
        }
        for (std::size_t w = 0; w * 64 < static_cast<std::size_t>(length_); ++w)
            for (std::uint64_t bits = reach.wordAt(w); bits; bits &= bits - 1)
                masks[w * 64 + static_cast<std::size_t>(__builtin_ctzll(bits))] |= 1 << c;
    }
}

bool SolLine::applyColourMasks(const std::vector<int>& masks) {
    Scratch& work = scratch();
    // The cells that lack each colour, worked out once for the colours the
    // blocks have.
    if (work.lacking.size() < 16)
        work.lacking.resize(16);
    unsigned colours = 0;
    for (const SolBlock& block : blocks_)
        colours |= 1u << block.colour;
    for (unsigned c = 0; c < 16; ++c)
        if (colours >> c & 1)
            work.lacking[c].reset(length_);
    for (int i = 0; i < length_; ++i) {
        const unsigned missing = colours & ~static_cast<unsigned>(masks[static_cast<std::size_t>(i)]);
        for (unsigned bits = missing; bits; bits &= bits - 1)
            work.lacking[static_cast<std::size_t>(__builtin_ctz(bits))].set(i);
    }
    bool removed = false;
    for (SolBlock& block : blocks_) {
        const CellBits& lacking = work.lacking[block.colour];
        if (block.positions.empty() || !lacking.any())
            continue;
        // A start goes when its block would cover a lacking cell; the starts
        // go one by one in ascending order, as a walk over them removes them.
        CellBits& doomedStarts = work.lackingStarts;
        doomedStarts = lacking;
        doomedStarts.spreadDown(std::max(block.minLength, 1));
        std::vector<int>& doomed = work.doomed;
        doomed.clear();
        const int first = std::max(block.positions.first(), 0);
        const int last = std::min(block.positions.last(), length_ - 1);
        for (int w = first / 64; w <= last / 64 && first <= last; ++w)
            for (std::uint64_t bits = block.positions.bitsAt(w * 64) & doomedStarts.word(
                                                                          static_cast<std::size_t>(w));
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
