#pragma once
// The line solver for lines whose blocks stand in clue order (every line not
// flagged mixed), single-colour and colour alike. Neighbouring blocks of one
// colour need an empty cell between them; blocks of different colours may
// touch. A block may have a variable length (a hidden number).
#include "clue_line.h"
#include "sol_line_base.h"

namespace vek2 {

class SolLine : public SolLineBase {
public:
    SolLine(const ClueLine& clue, const std::vector<SolCell>& solution, bool isRow, int number);
    SolLine(const SolLine& other) = default;
    SolLine& operator=(const SolLine& other) = default;
    std::shared_ptr<SolLineBase> clone() const override;
    std::shared_ptr<SolLineBase> trialCopy() const override;
    struct TrialCopy {};
    SolLine(const SolLine& other, TrialCopy);
    void copyFrom(const SolLineBase& other, bool keepChecks) override;

    bool updateLine() override;
    bool prunePositions() override;
    bool checkVariants(const StopCheck& stopAsked = {}) override;
    bool testEdge(const Lines& parallel, const Lines& crossing,
                  const StopCheck& stopAsked = {}) override;
    int orderKey() const override;
    void colourReach(std::uint64_t* reach, std::size_t planes, std::size_t stride,
                     std::uint32_t colours = ~std::uint32_t{0}) const override;
    bool keepColours(const std::uint64_t* allowed, const std::uint64_t* suspects,
                     std::size_t stride) override;

    bool updateLineFast();
    bool updateLineSlow();
    // True when the cells admit at least one placement of every block.
    bool isSolvable() const;
    // The same for other cells of this line, with the walk's buffers given.
    bool isSolvableWith(const std::vector<SolCell>& lineCells, WalkBuffers& buffers) const;

    // How many blocks reach each cell, with the line's empty cells as they
    // are now.
    const CoverCounts& coverCounts() { return blocks_.cover(cellIndex()); }

    // Least number of empty cells between block i-1 and block i (i >= 1).
    int gap(unsigned i) const { return blocks_[i - 1].colour == blocks_[i].colour ? 1 : 0; }

    // Some block's length is hidden.
    bool hasVarLength() const { return hasVarLength_; }

    void dropChecks() override;

private:
    bool hasVarLength_ = false;
    // What a block's starts looked like: positions only shrink, so an equal
    // shape means equal positions.
    // Starts, sizes and lengths stay within a line of at most 4096 cells.
    struct BlockShape {
        std::int16_t first, last, size, maxLength;
        bool operator==(const BlockShape& o) const {
            return first == o.first && last == o.last && size == o.size && maxLength == o.maxLength;
        }
    };
    static BlockShape shapeOf(const SolBlock& block);
    // The blocks' starts when the fast or the slow rules last ran to the
    // end with the self-checks on.
    struct RulesRun {
        bool valid = false;
        unsigned long resets = 0;
        std::vector<BlockShape> shapes;
        bool matches(const SolLine& line) const;
        // The blocks moved since the last take, in line order (their
        // shapes here are those of the last take).
        void moved(const SolLine& line, CoverCounts::Taker taker, std::vector<unsigned>& out) const;
        void take(SolLine& line, CoverCounts::Taker taker);
        // take() after a run that moved only these blocks.
        void takeMoved(SolLine& line, CoverCounts::Taker taker, const std::vector<unsigned>& moved);
    };
    RulesRun fastAt_, slowAt_;
    // The last updateLine set nothing; the cells as they were then.
    bool lastClean_ = false;
    unsigned long lastCleanCells_ = 0;

    // Block i keeps its order after block i - 1; true when a start went.
    bool keepOrder(unsigned i);
    // The same for the pairs that can have lost it since the last call.
    bool keepOrderOfMoved();
    // The rules of updateLineFast and updateLineSlow, for every block or only
    // for those listed.
    bool fastRules(const std::vector<unsigned>* only);
    bool slowRules(const std::vector<unsigned>* only);
    // The slow rules one by one.
    void emptyUncoveredCells();
    // The cover spread afresh, for lines that count none.
    void markCoveredCells(std::vector<std::uint64_t>& covered) const;
    void spreadStarts(const SolBlock& block, std::vector<std::uint64_t>& covered) const;
    // With a mask, only the filled cells whose bit is set in it.
    void extendFillsLeft(const std::vector<std::uint64_t>* mask);
    void extendFillsRight(const std::vector<std::uint64_t>* mask);
    void enoughBlocks();
    // The extension rules look at the blocks of one colour at a time.
    // forward: the running extremes from the first block on (for the left
    // extension), else from the last block back (for the right one).
    void prepareColour(std::uint8_t colour, bool forward) const;
    bool colourPrepared(std::uint8_t colour, bool forward) const;
    int latestStartAtOrBefore(int j) const;
    int earliestEndAtOrAfter(int k) const;
    // The placement walk: marks[b][p] is set when some complete placement of
    // all blocks that agrees with the cells puts block b at p.
    struct Walk;
    void enumeratePlacements(Walk& walk, unsigned k) const;
    void runWalk(Walk& walk) const;
    // The same marks for a line of fixed-length blocks, found for all starts
    // of a block at once by a sweep from the left and one from the right.
    struct Sweep;
    bool sweepFromLeft(Sweep& sweep) const;
    void sweepFromRight(Sweep& sweep) const;
    bool sweepSolvable(const std::vector<SolCell>& lineCells, WalkBuffers& buffers) const;
    bool sweepVariants();
};

// The product of the position counts of the line's blocks, saturating just
// above limit.
long long positionProduct(const SolLineBase& line, long long limit);

} // namespace vek2
