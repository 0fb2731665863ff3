// The cover counts, kept up to date removal by removal, equal a count made
// afresh from the starts, the lengths and the empty cells: after random
// removals of every kind the solver makes (one start, runs from either end,
// filtering, a fixed start, lowered lengths) and random cells, in trials
// also cells that stop being empty.
#include "consistency_error.h"
#include "line_cases.h"
#include "sol_line.h"

#include <gtest/gtest.h>

#include <random>

namespace vek2 {

namespace {

// Per cell, the blocks with a start that reaches it: a variable length its
// greatest length, a fixed one its length up to the first empty cell.
std::vector<int> recount(const SolLine& line) {
    std::vector<int> counts(static_cast<std::size_t>(line.length()), 0);
    for (const SolBlock& block : line.blocks()) {
        std::vector<bool> reached(static_cast<std::size_t>(line.length()), false);
        block.positions.forEach([&](int s) {
            for (int i = std::max(s, 0); i < s + block.maxLength && i < line.length(); ++i) {
                if (block.fixedLength() && line.cells()[static_cast<std::size_t>(i)] == kEmpty)
                    break;
                reached[static_cast<std::size_t>(i)] = true;
            }
        });
        for (std::size_t i = 0; i < reached.size(); ++i)
            counts[i] += reached[i];
    }
    return counts;
}

void expectCounts(SolLine& line, const std::string& where) {
    const std::vector<int> expected = recount(line);
    const CoverCounts& counts = line.coverCounts();
    for (int i = 0; i < line.length(); ++i) {
        ASSERT_EQ(counts.at(i), expected[static_cast<std::size_t>(i)]) << where << ", cell " << i;
        const bool uncovered = counts.uncovered(static_cast<std::size_t>(i) / 64) >> (i % 64) & 1;
        ASSERT_EQ(uncovered, expected[static_cast<std::size_t>(i)] == 0) << where << ", cell " << i;
    }
}

} // namespace

TEST(CoverCounts, EqualARecountAfterRandomRemovals) {
    std::mt19937 random(2512);
    const auto below = [&](unsigned n) { return static_cast<int>(random() % n); };
    for (int c = 0; c < 3000; ++c) {
        const bool trial = c % 3 == 0;
        const int length = 1 + below(70) + (below(5) == 0 ? 64 + below(80) : 0);
        const int colours = 1 + below(2);
        std::string picture;
        for (int i = 0; i < length; ++i)
            picture.push_back(below(5) < 2 ? '0' : static_cast<char>('1' + below(colours)));
        ClueLine clue = clueOf(picture);
        for (std::size_t b = 0; b < clue.blocks.size(); ++b)
            if (below(8) == 0)
                clue.asterisk.push_back(static_cast<int>(b));
        SolLine line(clue, pictureCells(picture), true, 0);
        line.setChecksByHand(false);
        for (SolBlock& block : line.blocksByHand())
            block.truePos = -1; // any start may go
        const std::string where = "case " + std::to_string(c);
        expectCounts(line, where + ", built");
        try {
            for (int step = 0; step < 12 && line.blockCount() > 0; ++step) {
                SolBlock& block = line.blocksByHand()[static_cast<std::size_t>(
                    below(static_cast<unsigned>(line.blockCount())))];
                const int first = block.positions.first(), last = block.positions.last();
                switch (below(7)) {
                case 0: // a cell, or several before the counts look at them,
                case 1: // true or (in a trial) anything
                    for (int k = below(2) == 0 ? 0 : below(8); k >= 0; --k) {
                        const int i = below(static_cast<unsigned>(length));
                        const SolCell v = trial ? static_cast<SolCell>(below(colours + 2) - 1)
                                                : static_cast<SolCell>(picture[i] - '0');
                        line.setSol(i, v, "test");
                    }
                    break;
                case 2:
                    block.setCursor(block.positions.nth(
                        below(static_cast<unsigned>(std::max(block.positions.size(), 1)))));
                    block.removePos();
                    break;
                case 3:
                    block.removeBelow(first + below(static_cast<unsigned>(last - first + 2)));
                    break;
                case 4:
                    block.removeAbove(last - below(static_cast<unsigned>(last - first + 2)));
                    break;
                case 5: // filters, lowers lengths, keeps the blocks in order
                    line.prunePositions();
                    break;
                default:
                    line.assumePosition(below(4));
                    break;
                }
                expectCounts(line, where + ", step " + std::to_string(step));
            }
        } catch (const ConsistencyError&) {
            // A block lost its last start: what was counted still holds.
            expectCounts(line, where + ", failed");
        }
        if (::testing::Test::HasFatalFailure())
            return;
    }
}

} // namespace vek2
