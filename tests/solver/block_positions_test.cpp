/*
 * Checks a set of positions and a plain bit set against answers worked out by hand, with values on
 * both sides of the multiples of 64. One test punches holes in a long range and queries what is
 * left, another intersects the set with a mask. The last builds the same runs in two ways and
 * compares the sets. Lists are gathered through forEach, so comparing them also fixes the order of
 * the walk.
 */
#include "block_positions.h"

#include <gtest/gtest.h>

namespace vek2 {

namespace {
std::vector<int> all(const BlockPositions& p) {
    std::vector<int> out;
    p.forEach([&](int v) { out.push_back(v); });
    return out;
}
} // namespace

TEST(BlockPositions, WalksAndSearchesAcrossWordBoundaries) {
    BlockPositions p;
    for (int v = 10; v <= 200; ++v)
        p.add(v);
    for (int v : {11, 70, 73, 74, 75, 140})
        p.erase(v);
    // 10 to 200 is 191 positions, less the six erased.
    EXPECT_EQ(p.size(), 185);
    EXPECT_EQ(p.first(), 10);
    EXPECT_EQ(p.last(), 200);
    EXPECT_EQ(p.atOrAfter(70), 71);
    EXPECT_EQ(p.atOrAfter(73), 76);
    EXPECT_EQ(p.atOrBefore(75), 72);
    EXPECT_EQ(p.atOrBefore(9), BlockPositions::kNone);
    EXPECT_EQ(p.atOrAfter(201), BlockPositions::kNone);
    EXPECT_EQ(p.nth(0), 10);
    EXPECT_EQ(p.nth(1), 12);
    EXPECT_EQ(p.nth(184), 200);
    EXPECT_EQ(p.nth(185), BlockPositions::kNone);

    std::vector<std::pair<int, int>> runs;
    p.forEachRun([&](int a, int b) { runs.emplace_back(a, b); });
    EXPECT_EQ(runs, (std::vector<std::pair<int, int>>{
                        {10, 10}, {12, 69}, {71, 72}, {76, 139}, {141, 200}}));

    // 11 is already gone, so the first position must move from 10 straight to 12.
    p.erase(10);
    p.erase(200);
    EXPECT_EQ(p.first(), 12);
    EXPECT_EQ(p.last(), 199);
}

TEST(BlockPositions, RetainKeepsTheAllowedCells) {
    BlockPositions p;
    for (int v = 3; v <= 130; ++v)
        p.add(v);
    CellBits allowed(140);
    for (int v : {2, 5, 64, 65, 129, 135})
        allowed.set(v);
    // The result is how many were removed: of the 128 positions only four are allowed. 2 and 135
    // are allowed but were not in the set, and must not appear in it.
    EXPECT_EQ(p.retain(allowed), 124);
    EXPECT_EQ(all(p), (std::vector<int>{5, 64, 65, 129}));
    EXPECT_EQ(p.first(), 5);
    EXPECT_EQ(p.last(), 129);
}

TEST(CellBits, WindowsAndShifts) {
    CellBits b(130);
    b.set(0);
    b.set(70);
    b.set(129);
    const CellBits window = b.anyInWindow(3); // bit i: any of i .. i + 2
    std::vector<int> set;
    for (int i = 0; i < 130; ++i)
        if (window.test(i))
            set.push_back(i);
    // The windows at 128 and 129 are cut short by the end and still count.
    EXPECT_EQ(set, (std::vector<int>{0, 68, 69, 70, 127, 128, 129}));
    EXPECT_TRUE(b.shiftedUp(1).test(71));
    EXPECT_FALSE(b.shiftedUp(1).test(0));
    // Bit 70 lands on 0 and bit 129 on 59.
    EXPECT_TRUE(b.shiftedDown(70).test(0));
    EXPECT_TRUE(b.shiftedDown(70).test(59));
    EXPECT_FALSE(b.inverted().test(70));
    EXPECT_TRUE(b.inverted().test(69));
}

// A run appended at once is the same set as its positions appended one by
// one, across word boundaries and after earlier runs.
TEST(BlockPositions, RunEqualsItsPositionsOneByOne) {
    // {7, 3} ends before it starts and must add nothing, as the loop below does.
    const std::vector<std::vector<std::pair<int, int>>> cases = {
        {{0, 0}},
        {{0, 63}},
        {{0, 64}},
        {{5, 200}},
        {{63, 64}},
        {{7, 3}},
        {{10, 20}, {21, 21}},
        {{1, 62}, {64, 130}, {200, 300}},
        {{127, 128}, {190, 191}},
    };
    for (const auto& runs : cases) {
        BlockPositions atOnce, oneByOne;
        for (const auto& [from, to] : runs) {
            atOnce.addRun(from, to);
            for (int p = from; p <= to; ++p)
                oneByOne.add(p);
        }
        EXPECT_TRUE(atOnce == oneByOne);
        EXPECT_EQ(atOnce.size(), oneByOne.size());
        EXPECT_EQ(atOnce.first(), oneByOne.first());
        EXPECT_EQ(atOnce.last(), oneByOne.last());
        EXPECT_EQ(all(atOnce), all(oneByOne));
        if (!oneByOne.empty()) {
            // 70 is more than one word, so the search starts in a later word than the answer.
            EXPECT_EQ(atOnce.atOrBefore(oneByOne.last() + 70), oneByOne.last());
        }
    }
}

} // namespace vek2
