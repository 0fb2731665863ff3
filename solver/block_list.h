#pragma once
// The blocks of one line, and for an ordered line the cover counts of their
// starts. Every copy or move of the list links its blocks to its own counts,
// so that the lines stay ordinary values that copy as a whole.
#include "cover_counts.h"
#include "sol_block.h"

#include <utility>
#include <vector>

namespace vek2 {

class BlockList : public std::vector<SolBlock> {
public:
    BlockList() = default;
    // A copy of the blocks alone, which tell no counts (for a trial).
    struct Uncounted {};
    BlockList(const BlockList& other, Uncounted) : std::vector<SolBlock>(other) {}
    BlockList(const BlockList& other)
        : std::vector<SolBlock>(other), cover_(other.cover_), counted_(other.counted_) {
        link();
    }
    BlockList(BlockList&& other) noexcept
        : std::vector<SolBlock>(std::move(other)), cover_(std::move(other.cover_)),
          counted_(other.counted_) {
        link();
    }
    BlockList& operator=(const BlockList& other) {
        if (this != &other) {
            // The blocks kept in place would tell counts that are no longer
            // theirs.
            if (counted_ && !other.counted_)
                stopCounting();
            std::vector<SolBlock>::operator=(other);
            cover_ = other.cover_;
            counted_ = other.counted_;
            link();
        }
        return *this;
    }
    BlockList& operator=(BlockList&& other) noexcept {
        std::vector<SolBlock>::operator=(std::move(other));
        cover_ = std::move(other.cover_);
        counted_ = other.counted_;
        link();
        return *this;
    }
    ~BlockList() = default;

    // From now on the blocks (as they are: no cell known) count their
    // cover over a line of `length` cells.
    void countCover(int length) {
        cover_.build(*this, length);
        counted_ = true;
        link();
    }
    bool countsCover() const { return counted_; }
    // Becomes an uncounted copy of other's blocks.
    void assignUncounted(const BlockList& other) {
        stopCounting(); // the blocks kept in place would tell the old counts
        std::vector<SolBlock>::operator=(other);
    }
    // The blocks tell no counts any more (a trial's copy).
    void stopCounting() {
        counted_ = false;
        for (SolBlock& block : *this)
            block.linkCover(nullptr);
    }
    // The counts with the line's empty cells taken in.
    const CoverCounts& cover(const CellIndex& index) {
        cover_.takeEmpty(*this, index);
        return cover_;
    }
    const CoverCounts& cover() const { return cover_; }
    // The blocks moved since the taker last took them.
    const std::vector<unsigned>& moved(CoverCounts::Taker taker) const {
        return cover_.moved(taker);
    }
    void clearMoved(CoverCounts::Taker taker) { cover_.clearMoved(taker); }
    // Whether the first and the last starts rise from block to block, known
    // only while the blocks count their cover.
    bool ordered() const { return counted_ && cover_.ordered(); }
    void setOrdered(bool lastsRise) { cover_.setOrdered(lastsRise); }
    // Whether the first starts rise from block to block (see CoverCounts).
    bool firstsRise() const { return counted_ && cover_.firstsRise(); }

private:
    void link() {
        if (!counted_)
            return;
        cover_.attach(data(), size());
        for (SolBlock& block : *this)
            block.linkCover(&cover_);
    }

    CoverCounts cover_;
    bool counted_ = false;
};

} // namespace vek2
