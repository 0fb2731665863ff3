#include "puzzle_encoding.h"

#include "line_blocks.h"
#include "line_encoding.h"
#include "watch.h"

#include <bitset>

namespace vek2 {

namespace {

using ColourSet = std::bitset<256>;

ColourSet coloursOf(const ClueLine& line) {
    ColourSet set;
    for (const ClueBlock& b : line.blocks)
        set.set(b.colour);
    return set;
}

} // namespace

PuzzleEncoding::PuzzleEncoding(const Puzzle& puzzle, const std::vector<SolCell>& known,
                               CaDiCaL::Solver& solver, Watch& watch, long long literalBudget)
    : solver_(solver), sink_(solver) {
    const std::size_t w = static_cast<std::size_t>(puzzle.width);
    const std::size_t h = static_cast<std::size_t>(puzzle.height);
    std::vector<ColourSet> columnColours(w);
    for (std::size_t x = 0; x < w; ++x)
        columnColours[x] = coloursOf(puzzle.columns[x]);
    for (std::size_t y = 0; y < h; ++y) {
        const ColourSet rowColours = coloursOf(puzzle.rows[y]);
        for (std::size_t x = 0; x < w; ++x) {
            const std::size_t i = x + w * y;
            values_.beginCell();
            if (!isUnknown(known[i])) {
                values_.addValue(static_cast<std::uint8_t>(known[i]));
            } else {
                values_.addValue(0);
                const ColourSet both = rowColours & columnColours[x];
                for (std::size_t c = 1; c < both.size(); ++c)
                    if (both.test(c))
                        values_.addValue(static_cast<std::uint8_t>(c));
            }
            values_.finishCell(sink_);
        }
        if (watch.poll()) {
            outcome_ = Outcome::stopped;
            return;
        }
    }
    // The cells the solver reads and is asked about stay as they are.
    for (std::size_t i = 0; i < w * h; ++i)
        for (std::uint32_t k = values_.firstOf(i); k < values_.endOf(i); ++k)
            if (values_.literalAt(k) > 0 && values_.literalAt(k) != kTrueLit)
                solver_.freeze(values_.literalAt(k));

    const auto encode = [&](const ClueLine& clue, std::size_t first, std::size_t step, int length) {
        const LineCells cells{values_, first, step, length};
        const std::vector<LineBlock> blocks = lineBlocks(clue);
        if (clue.mixed)
            encodeMixedLine(sink_, cells, blocks);
        else
            encodeOrderedLine(sink_, cells, blocks);
    };
    for (std::size_t n = 0; n < w + h; ++n) {
        if (n < w)
            encode(puzzle.columns[n], n, w, static_cast<int>(h));
        else
            encode(puzzle.rows[n - w], w * (n - w), 1, static_cast<int>(w));
        if (sink_.contradiction()) {
            outcome_ = Outcome::contradiction;
            return;
        }
        if (sink_.literals() > literalBudget) {
            outcome_ = Outcome::tooLarge;
            return;
        }
        if (watch.poll()) {
            outcome_ = Outcome::stopped;
            return;
        }
    }
}

std::uint8_t PuzzleEncoding::modelValue(std::size_t cell) const {
    const std::uint32_t first = values_.firstOf(cell), end = values_.endOf(cell);
    for (std::uint32_t k = first; k < end; ++k) {
        const int literal = values_.literalAt(k);
        if (literal == kTrueLit)
            return values_.valueAt(k);
        if (literal != kFalseLit && modelHolds(solver_, literal))
            return values_.valueAt(k);
    }
    return values_.valueAt(first);
}

std::vector<std::uint8_t> PuzzleEncoding::model() const {
    std::vector<std::uint8_t> cells(values_.cellCount());
    for (std::size_t i = 0; i < cells.size(); ++i)
        cells[i] = modelValue(i);
    return cells;
}

} // namespace vek2
