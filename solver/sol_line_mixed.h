#pragma once
// The line solver for lines whose numbers are given without their order.
// Every block may lie anywhere, so the solver keeps the blocks sorted by
// length and reasons about runs of equal cells and about whole arrangements
// of all blocks. Neighbouring blocks always need an empty cell between them.
#include "clue_line.h"
#include "sol_line_base.h"

namespace vek2 {

class SolLineMixed : public SolLineBase {
public:
    SolLineMixed(const ClueLine& clue, const std::vector<SolCell>& solution, bool isRow,
                 int number);
    SolLineMixed(const SolLineMixed& other) = default;
    SolLineMixed& operator=(const SolLineMixed& other) = default;
    std::shared_ptr<SolLineBase> clone() const override;
    void copyFrom(const SolLineBase& other, bool keepChecks) override;

    bool updateLine() override; // MixedUpdateLine
    bool prunePositions() override;
    bool checkVariants(const StopCheck& stopAsked = {}) override;
    int orderKey() const override;
    void colourReach(std::uint64_t* reach, std::size_t planes, std::size_t stride,
                     std::uint32_t colours = ~std::uint32_t{0}) const override;
    bool sameTrialState(const SolLineBase& other) const override;
    bool keepColours(const std::uint64_t* allowed, const std::uint64_t* suspects,
                     std::size_t stride) override;

    // The blocks' least lengths, in the solver's order of the blocks.
    const std::vector<int>& lengths() const { return lengths_; }

private:
    // Fixes block b at start s and removes the starts of the other blocks
    // that would overlap or touch it.
    void placeBlock(unsigned b, int s);
    // Records the arrangement in `chosen_`; true when nothing more can be
    // learnt and the walk may stop.
    bool evaluateVariant();

    std::vector<int> chosen_;
    std::vector<int> lengths_;
    std::vector<std::uint8_t> seen_;
    std::vector<std::uint8_t> variantCover_;
    std::vector<SolCell> lastCells_;
    // The value written for a filled cell: the colour all blocks share.
    SolCell filledValue_ = 1;
    // Blocks of several colours may touch, which the rules here do not
    // allow for: such a line is left to the colour step.
    bool deduces_ = true;
    // A hidden length makes a block cover an unknown number of cells, which
    // the arrangements of the variant walk cannot express.
    bool hasVarLength_ = false;
};

} // namespace vek2
