// Cells derived from the blocks and their positions in an ordered line. The
// rules find the cells they act on through the line's bit sets, in the same
// order as a walk over the cells would.
#include "sol_line.h"

#include <algorithm>

namespace vek2 {

SolLine::BlockShape SolLine::shapeOf(const SolBlock& block) {
    return BlockShape{static_cast<std::int16_t>(block.positions.first()),
                      static_cast<std::int16_t>(block.positions.last()),
                      static_cast<std::int16_t>(block.positions.size()),
                      static_cast<std::int16_t>(block.maxLength)};
}

bool SolLine::updateLine() {
    // With the self-checks on, a known cell never changes again and is always
    // the picture's. A rule that held for a block then holds as long as the
    // block's starts are unchanged; so after one complete run of the rules,
    // only blocks whose starts changed since (and, for the cover, cells that
    // became empty since) can give anything new. The blocks record their
    // changes themselves, for each of the two runs. Trials overwrite known
    // cells as soon as they run into a contradiction, which they mostly do:
    // they run every rule in full.
    Scratch& work = scratch();
    const bool fastMatched = fastAt_.matches(*this);
    const bool slowMatched = slowAt_.matches(*this);
    if (lastClean_ && lastCleanCells_ == cellsVersion() && fastMatched && slowMatched &&
        blocks_.moved(CoverCounts::kSlowRules).empty())
        return false; // the same line as at the last call, which set nothing
    // The fast rules do not move starts: the shapes they will have run on
    // are the shapes now.
    const std::vector<unsigned>* fastOnly = nullptr;
    if (fastMatched) {
        fastAt_.moved(*this, CoverCounts::kFastRules, work.movedBlocks);
        fastAt_.takeMoved(*this, CoverCounts::kFastRules, work.movedBlocks);
        fastOnly = &work.movedBlocks;
    } else {
        fastAt_.take(*this, CoverCounts::kFastRules);
    }
    bool set = fastRules(fastOnly);
    if (!set) {
        // The cover rule reads the shapes of the last run: they are taken
        // after it.
        if (slowMatched) {
            slowAt_.moved(*this, CoverCounts::kSlowRules, work.movedBlocks);
            set = slowRules(&work.movedBlocks);
            slowAt_.takeMoved(*this, CoverCounts::kSlowRules, work.movedBlocks);
        } else {
            set = slowRules(nullptr);
            slowAt_.take(*this, CoverCounts::kSlowRules);
        }
    }
    lastClean_ = !set;
    lastCleanCells_ = cellsVersion();
    return set;
}

bool SolLine::RulesRun::matches(const SolLine& line) const {
    return valid && line.checkSolution_ && line.blocks_.countsCover() && resets == line.resets() &&
           shapes.size() == line.blockCount_;
}

void SolLine::RulesRun::moved(const SolLine& line, CoverCounts::Taker taker,
                              std::vector<unsigned>& out) const {
    const std::vector<unsigned>& listed = line.blocks_.moved(taker);
    out.assign(listed.begin(), listed.end());
    std::sort(out.begin(), out.end()); // the rules take the blocks in line order
}

void SolLine::RulesRun::takeMoved(SolLine& line, CoverCounts::Taker taker,
                                  const std::vector<unsigned>& moved) {
    for (unsigned b : moved)
        shapes[b] = shapeOf(line.blocks_[b]);
    line.blocks_.clearMoved(taker);
}

void SolLine::RulesRun::take(SolLine& line, CoverCounts::Taker taker) {
    valid = line.checkSolution_ && line.blocks_.countsCover();
    if (!valid)
        return; // a trial copy: its shapes are never looked at
    resets = line.resets();
    shapes.resize(line.blockCount_);
    for (unsigned b = 0; b < line.blockCount_; ++b)
        shapes[b] = shapeOf(line.blocks_[b]);
    line.blocks_.clearMoved(taker);
}

bool SolLine::updateLineFast() {
    return fastRules(nullptr);
}

bool SolLine::updateLineSlow() {
    return slowRules(nullptr);
}

bool SolLine::fastRules(const std::vector<unsigned>* only) {
    const CellIndex& ix = cellIndex();
    const auto notEmpty = [&](std::size_t w) { return ix.inLine(w) & ~ix.empty(w); };
    if (blockCount_ == 0) {
        forEachCell(0, length_, notEmpty, [&](int i) { put(i, kEmpty, "updateLineFast 1"); });
        return !changed_.empty();
    }
    const std::size_t count = only ? only->size() : blockCount_;
    for (std::size_t t = 0; t < count; ++t) {
        const unsigned b = only ? (*only)[t] : static_cast<unsigned>(t);
        const SolBlock& block = blocks_[b];
        if (block.positions.empty())
            continue;
        const SolCell c = static_cast<SolCell>(block.colour);
        // Covered wherever the block lies.
        forEachWord(
            block.positions.last(), std::min(block.positions.first() + block.minLength, length_),
            [&](std::size_t w) { return ix.inLine(w) & ~ix.value(c, w); },
            [&](std::size_t w, std::uint64_t bits) { putWord(w, bits, c, "updateLineFast 2"); });
        if (block.positions.size() == 1) {
            const int p = block.positions.first();
            if (b > 0 && blocks_[b - 1].colour == block.colour)
                put(p - 1, kEmpty, "updateLineFast 3");
            if (b + 1 < blockCount_ && blocks_[b + 1].colour == block.colour && block.fixedLength())
                put(p + block.minLength, kEmpty, "updateLineFast 4");
        }
    }
    // No block reaches the cells between the reach of one block and the
    // first start of the next.
    std::vector<unsigned>& gaps = scratch().gaps;
    gaps.clear();
    if (only) {
        for (unsigned b : *only)
            for (unsigned i : {b, b + 1})
                if (gaps.empty() || gaps.back() < i)
                    gaps.push_back(i);
    }
    const std::size_t gapCount = only ? gaps.size() : blockCount_ + 1;
    for (std::size_t t = 0; t < gapCount; ++t) {
        const unsigned i = only ? gaps[t] : static_cast<unsigned>(t);
        int a = 0;
        if (i > 0) {
            const SolBlock& before = blocks_[i - 1];
            if (before.positions.empty())
                continue;
            a = before.positions.last() + before.maxLength;
        }
        int b = length_;
        if (i < blockCount_) {
            if (blocks_[i].positions.empty())
                continue;
            b = blocks_[i].positions.first();
        }
        forEachWord(std::max(a, 0), std::min(b, length_), notEmpty,
                    [&](std::size_t w, std::uint64_t bits) {
                        putWord(w, bits, kEmpty, "updateLineFast 5");
                    });
    }
    return !changed_.empty();
}

} // namespace vek2
