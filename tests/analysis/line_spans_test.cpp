// The spans of the blocks of an ordered line, against every line that fits
// the clue and the known cells.
#include "brute_force.h"
#include "line_ranges.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// What the enumeration establishes for one line; the spans mean something only when feasible is
// true.
struct Reference {
    bool feasible = false;
    std::vector<vek2::BlockSpan> spans;
};

// Walks through every colouring of the line, at most 4^8 = 65536 for 8 cells and 3 colours, and
// widens the spans with each one that fits. A block of 2 in 4 unknown cells fits as 1100, 0110 and
// 0011: starts 0 to 2, ends 1 to 3, startOk 1 1 1 0.
Reference referenceSpans(const ClueLine& clue, const std::vector<SolCell>& known, int colours) {
    const int length = clue.length;
    Reference ref;
    ref.spans.resize(clue.blocks.size());
    for (vek2::BlockSpan& s : ref.spans) {
        // Values outside the line on the far side, so that the first fitting line replaces them
        // through min and max.
        s.firstStart = s.firstEnd = length;
        s.lastStart = s.lastEnd = -1;
        s.startOk.assign(static_cast<std::size_t>(length), 0);
    }
    Cells line(static_cast<std::size_t>(length), 0);
    for (;;) {
        bool agrees = true;
        for (int i = 0; i < length && agrees; ++i)
            agrees = isUnknown(known[static_cast<std::size_t>(i)]) ||
                     known[static_cast<std::size_t>(i)] == line[static_cast<std::size_t>(i)];
        if (agrees && fitsLine(clue, line)) {
            ref.feasible = true;
            // In an ordered line the runs come in clue order, so the run counter is also the block
            // index.
            std::size_t b = 0;
            for (int i = 0; i < length; ++i) {
                const std::uint8_t v = line[static_cast<std::size_t>(i)];
                // Goes on only at the first cell of a run; background and the later cells of a run
                // are passed over.
                if (v == 0 || (i > 0 && line[static_cast<std::size_t>(i) - 1] == v))
                    continue;
                int end = i;
                while (end + 1 < length && line[static_cast<std::size_t>(end) + 1] == v)
                    ++end;
                vek2::BlockSpan& s = ref.spans[b++];
                // Starts and ends are tracked separately because a hidden number has no fixed
                // length, so the end does not follow from the start. Ends are inclusive.
                s.firstStart = std::min(s.firstStart, i);
                s.lastStart = std::max(s.lastStart, i);
                s.firstEnd = std::min(s.firstEnd, end);
                s.lastEnd = std::max(s.lastEnd, end);
                s.startOk[static_cast<std::size_t>(i)] = 1;
            }
        }
        // The cells themselves are the digits of the counter, each running from 0 to colours.
        int i = 0;
        while (i < length && ++line[static_cast<std::size_t>(i)] > colours)
            line[static_cast<std::size_t>(i++)] = 0;
        if (i == length)
            break;
    }
    return ref;
}

} // namespace

// The fixed seed makes a failing case number repeatable.
TEST(LineSpans, MatchEveryFittingLine) {
    std::mt19937 random(4711);
    std::uniform_int_distribution<int> percent(0, 99);
    int infeasible = 0, hidden = 0;
    for (int n = 0; n < 4000; ++n) {
        const int length = 1 + percent(random) % 8;
        const int colours = 1 + percent(random) % 3;
        Cells picture(static_cast<std::size_t>(length));
        for (std::uint8_t& v : picture)
            v = percent(random) < 55 ? static_cast<std::uint8_t>(1 + percent(random) % colours) : 0;
        // The clue comes from a real picture, so without known cells at least that picture fits;
        // about a fifth of the blocks then have their number hidden.
        ClueLine clue = vek2::clueLineOf(picture.data(), 1, length);
        for (std::size_t b = 0; b < clue.blocks.size(); ++b)
            if (percent(random) < 20)
                clue.asterisk.push_back(static_cast<int>(b));
        hidden += !clue.asterisk.empty();
        // Known cells: mostly from the picture, sometimes anything.
        std::vector<SolCell> known(static_cast<std::size_t>(length), kUnknown);
        // About 15 in 100 known cells get a random colour, which may contradict the clue. This is
        // where infeasible lines come from.
        for (int i = 0; i < length; ++i)
            if (percent(random) < 35)
                known[static_cast<std::size_t>(i)] =
                    percent(random) < 85
                        ? static_cast<SolCell>(picture[static_cast<std::size_t>(i)])
                        : static_cast<SolCell>(percent(random) % (colours + 1));

        const Reference ref = referenceSpans(clue, known, colours);
        std::vector<vek2::BlockSpan> spans;
        const bool feasible = vek2::orderedSpans(vek2::lineBlocks(clue), known, spans);
        ASSERT_EQ(feasible, ref.feasible) << "case " << n;
        infeasible += !feasible;
        // An infeasible reference still holds its starting values, so there is nothing to compare.
        if (!feasible)
            continue;
        for (std::size_t b = 0; b < spans.size(); ++b) {
            EXPECT_EQ(spans[b].firstStart, ref.spans[b].firstStart)
                << "case " << n << " block " << b;
            EXPECT_EQ(spans[b].lastStart, ref.spans[b].lastStart) << "case " << n << " block " << b;
            EXPECT_EQ(spans[b].firstEnd, ref.spans[b].firstEnd) << "case " << n << " block " << b;
            EXPECT_EQ(spans[b].lastEnd, ref.spans[b].lastEnd) << "case " << n << " block " << b;
            EXPECT_EQ(spans[b].startOk, ref.spans[b].startOk) << "case " << n << " block " << b;
        }
    }
    // Keeps the test from passing on easy input: enough of the 4000 cases must be infeasible or
    // have hidden numbers.
    EXPECT_GT(infeasible, 200);
    EXPECT_GT(hidden, 800);
}
