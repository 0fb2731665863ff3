/*
 * Solves one line whose blocks may lie in any order, by three means that share the cells and the
 * set of starts left to each block. updateLine reasons on runs of equal cells and may pin a block
 * through placeBlock, which cuts down the starts of the others; prunePositions filters the starts;
 * checkVariants walks the arrangements those starts allow and hands each complete one to
 * evaluateVariant, which gathers in seen_ what every cell can be. The run rules and the walk both
 * lean on the block order set in the constructor. On a line of several colours all three return
 * false at once.
 */
#include "sol_line_mixed.h"

#include "consistency_error.h"

#include <algorithm>
#include <climits>

namespace vek2 {

namespace {
// Thrown by both colour methods, so neither may be called on a line of this type.
const char kMixedColour[] = "Solution of color mixed not realized!";
}

SolLineMixed::SolLineMixed(const ClueLine& clue, const std::vector<SolCell>& author, bool row,
                           int lineNumber)
    : SolLineBase(author, row, lineNumber) {
    const std::vector<bool> hiddenBlocks = clue.hiddenBlocks();
    const std::vector<int> longest = clue.maxBlockLengths();
    for (std::size_t i = 0; i < clue.blocks.size(); ++i) {
        const ClueBlock& c = clue.blocks[i];
        // A hidden length enters with 1 as its least length and its limit from `longest`, so
        // minLength is only a lower bound for such a block.
        SolBlock block(c.colour, hiddenBlocks[i] ? 1 : c.length, longest[i]);
        // In a line of 10 cells a block of 3 gets the starts 0 to 7, the last one covering cells 7
        // to 9.
        block.addPositions(0, length_ - block.minLength);
        block.cursorToFirst();
        blocks_.push_back(block);
    }
    // Variable-length blocks first, then the fixed ones by length.
    std::stable_sort(blocks_.begin(), blocks_.end(), [](const SolBlock& a, const SolBlock& b) {
        // updateLine takes the first block that is long enough as the shortest candidate, which
        // holds only while the fixed lengths ascend. Two hidden blocks compare as equal and so
        // keep their clue order.
        if (a.fixedLength() != b.fixedLength())
            return !a.fixedLength();
        return a.fixedLength() && a.minLength < b.minLength;
    });
    blockCount_ = static_cast<unsigned>(blocks_.size());
    // Filled after the sort, so that lengths_[i] and blocks_[i] speak of the same block.
    for (const SolBlock& b : blocks_)
        lengths_.push_back(b.minLength);
    if (!blocks_.empty()) {
        filledValue_ = static_cast<SolCell>(blocks_.front().colour);
        for (const SolBlock& b : blocks_) {
            deduces_ = deduces_ && b.colour == blocks_.front().colour;
            hasVarLength_ = hasVarLength_ || !b.fixedLength();
        }
    }
    lastCells_.assign(static_cast<std::size_t>(length_), 0);
    chosen_.assign(blockCount_, -1);
    seen_.assign(static_cast<std::size_t>(length_), 0);
    variantCover_.assign(static_cast<std::size_t>(length_), 0);
}

std::shared_ptr<SolLineBase> SolLineMixed::clone() const {
    return std::make_shared<SolLineMixed>(*this);
}

// The cast is unchecked: `other` must be a SolLineMixed.
void SolLineMixed::copyFrom(const SolLineBase& other, bool keepChecks) {
    *this = static_cast<const SolLineMixed&>(other);
    if (!keepChecks)
        dropChecks();
}

int SolLineMixed::orderKey() const {
    if (blockCount_ == 0)
        return 0;
    int smallest = INT_MAX, largest = 0;
    for (int l : lengths_) {
        smallest = std::min(smallest, l);
        largest = std::max(largest, l);
    }
    // With 10 cells and blocks of 2 and 3 the key is 3 * 10 - 2 - 3 = 25; a single block counts as
    // both smallest and largest.
    return static_cast<int>(blockCount_ + 1) * length_ - smallest - largest;
}

void SolLineMixed::colourReach(std::uint64_t*, std::size_t, std::size_t, std::uint32_t) const {
    throw ConsistencyError(kMixedColour);
}

bool SolLineMixed::keepColours(const std::uint64_t*, const std::uint64_t*, std::size_t) {
    throw ConsistencyError(kMixedColour);
}

bool SolLineMixed::prunePositions() {
    if (!deduces_)
        return false;
    bool removed = false;
    // Either result of filterAll is noted as a change, but the caller is told only about removed
    // starts.
    if (filterAll(removed) || removed)
        noteChange();
    return removed;
}

void SolLineMixed::placeBlock(unsigned b, int s) {
    blocks_[b].setTruePos(s);
    noteChange();
    markUnfiltered();
    const int e = s + blocks_[b].minLength;
    for (unsigned o = 0; o < blockCount_; ++o) {
        if (o == b)
            continue;
        SolBlock& other = blocks_[o];
        // `e` is the cell just after the block, and both tests include equality to keep the gap.
        // With s = 4 and length 3, e is 7, and another block of 2 loses the starts 2 to 7: start 1
        // leaves cell 3 free, start 8 leaves cell 7 free.
        other.removeWhere([&](int f) { return f + other.minLength >= s && f <= e; });
    }
}

namespace {

// Once `placed` is set, all three tests answer false: the run no longer counts as a wall, a gap or
// a block to be matched.
struct Run {
    int start;
    int length_;
    SolCell value;
    bool placed = false;
    bool empty() const { return !placed && value == kEmpty; }
    bool filled() const { return !placed && isFilled(value); }
    bool unknown() const { return !placed && isUnknown(value); }
};

std::vector<Run> splitRuns(const std::vector<SolCell>& cells_) {
    const int length_ = static_cast<int>(cells_.size());
    // The zero-length empty run stands for the border and merges with empty cells at the start of
    // the line. With its counterpart at the end, every inner run has a neighbour on both sides, so
    // the rules need no border cases.
    std::vector<Run> runs{Run{0, 0, kEmpty}};
    for (int i = 0; i < length_; ++i) {
        const SolCell v = cells_[static_cast<std::size_t>(i)];
        if (runs.back().value == v)
            ++runs.back().length_;
        else
            runs.push_back(Run{i, 1, v});
    }
    if (length_ == 0 || cells_.back() != kEmpty)
        runs.push_back(Run{length_, 0, kEmpty});
    return runs;
}

} // namespace

bool SolLineMixed::updateLine() {
    if (!deduces_)
        return false;
    // 1. Runs of equal cells, with an empty run at each end.
    std::vector<Run> runs = splitRuns(cells_);
    const int n = static_cast<int>(runs.size());

    // 2. What is left of each block; a block with one start left is used up
    // when a run begins inside it.
    std::vector<int> remaining;
    for (const SolBlock& block : blocks_) {
        int entry = block.minLength;
        if (block.positions.size() == 1) {
            // A hidden length may reach as far as its greatest length: every
            // run it may cover is its own.
            const int p = block.positions.first();
            // A block of 3 fixed at 4 claims the runs that start at 4, 5 or 6. If none starts
            // there, as in a line still wholly unknown, the block keeps its entry and still counts
            // as left.
            for (Run& r : runs)
                if (r.start >= p && r.start <= p + block.maxLength - 1) {
                    r.placed = true;
                    entry = 0;
                }
        }
        remaining.push_back(entry);
    }

    // 3. A filled run between empty cells is exactly one block.
    for (int r = 0; r + 2 < n; ++r) {
        if (!runs[static_cast<std::size_t>(r)].empty() ||
            !runs[static_cast<std::size_t>(r) + 1].filled() ||
            !runs[static_cast<std::size_t>(r) + 2].empty())
            continue;
        Run& group = runs[static_cast<std::size_t>(r) + 1];
        // Searching from the back pins the last of several equal blocks. The walk in checkVariants
        // wants equal blocks in rising order but exempts a block with one start; pinning an
        // earlier one would deny its later twins every start before it.
        for (int b = static_cast<int>(remaining.size()) - 1; b >= 0; --b) {
            if (remaining[static_cast<std::size_t>(b)] > 0 &&
                remaining[static_cast<std::size_t>(b)] == group.length_) {
                placeBlock(static_cast<unsigned>(b), group.start);
                group.placed = true;
                remaining[static_cast<std::size_t>(b)] = 0;
                break;
            }
        }
    }

    // 4. An unknown gap between empty cells shorter than every block left
    // holds nothing.
    int m = length_;
    for (int entry : remaining)
        if (entry > 0)
            m = std::min(m, entry);
    // `m` also stays at length_ when no block is left, and then this step is skipped. With blocks
    // of 3 and 4 left, m is 3 and a closed gap of 2 cells is emptied.
    if (m < length_) {
        for (int r = 1; r + 1 < n; ++r) {
            Run& run = runs[static_cast<std::size_t>(r)];
            if (run.unknown() && run.length_ < m && runs[static_cast<std::size_t>(r) - 1].empty() &&
                runs[static_cast<std::size_t>(r) + 1].empty()) {
                for (int i = run.start; i < run.start + run.length_; ++i)
                    put(i, kEmpty, "MixedUpdateLine 4");
                // The runs are not split anew after a write, so the run itself must be updated for
                // step 5 to see a wall here.
                run.value = kEmpty;
            }
        }
    }

    // 5. A filled run belongs to a block at least as long as the shortest
    // block left that could hold it, which reaches past the run on the side
    // where it cannot extend.
    for (int r = 1; r + 1 < n; ++r) {
        const Run& run = runs[static_cast<std::size_t>(r)];
        if (run.placed || run.value != filledValue_)
            continue;
        int left = 0;
        for (int q = r - 1; q >= 0 && !runs[static_cast<std::size_t>(q)].empty(); --q)
            left += runs[static_cast<std::size_t>(q)].length_;
        int right = 0;
        for (int q = r + 1; q < n && !runs[static_cast<std::size_t>(q)].empty(); ++q)
            right += runs[static_cast<std::size_t>(q)].length_;
        // A hidden length left that may cover the run makes the run's own
        // length the only sure one.
        int g = -1;
        for (std::size_t b = 0; b < remaining.size(); ++b) {
            const int entry = remaining[b];
            const SolBlock& block = blocks_[b];
            if (entry > 0 && !block.fixedLength() && block.maxLength >= run.length_) {
                g = run.length_;
                break;
            }
            if (entry >= run.length_) {
                g = entry;
                break;
            }
        }
        if (g < 0)
            continue;
        // `left` is how far the block can reach back. A run of 1 at cell 5 with left = 1 and g = 4
        // starts no earlier than 4 and so covers cells up to 7: 6 and 7 are filled.
        for (int i = run.start + run.length_; i <= run.start + g - left - 1; ++i)
            if (i >= 0 && i < length_ && cells_[static_cast<std::size_t>(i)] != filledValue_)
                put(i, filledValue_, "MixedUpdateLine 5");
        // The mirror case: a run of 1 with g = 4 and right = 1 must take 4 - 1 - 1 = 2 cells
        // before it.
        const int reach = g - run.length_ - right;
        if (reach > 0)
            for (int i = run.start - reach; i <= run.start - 1; ++i)
                if (i >= 0 && i < length_ && cells_[static_cast<std::size_t>(i)] != filledValue_)
                    put(i, filledValue_, "MixedUpdateLine 6");
    }
    return !changed_.empty();
}

bool SolLineMixed::checkVariants(const StopCheck& stopAsked) {
    if (!deduces_ || hasVarLength_ || blockCount_ == 0 ||
        std::none_of(cells_.begin(), cells_.end(), isUnknown))
        return false;
    bool differs = false;
    // The loop must not end at the first difference, since it also stores the cells for the next
    // call's comparison.
    for (int i = 0; i < length_; ++i) {
        differs = differs ||
                  cells_[static_cast<std::size_t>(i)] != lastCells_[static_cast<std::size_t>(i)];
        lastCells_[static_cast<std::size_t>(i)] = cells_[static_cast<std::size_t>(i)];
    }
    if (!differs)
        return false;
    if (std::all_of(cells_.begin(), cells_.end(), isUnknown)) {
        int sum = 0;
        for (int l : lengths_)
            sum += l;
        const int smallest = *std::min_element(lengths_.begin(), lengths_.end());
        // The left side is the number of spare cells once each block and the single gaps are laid.
        // Blocks of 2 and 3 leave 1 spare cell in 7, so the walk runs; in 10 cells they leave 4,
        // and it is skipped.
        if (length_ - sum - static_cast<int>(blockCount_) + 1 >= smallest)
            return false;
    }
    // Bit 1 means seen empty, bit 2 seen filled, and 4 marks a cell already known. From 3 upwards
    // a cell has nothing more to teach.
    for (int i = 0; i < length_; ++i)
        seen_[static_cast<std::size_t>(i)] = isUnknown(cells_[static_cast<std::size_t>(i)]) ? 0 : 4;
    // An earlier walk may have ended midway and left its starts behind.
    std::fill(chosen_.begin(), chosen_.end(), -1);

    // The walk tries every arrangement of blocks that may lie in any order:
    // on a long line of many blocks that is more than a solve can wait for,
    // so it looks for a stop now and then, and a stopped walk learns nothing.
    constexpr unsigned long kStepsBetweenLooks = 1UL << 16;
    unsigned long steps = 0;
    int u = 0;
    // A depth-first walk: `u` is the block being placed and chosen_[u] the start it tried last.
    // Reaching blockCount_ means a complete arrangement; a block out of starts is reset to -1 and
    // the one before it moves on, until u falls below 0.
    while (u >= 0) {
        if (++steps % kStepsBetweenLooks == 0 && stopAsked && stopAsked())
            return false;
        if (u == static_cast<int>(blockCount_)) {
            if (evaluateVariant())
                break;
            u = static_cast<int>(blockCount_) - 1;
        }
        const SolBlock& block = blocks_[static_cast<std::size_t>(u)];
        int start = chosen_[static_cast<std::size_t>(u)] == -1
                        ? block.positions.first()
                        : block.positions.after(chosen_[static_cast<std::size_t>(u)]);
        const int len = lengths_[static_cast<std::size_t>(u)];
        for (; start != BlockPositions::kNone; start = block.positions.after(start)) {
            bool rejected = false;
            for (int i = 0; i < u && !rejected; ++i) {
                const int h = chosen_[static_cast<std::size_t>(i)];
                const int li = lengths_[static_cast<std::size_t>(i)];
                // The first two tests refuse overlap and touching on either side. The third keeps
                // blocks of equal length in rising order, so that two blocks of 2 are tried at 0
                // and 3 but not again at 3 and 0.
                rejected = (h <= start && start <= h + li) || (start < h && h <= start + len) ||
                           (li == len && h > start && block.positions.size() > 1);
            }
            if (!rejected)
                break;
        }
        if (start != BlockPositions::kNone) {
            chosen_[static_cast<std::size_t>(u)] = start;
            ++u;
        } else {
            chosen_[static_cast<std::size_t>(u)] = -1;
            --u;
        }
    }

    for (int i = 0; i < length_; ++i) {
        const std::uint8_t s = seen_[static_cast<std::size_t>(i)];
        if (s >= 3)
            continue;
        // No arrangement agreed with the filled cells, so the line contradicts its clue.
        if (s == 0)
            throw ConsistencyError("checkVariants found incredible variant!");
        // Blocks of 2 and 3 in 7 unknown cells have six arrangements, all of which cover cells 1
        // and 5. Those two end with 2 and are filled, while the others end with 3 and stay open.
        const SolCell value = s == 1 ? kEmpty : filledValue_;
        if (cells_[static_cast<std::size_t>(i)] != value) {
            setSol(i, value, "MixedCheckVariants");
            changed_.push_back(i);
        }
    }
    return !changed_.empty();
}

bool SolLineMixed::evaluateVariant() {
    std::fill(variantCover_.begin(), variantCover_.end(), 0);
    for (unsigned b = 0; b < blockCount_; ++b)
        for (int i = chosen_[b]; i < chosen_[b] + blocks_[b].minLength && i < length_; ++i)
            variantCover_[static_cast<std::size_t>(i)] = 1;
    // Only filled cells are tested. A block lying on a known empty cell goes unnoticed here, so
    // the starts must already exclude such places. A refused arrangement must leave before seen_
    // is touched.
    for (int i = 0; i < length_; ++i)
        if (isFilled(cells_[static_cast<std::size_t>(i)]) &&
            !variantCover_[static_cast<std::size_t>(i)])
            return false;
    bool done = true;
    for (int i = 0; i < length_; ++i) {
        seen_[static_cast<std::size_t>(i)] |= variantCover_[static_cast<std::size_t>(i)] ? 2 : 1;
        done = done && seen_[static_cast<std::size_t>(i)] >= 3;
    }
    return done;
}

// lastCells_ belongs to the comparison because it decides whether the next checkVariants walks at
// all.
bool SolLineMixed::sameTrialState(const SolLineBase& other) const {
    const auto* mixed = dynamic_cast<const SolLineMixed*>(&other);
    return mixed && SolLineBase::sameTrialState(other) && chosen_ == mixed->chosen_ &&
           seen_ == mixed->seen_ && variantCover_ == mixed->variantCover_ &&
           lastCells_ == mixed->lastCells_;
}

} // namespace vek2
