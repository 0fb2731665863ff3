#pragma once
// The base of all line solvers: the cells of one column or row as known so
// far, the author's cells of that line (for the self-checks) and the blocks
// with their possible starts. The solving driver owns one per column and one
// per row and calls the virtual operations below.
#include "block_list.h"
#include "cell_bits.h"
#include "cell_index.h"
#include "sol_cell.h"

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vek2 {

class SolLineBase {
public:
    // Trial grids share the lines they have not changed with the grid they
    // were copied from.
    using Lines = std::vector<std::shared_ptr<SolLineBase>>;

    // solution: the author's cells of the line; all cells start unknown.
    SolLineBase(const std::vector<SolCell>& solution, bool isRow, int number);
    SolLineBase(const SolLineBase& other);
    // A trial's copy: the self-checks off, and without what only they and
    // the cover counts need (which a trial's line never keeps).
    struct TrialCopy {};
    SolLineBase(const SolLineBase& other, TrialCopy)
        : isRow_(other.isRow_), number_(other.number_), changed_(other.changed_),
          blockCount_(other.blockCount_), cells_(other.cells_), solution_(other.solution_),
          checkSolution_(false), length_(other.length_),
          blocks_(other.blocks_, BlockList::Uncounted{}), oneColour_(other.oneColour_),
          colourSet_(other.colourSet_), version_(other.version_),
          positionsVersion_(other.positionsVersion_), cellsVersion_(other.cellsVersion_),
          resets_(other.resets_), overwrites_(other.overwrites_), index_(other.index_),
          dirtyFrom_(other.dirtyFrom_), dirtyTo_(other.dirtyTo_), scratch_(other.scratch_) {}

    virtual ~SolLineBase();
    // A copy made by the copy constructor of the line's own class.
    virtual std::shared_ptr<SolLineBase> clone() const = 0;
    // A copy for a trial, with the self-checks off.
    virtual std::shared_ptr<SolLineBase> trialCopy() const {
        std::shared_ptr<SolLineBase> copy = clone();
        copy->dropChecks();
        return copy;
    }
    // Becomes such a copy of other, a line of the same class, keeping the
    // storage it has where it is large enough; without keepChecks, a copy
    // for a trial, with the self-checks off.
    virtual void copyFrom(const SolLineBase& other, bool keepChecks) = 0;
    // Derives cells from the blocks and their positions; true when it set one.
    virtual bool updateLine() = 0;
    // Removes positions the cells and the neighbouring blocks rule out.
    virtual bool prunePositions() = 0;
    // The deepest single-line step, run only when the cheaper ones are stuck.
    // A walk that can take long asks stopAsked (when given) now and then and
    // ends without a result when told to.
    using StopCheck = std::function<bool()>;
    virtual bool checkVariants(const StopCheck& stopAsked = {}) = 0;
    // Edge probing with the help of the neighbouring lines: it reads this
    // line, the kEdgeDepth parallel lines next to it and the clues of the
    // crossing lines. It asks stopAsked (when given) between two starts and
    // ends early when told to.
    virtual bool testEdge(const Lines& parallel, const Lines& crossing,
                          const StopCheck& stopAsked = {});
    static constexpr int kEdgeDepth = 4;
    // Key in the driver's queue: smaller keys are handled first.
    virtual int orderKey() const = 0;
    // The colours' planes: plane c of `planes` (each `stride` words, bit i
    // for cell i) gets the cells that some remaining start of a block of
    // colour c reaches, for the colours c whose bit is set in `colours` (the
    // other planes are left as they are); every block's colour is below
    // `planes`.
    virtual void colourReach(std::uint64_t* reach, std::size_t planes, std::size_t stride,
                             std::uint32_t colours = ~std::uint32_t{0}) const = 0;
    // Removes the starts that put a block of colour c on a cell whose bit in
    // plane c of allowed is clear; true when one went. With suspects, only
    // the cells whose bit is set in their plane c are looked at (the others
    // are as they were when every start was last checked against them).
    virtual bool keepColours(const std::uint64_t* allowed, const std::uint64_t* suspects,
                             std::size_t stride) = 0;
    // The same by cell: bit c of a cell's mask for colour c.
    std::vector<int> colourMasks() const;
    bool applyColourMasks(const std::vector<int>& masks);

    // Makes this line a trial's copy: the self-checks go off for good, with
    // what only they need.
    virtual void dropChecks() { checkSolution_ = false; }

    // Writes one cell; with checkSolution on, a value that differs from the
    // author's cell is a fault of the solving logic and throws.
    void setSol(int pos, SolCell value, const char* tag) {
        const std::size_t i = static_cast<std::size_t>(pos);
        if (checkSolution_ && value != kUnknown && (*solution_)[i] != value)
            wrongSolution(pos, value, tag);
        if (cells_[i] != value) {
            if (!isUnknown(cells_[i]))
                ++overwrites_; // only a trial, in a contradiction, does so
            index_.write(pos, cells_[i], value);
            cells_[i] = value;
            noteWrite(pos);
        }
    }
    // Works in the same storage as other from now on (the lines of one grid
    // run one at a time).
    void shareScratch(const SolLineBase& other) { scratch_ = other.scratch_; }
    // For trials: fixes the first block with more than one and more than k
    // positions at its k-th position.
    void assumePosition(int k);
    int totalPositions() const;

    bool isRow() const { return isRow_; }
    int number() const { return number_; }
    int length() const { return length_; }
    const std::vector<SolCell>& cells() const { return cells_; }
    const BlockList& blocks() const { return blocks_; }
    unsigned blockCount() const { return blockCount_; }
    // The author's cells of the line, which the self-checks compare with.
    const std::vector<SolCell>& solution() const { return *solution_; }
    bool checksSolution() const { return checkSolution_; }
    // A line of clues without an author's picture: the self-checks have
    // nothing to compare with and stay off; everything else is a grid's line.
    void withoutAuthor() { checkSolution_ = false; }
    // The cells set since the driver last took them.
    const std::vector<int>& changed() const { return changed_; }
    void clearChanged() { changed_.clear(); }
    // Drops a start of block b from outside the line's own rules (a trial
    // refuted it), which the rules then look at again.
    void dropStart(unsigned b, int start) {
        SolBlock& block = blocks_[b];
        block.setCursor(start);
        noteChange();
        block.removePos();
    }
    // For states made by hand and rules written out literally (tests): the
    // blocks, changed without the line hearing of it; a new list of blocks;
    // the self-checks on or off; the list of changed cells.
    BlockList& blocksByHand() { return blocks_; }
    void setBlocksByHand(const std::vector<SolBlock>& blocks) {
        blocks_.clear();
        for (const SolBlock& block : blocks)
            blocks_.push_back(block);
        blockCount_ = static_cast<unsigned>(blocks_.size());
        findOneColour();
    }
    void setChecksByHand(bool on) { checkSolution_ = on; }
    std::vector<int>& changedByHand() { return changed_; }

    // Known cells written over with another value.
    unsigned long overwrites() const { return overwrites_; }
    // Everything of a trial copy that its further solving depends on (the
    // counters aside, which only grow) equals the other line's. Both are
    // lines of a trial, whose self-checks are off or will be before they
    // next change.
    virtual bool sameTrialState(const SolLineBase& other) const;

    // Counts every change of cells, positions or lengths, so that the driver
    // can skip work whose result cannot have changed since it last ran.
    unsigned long version() const { return version_; }
    void noteChange() {
        ++version_;
        ++positionsVersion_;
    }
    // Counts the changes of positions and lengths only.
    unsigned long positionsVersion() const { return positionsVersion_; }
    // The positions have been checked against every cell written so far.
    void markFiltered() {
        dirtyFrom_ = length_;
        dirtyTo_ = -1;
    }
    bool filteredBetween(int from, int to) const { return to < dirtyFrom_ || from > dirtyTo_; }
    // A start was set from outside the filters: check every block again.
    void markUnfiltered() {
        dirtyFrom_ = 0;
        dirtyTo_ = length_ - 1;
        ++resets_;
    }
    unsigned long cellsVersion() const { return cellsVersion_; }
    // The cells that became filled since the last call (kept for the rules'
    // runs on part of the line, which trials never make).
    void takeFilled(CellBits& out) {
        out = filled_;
        filled_.reset(length_);
    }
    // Those that became filled since the last takeFilled.
    const CellBits& filledSinceTaken() const { return filled_; }
    // Counts the starts set from outside the filters, after which the rules
    // must look at the whole line again.
    unsigned long resets() const { return resets_; }

    // The buffers of the placement walk.
    struct WalkBuffers {
        std::vector<int> starts;
        std::vector<std::uint8_t> marks, explored;
        std::vector<int> filledBefore, emptyBefore, nextFilled;
        // The sweeps over the starts of fixed-length blocks: bit sets of
        // cells, and per block the starts allowed by the cells, reached from
        // the left and completed to the right.
        std::vector<std::uint64_t> empty, open, flood, allowed, reached, completed;
        std::vector<int> fromWord, toWord;
        // The cells within a short block's length of an empty cell, by
        // length and word, each tagged with the sweep that worked it out.
        std::vector<std::uint64_t> within;
        std::vector<unsigned> withinFor;
        unsigned sweeps = 0;
    };

protected:
    bool isRow_ = false;
    int number_ = 0;
    std::vector<int> changed_; // cells set since the driver last took them
    unsigned blockCount_ = 0;
    std::vector<SolCell> cells_;
    // Never changes: copies share it.
    std::shared_ptr<const std::vector<SolCell>> solution_;
    bool checkSolution_ = true;
    int length_ = 0;
    BlockList blocks_;
    // The colour every block has, or 0 when they differ (or there are none),
    // and bit c set when some block has colour c (below 32).
    std::uint8_t oneColour_ = 0;
    std::uint32_t colourSet_ = 0;
    void findOneColour() {
        oneColour_ = blocks_.empty() ? 0 : blocks_.front().colour;
        colourSet_ = 0;
        for (const SolBlock& block : blocks_) {
            if (block.colour != oneColour_)
                oneColour_ = 0;
            colourSet_ |= block.colour < 32 ? std::uint32_t{1} << block.colour : 0;
        }
    }

    // Working storage of the rules, kept between calls so that they do not
    // allocate; a copy of a line starts with none.
    struct Scratch {
        WalkBuffers walk;
        struct Allowed {
            int minLength;
            bool fixed;
            CellBits starts;
        };
        ColourCells colourCells;
        std::vector<Allowed> allowed;
        CellBits blockAllowed; // those of one short block, in its words only
        std::vector<std::uint64_t> covered;
        CellBits filled;
        // The cells where the extension rules may find something new.
        std::vector<std::uint64_t> triggerMask;
        std::vector<unsigned> movedBlocks, gaps;
        std::vector<int> triggers;
        // The colour step's cells: per colour, those not allowed it; the
        // starts whose block would cover one, and those of them to drop.
        std::vector<std::uint64_t> lackingPlanes;
        CellBits lackingStarts;
        std::vector<int> doomed;
        std::vector<std::uint64_t> pairs; // neighbouring blocks to keep in order
        // Blocks of one colour in line order, with running extremes of
        // their starts and ends for the extension rules.
        std::vector<unsigned> ofColour;
        bool ofColourIsIdentity = false; // ofColour is 0, 1, 2, ...
        bool prepared = false;
        const void* preparedFor = nullptr; // the line whose blocks they are
        std::uint8_t preparedColour = 0;
        bool forwardReady = false, backwardReady = false;
        unsigned long forwardAt = 0, backwardAt = 0; // positions versions
        std::vector<int> runningMaxFirst, runningMaxLast, tailMinLastEnd, tailMinFirstEnd;
    };
    // A copy of a line (a trial copy) works in the same storage as the line
    // it was copied from: trials run one at a time, and copying the buffers
    // or growing fresh ones for every trial would cost more than the trial's
    // own work. What the storage remembers between calls is forgotten when
    // it changes hands.
    class ScratchSpace {
    public:
        ScratchSpace() : data_(std::make_shared<Scratch>()) {}
        ScratchSpace(const ScratchSpace& other) : data_(other.data_) { data_->prepared = false; }
        ScratchSpace& operator=(const ScratchSpace& other) {
            data_ = other.data_;
            data_->prepared = false;
            return *this;
        }
        Scratch& data() const { return *data_; }

    private:
        std::shared_ptr<Scratch> data_;
    };
    Scratch& scratch() const { return scratch_.data(); }
    // Lines are copied whole, by the classes' own copy assignment.
    SolLineBase& operator=(const SolLineBase&) = default;
    // Becomes a trial's copy of other (as the TrialCopy constructor makes
    // one), keeping its storage.
    void assignTrialCopy(const SolLineBase& other) {
        isRow_ = other.isRow_;
        number_ = other.number_;
        changed_ = other.changed_;
        blockCount_ = other.blockCount_;
        cells_ = other.cells_;
        if (solution_ != other.solution_)
            solution_ = other.solution_;
        checkSolution_ = false;
        length_ = other.length_;
        blocks_.assignUncounted(other.blocks_);
        oneColour_ = other.oneColour_;
        colourSet_ = other.colourSet_;
        version_ = other.version_;
        positionsVersion_ = other.positionsVersion_;
        cellsVersion_ = other.cellsVersion_;
        resets_ = other.resets_;
        overwrites_ = other.overwrites_;
        index_ = other.index_;
        dirtyFrom_ = other.dirtyFrom_;
        dirtyTo_ = other.dirtyTo_;
        scratch_ = other.scratch_;
    }
    const CellIndex& cellIndex() const { return index_; }

    // filterPositions on every block, sharing the work between blocks of one
    // colour; sets removed when a position went, and returns whether a
    // greatest length was lowered.
    bool filterAll(bool& removed);
    // Sets a cell through setSol when it differs from value; notes the index.
    void put(int pos, SolCell value, const char* tag) {
        if (pos < 0 || pos >= length_ || cells_[static_cast<std::size_t>(pos)] == value)
            return;
        setSol(pos, value, tag);
        changed_.push_back(pos);
    }
    // put() on every cell whose bit is set in word w, in ascending order;
    // without the self-checks (a trial), the index takes the word at once.
    void putWord(std::size_t w, std::uint64_t bits, SolCell value, const char* tag) {
        bits &= index_.inLine(w) & ~index_.value(value, w);
        if (!bits)
            return;
        const int base = static_cast<int>(w * 64);
        if (checkSolution_) {
            for (; bits; bits &= bits - 1)
                put(base + __builtin_ctzll(bits), value, tag);
            return;
        }
        const int count = __builtin_popcountll(bits);
        overwrites_ += static_cast<unsigned long>(__builtin_popcountll(bits & ~index_.unknown(w)));
        index_.writeWord(w, bits, value);
        for (std::uint64_t rest = bits; rest; rest &= rest - 1) {
            const int pos = base + __builtin_ctzll(rest);
            cells_[static_cast<std::size_t>(pos)] = value;
            changed_.push_back(pos);
        }
        version_ += static_cast<unsigned long>(count);
        cellsVersion_ += static_cast<unsigned long>(count);
        dirtyFrom_ = std::min(dirtyFrom_, base + __builtin_ctzll(bits));
        dirtyTo_ = std::max(dirtyTo_, base + 63 - __builtin_clzll(bits));
    }

private:
    [[noreturn]] void wrongSolution(int pos, SolCell value, const char* tag) const;
    void noteWrite(int pos) {
        ++version_;
        ++cellsVersion_;
        if (checkSolution_ && isFilled(cells_[static_cast<std::size_t>(pos)]))
            filled_.set(pos);
        if (pos < dirtyFrom_)
            dirtyFrom_ = pos;
        if (pos > dirtyTo_)
            dirtyTo_ = pos;
    }

    unsigned long version_ = 0;
    unsigned long positionsVersion_ = 0;
    unsigned long cellsVersion_ = 0;
    unsigned long resets_ = 0;
    unsigned long overwrites_ = 0;
    CellBits filled_;
    CellIndex index_;
    // Cells written since the positions were last filtered against them.
    int dirtyFrom_ = 0;
    int dirtyTo_ = -1;
    mutable ScratchSpace scratch_;
};

} // namespace vek2
