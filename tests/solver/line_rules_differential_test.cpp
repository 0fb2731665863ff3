// The fast line rules give exactly what the literal rules give, on states a
// solving run can reach and on the contradictory states of trials.
#include "consistency_error.h"
#include "line_cases.h"
#include "reference_line.h"

#include <gtest/gtest.h>

#include <random>

namespace vek2 {

namespace {

// What a rule may alter on a line, copied out as plain values so that two runs on separate copies
// can be compared. An empty error stands for a step that did not throw.
struct Outcome {
    bool result = false;
    std::string error;
    std::vector<SolCell> cells;
    std::vector<int> changed;
    std::vector<std::vector<int>> positions;
    std::vector<int> maxLengths;
};

// The state is read after a throw too, with result left at false. Other exceptions than
// ConsistencyError pass through and end the test.
Outcome observe(SolLine& line, const std::function<bool(SolLine&)>& step) {
    Outcome o;
    try {
        o.result = step(line);
    } catch (const ConsistencyError& e) {
        o.error = e.what();
    }
    o.cells = line.cells();
    o.changed = line.changed();
    // The two sides may note changed cells in a different order, so only the contents count. A
    // cell noted twice still differs from one noted once.
    std::sort(o.changed.begin(), o.changed.end());
    for (const SolBlock& b : line.blocks()) {
        o.positions.push_back(positionsOf(b));
        o.maxLengths.push_back(b.maxLength);
    }
    return o;
}

// The error text is compared first: a throw on one side only, or for another reason, fails here
// already.
void expectSame(const Outcome& fast, const Outcome& literal, const std::string& where) {
    EXPECT_EQ(fast.error, literal.error) << where;
    if (!fast.error.empty())
        return; // a failed step may stop at another point
    EXPECT_EQ(fast.result, literal.result) << where;
    EXPECT_EQ(textOf(fast.cells), textOf(literal.cells)) << where;
    EXPECT_EQ(fast.changed, literal.changed) << where;
    EXPECT_EQ(fast.positions, literal.positions) << where;
    EXPECT_EQ(fast.maxLengths, literal.maxLengths) << where;
}

// A line from a random picture, then a random state: some cells known (true
// ones, or anything at all for a trial), some starts gone.
SolLine randomLine(std::mt19937& random, bool consistent) {
    std::uniform_int_distribution<int> percent(0, 99);
    // Mostly 1 to 90 cells; one line in five gets 64 to 163 more, up to 90 + 163 = 253, so that
    // lines well past 64 cells occur too.
    const int length = 1 + percent(random) % 90 + (percent(random) < 20 ? 64 + percent(random) : 0);
    const int colours = 1 + percent(random) % 3;
    std::string picture;
    char value = '0';
    for (int i = 0; i < length; ++i) {
        // The value is drawn anew for 40 cells in 100 and otherwise carried on, which gives runs
        // longer than one cell.
        if (percent(random) < 40)
            value = percent(random) < 50 ? '0' : static_cast<char>('1' + percent(random) % colours);
        picture.push_back(value);
    }
    ClueLine clue = clueOf(picture);
    for (std::size_t b = 0; b < clue.blocks.size(); ++b)
        if (percent(random) < 10)
            clue.asterisk.push_back(static_cast<int>(b));
    SolLine line(clue, pictureCells(picture), true, 0);
    // Must come before the cells are set, since those may contradict the picture the line was
    // built from.
    if (!consistent)
        line.setChecksByHand(false);
    for (int i = 0; i < length; ++i)
        if (percent(random) < 35) {
            // With 2 colours the untruthful draw gives 0, 1 or 2: empty or a colour, never
            // unknown.
            const SolCell v = consistent
                                  ? static_cast<SolCell>(picture[static_cast<std::size_t>(i)] - '0')
                                  : static_cast<SolCell>(percent(random) % (colours + 1));
            line.setSol(i, v, "test");
        }
    for (SolBlock& b : line.blocksByHand()) {
        // A copy of the starts, because the loop removes from the set it would otherwise walk. The
        // size is asked again for each start, so the last one always stays; a consistent line also
        // keeps its true start.
        std::vector<int> all = positionsOf(b);
        for (int p : all)
            if (b.positions.size() > 1 && percent(random) < 25 && (!consistent || p != b.truePos))
                b.dropUnchecked(p);
    }
    line.clearChanged();
    return line;
}

} // namespace

// Each round runs update and then prune on two copies of one state, the fast rules on a, the
// literal ones on b, and hands the result to the next round.
TEST(LineRulesDifferential, FastRulesMatchTheLiteralOnes) {
    std::mt19937 random(4242);
    for (int i = 0; i < 20000; ++i) {
        const bool consistent = i % 2 == 0;
        auto line = std::make_unique<SolLine>(randomLine(random, consistent));
        const std::string where = "case " + std::to_string(i);
        for (int round = 0; round < 3; ++round) {
            SolLine a(*line), b(*line);
            // Copies forget the true starts; give them back for the checks.
            for (std::size_t k = 0; k < line->blocks().size(); ++k)
                a.blocksByHand()[k].truePos = b.blocksByHand()[k].truePos =
                    line->blocks()[k].truePos;
            const Outcome fastUpdate = observe(a, [](SolLine& l) { return l.updateLine(); });
            const Outcome literalUpdate =
                observe(b, [](SolLine& l) { return reference::updateLine(l); });
            expectSame(fastUpdate, literalUpdate,
                       where + " update, round " + std::to_string(round));
            // After an error the two copies may have stopped at different points, so there is no
            // common state to go on from.
            if (!fastUpdate.error.empty() || ::testing::Test::HasFailure())
                break;
            // Leaves only the cells prune itself changes in the next comparison.
            a.clearChanged();
            b.clearChanged();
            const Outcome fastPrune = observe(a, [](SolLine& l) { return l.prunePositions(); });
            const Outcome literalPrune =
                observe(b, [](SolLine& l) { return reference::prunePositions(l); });
            expectSame(fastPrune, literalPrune, where + " prune, round " + std::to_string(round));
            if (!fastPrune.error.empty() || ::testing::Test::HasFailure())
                break;
            // The fast copy carries on, equal to b in all that was compared. Its true starts are
            // lost in copying and come from b, which still has them.
            line = std::make_unique<SolLine>(a);
            for (std::size_t k = 0; k < line->blocks().size(); ++k)
                line->blocksByHand()[k].truePos = b.blocks()[k].truePos;
        }
        if (::testing::Test::HasFailure())
            break;
    }
}

TEST(LineRulesDifferential, PlacementWalkMatchesTheLiteralOne) {
    std::mt19937 random(977);
    std::uniform_int_distribution<int> percent(0, 99);
    for (int i = 0; i < 20000; ++i) {
        const bool consistent = i % 2 == 0;
        SolLine line = randomLine(random, consistent);
        const std::string where = "case " + std::to_string(i);
        SolLine a(line), b(line);
        for (std::size_t k = 0; k < line.blocks().size(); ++k)
            a.blocksByHand()[k].truePos = b.blocksByHand()[k].truePos = line.blocks()[k].truePos;
        const Outcome fast = observe(a, [](SolLine& l) { return l.checkVariants(); });
        const Outcome literal = observe(b, [](SolLine& l) { return reference::checkVariants(l); });
        expectSame(fast, literal, where + " variants");

        // Probes as edge probing makes them: the line's cells with a few
        // more written in, true or not.
        std::vector<SolCell> probe = line.cells();
        // May also overwrite known cells, and may write colour 2 into a line whose clue has only
        // colour 1.
        for (SolCell& v : probe)
            if (percent(random) < 10)
                v = static_cast<SolCell>(percent(random) % 3);
        SolLine::WalkBuffers buffers;
        // The walk above ran on a and b, so line still has its original starts here; only the
        // cells come from the probe.
        EXPECT_EQ(line.isSolvableWith(probe, buffers), reference::isSolvable(line, probe))
            << where << " solvable " << textOf(probe);
        EXPECT_EQ(line.isSolvable(), reference::isSolvable(line, line.cells())) << where;
        if (::testing::Test::HasFailure())
            break;
    }
}

} // namespace vek2
