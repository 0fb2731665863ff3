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
    findOneColour();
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

void SolLine::colourReach(std::uint64_t* reach, std::size_t planes, std::size_t stride,
                          std::uint32_t colours) const {
    const auto asked = [&](std::size_t c) { return c >= 32 || (colours >> c & 1); };
    for (std::size_t c = 0; c < planes; ++c)
        if (asked(c))
            std::fill(reach + c * stride, reach + (c + 1) * stride, 0);
    const std::size_t words = (static_cast<std::size_t>(length_) + 63) / 64;
    for (const SolBlock& block : blocks_) {
        if (block.positions.empty() || !asked(block.colour))
            continue;
        const int len = block.maxLength;
        std::uint64_t* plane = reach + block.colour * stride;
        const int first = block.positions.first(), last = block.positions.last();
        if (last - first + 1 == block.positions.size() || len > 64 || len <= 0 || first < 0) {
            // A run of starts reaches from its first to the last one's end.
            block.positions.forEachRun([&](int from, int to) {
                if (from >= length_ || len <= 0)
                    return;
                setBitRange(plane, std::max(from, 0), std::min(to + len, length_));
            });
            continue;
        }
        // Every start reaches len cells: its bit spread up by len - 1, a word
        // of starts at a time, into that word and the next.
        for (int w = first / 64; w <= last / 64; ++w) {
            unsigned __int128 v = block.positions.bitsAt(w * 64);
            if (!v)
                continue;
            for (int have = 1; have < len;) {
                const int step = std::min(have, len - have);
                v |= v << step;
                have += step;
            }
            const std::size_t at = static_cast<std::size_t>(w);
            plane[at] |= static_cast<std::uint64_t>(v);
            if (at + 1 < words)
                plane[at + 1] |= static_cast<std::uint64_t>(v >> 64);
        }
    }
    // The cells beyond the line are reached by nothing.
    if (length_ % 64 != 0 && words > 0)
        for (std::size_t c = 0; c < planes; ++c)
            if (asked(c))
                reach[c * stride + words - 1] &= (std::uint64_t{1} << (length_ % 64)) - 1;
}

bool SolLine::keepColours(const std::uint64_t* allowed, const std::uint64_t* suspects,
                          std::size_t stride) {
    Scratch& work = scratch();
    const std::size_t words = (static_cast<std::size_t>(length_) + 63) / 64;
    // The cells beyond the line lack nothing.
    const std::uint64_t tail =
        length_ % 64 == 0 ? ~std::uint64_t{0} : (std::uint64_t{1} << (length_ % 64)) - 1;
    // Per colour of the blocks, the suspect cells that do not allow it.
    const unsigned colours = colourSet_;
    std::vector<std::uint64_t>& lackingPlanes = work.lackingPlanes;
    unsigned lacks = 0;
    for (unsigned rest = colours; rest; rest &= rest - 1) {
        const std::size_t c = static_cast<std::size_t>(__builtin_ctz(rest));
        if (lackingPlanes.size() < (c + 1) * words)
            lackingPlanes.resize((c + 1) * words);
        const std::uint64_t* plane = allowed + c * stride;
        const std::uint64_t* suspect = suspects ? suspects + c * stride : nullptr;
        for (std::size_t w = 0; w < words; ++w) {
            const std::uint64_t bits = ~plane[w] & (suspect ? suspect[w] : ~std::uint64_t{0}) &
                                       (w + 1 < words ? ~std::uint64_t{0} : tail);
            lackingPlanes[c * words + w] = bits;
            if (bits)
                lacks |= 1u << c;
        }
    }
    if (!lacks)
        return false;
    bool removed = false;
    for (SolBlock& block : blocks_) {
        if (!(lacks >> block.colour & 1) || block.positions.empty())
            continue;
        const std::uint64_t* lacking = lackingPlanes.data() + block.colour * words;
        // A start goes when its block would cover a lacking cell; the starts
        // go one by one in ascending order, as a walk over them removes them.
        const int first = std::max(block.positions.first(), 0);
        const int last = std::min(block.positions.last(), length_ - 1);
        if (first > last)
            continue;
        const int reach = std::min(last + block.minLength, length_) - 1;
        bool inReach = false;
        for (int w = first / 64; w <= reach / 64 && !inReach; ++w)
            inReach = lacking[w] != 0;
        if (!inReach)
            continue;
        // The starts whose block covers a lacking cell: the lacking bits
        // spread down by the length less one, a word of starts at a time.
        std::vector<int>& doomed = work.doomed;
        doomed.clear();
        const int len = std::max(block.minLength, 1);
        if (len <= 64) {
            for (int w = first / 64; w <= last / 64; ++w) {
                const auto at = static_cast<std::size_t>(w);
                unsigned __int128 v = lacking[at];
                if (at + 1 < words)
                    v |= static_cast<unsigned __int128>(lacking[at + 1]) << 64;
                for (int have = 1; have < len;) {
                    const int step = std::min(have, len - have);
                    v |= v >> step;
                    have += step;
                }
                for (std::uint64_t bits =
                         block.positions.bitsAt(w * 64) & static_cast<std::uint64_t>(v);
                     bits; bits &= bits - 1)
                    doomed.push_back(w * 64 + __builtin_ctzll(bits));
            }
        } else {
            CellBits& doomedStarts = work.lackingStarts;
            doomedStarts.reset(length_);
            for (std::size_t w = 0; w < words; ++w)
                doomedStarts.setWord(w, lacking[w]);
            doomedStarts.spreadDown(len);
            for (int w = first / 64; w <= last / 64; ++w)
                for (std::uint64_t bits = block.positions.bitsAt(w * 64) &
                                          doomedStarts.word(static_cast<std::size_t>(w));
                     bits; bits &= bits - 1)
                    doomed.push_back(w * 64 + __builtin_ctzll(bits));
        }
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
