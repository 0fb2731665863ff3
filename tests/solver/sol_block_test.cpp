/*
 * Pins down how a block loses starts and how a line guards its cells. Small blocks are built by
 * hand with a chosen list of starts and sometimes a true start, then changed through the cursor or
 * by filtering against cells. Contradictions are compared by their exact message text, as is the
 * state left behind when a call throws. The line tests use short pictures to show when values are
 * checked against the truth and how copies are freed from it.
 */
#include "consistency_error.h"
#include "line_cases.h"
#include "sol_block.h"
#include "sol_line.h"

#include <gtest/gtest.h>

namespace vek2 {

namespace {

// With truePos left at -1 any start may be removed, as long as another remains.
SolBlock block(int colour, int minLength, int maxLength, std::vector<int> positions,
               int truePos = -1) {
    SolBlock b(static_cast<std::uint8_t>(colour), minLength, maxLength, truePos);
    for (int p : positions)
        b.addPos(p);
    b.cursorToFirst();
    return b;
}

// Returns an empty text when nothing is thrown, so a missing exception shows up as a failed
// comparison. Exceptions of other types pass through.
std::string messageOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const ConsistencyError& e) {
        return e.what();
    }
    return "";
}

} // namespace

TEST(SolBlock, FilterPositionsRemovesStartsTheCellsRuleOut) {
    struct Case {
        const char* cells;
        int minLength, maxLength;
        std::vector<int> positions, expected;
        int maxAfter;
    };
    // In the second case starts 1 and 2 cover the empty cell 2, and start 4 covers the 2 in cell
    // 5. Start 3 stays although it touches that cell, because the colour differs. In the third,
    // the empty cell 4 less the first start 0 gives the new greatest length 4.
    const Case cases[] = {
        // Touching a cell of its own colour on either side.
        {"?1??", 1, 1, {0, 1, 2}, {1}, 1},
        // Covering a known cell of another value.
        {"??.??2", 2, 2, {0, 1, 2, 3, 4}, {0, 3}, 2},
        // A variable-length block is not refused for the cell after it, and
        // its greatest length stops at the first empty cell after the last start.
        {"?1??.??", 1, 7, {0, 1, 2, 3}, {0, 1, 3}, 4},
    };
    for (const Case& c : cases) {
        SolBlock b = block(1, c.minLength, c.maxLength, c.positions);
        const bool removed = b.filterPositions(cellsOf(c.cells));
        // The result must say exactly whether a start was removed.
        EXPECT_EQ(removed, c.positions != c.expected) << c.cells;
        EXPECT_EQ(positionsOf(b), c.expected) << c.cells;
        EXPECT_EQ(b.maxLength, c.maxAfter) << c.cells;
    }
}

TEST(SolBlock, RemovalsCheckTheTrueStartAndTheLastPosition) {
    SolBlock truth = block(1, 1, 1, {0, 1, 2}, 1);
    truth.setCursor(1);
    EXPECT_EQ(messageOf([&] { truth.removePos(); }), "remove real Position in removePos!");
    EXPECT_EQ(positionsOf(truth), (std::vector<int>{0, 1, 2})); // nothing removed
    SolBlock fromEnd = block(1, 1, 1, {0, 1}, 1);
    EXPECT_EQ(messageOf([&] { fromEnd.removeLastPos(); }),
              "remove real Position in removeLastPos!");

    // The true start is checked in filterPositions too; starts below it go first.
    SolBlock filtered = block(1, 1, 1, {0, 1, 2, 3}, 2);
    // Start 0 lies on an empty cell and goes, start 1 fits, and start 2 follows a filled cell but
    // is the true one. The throw comes before start 3 is looked at, so it remains.
    EXPECT_EQ(messageOf([&] { filtered.filterPositions(cellsOf(".1..")); }),
              "remove real Position in removePos!");
    EXPECT_EQ(positionsOf(filtered), (std::vector<int>{1, 2, 3}));

    // Losing the last position is a contradiction, checks on or off.
    SolBlock one = block(1, 1, 1, {4});
    EXPECT_EQ(messageOf([&] { one.removePos(); }),
              "wrong solution: no possible positions remained after remove!");
    SolBlock last = block(1, 1, 1, {4});
    EXPECT_EQ(messageOf([&] { last.removeLastPos(); }),
              "wrong solution: no possible positions remained after remove last!");

    SolBlock walk = block(1, 1, 1, {0, 2, 5});
    walk.setCursor(2);
    // removePos returns the next start, where the cursor now stands. After 5 there is none, hence
    // -1, yet start 0 remains and nothing is thrown.
    EXPECT_EQ(walk.removePos(), 5);
    EXPECT_EQ(walk.cursor(), 5);
    EXPECT_EQ(walk.removePos(), -1);
}

TEST(SolBlock, CopiesForgetTheTrueStart) {
    SolBlock original = block(3, 2, 2, {0, 1, 2}, 1);
    SolBlock copy(original);
    EXPECT_EQ(copy.truePos, -1);
    EXPECT_EQ(copy.colour, 3);
    EXPECT_EQ(positionsOf(copy), (std::vector<int>{0, 1, 2}));
    copy.setCursor(1);
    copy.removePos(); // allowed in a copy
    // The original still knows its true start 1 and refuses another; given the right one, it drops
    // all other starts.
    EXPECT_EQ(messageOf([&] { original.setTruePos(2); }), "set wrong pos in setTruePos!");
    original.setTruePos(1);
    EXPECT_EQ(positionsOf(original), (std::vector<int>{1}));
    EXPECT_EQ(original.cursor(), 1);
}

TEST(SolLineBase, SetSolChecksAgainstThePictureOnlyWhenAsked) {
    SolLine line(clueOf("0110"), pictureCells("0110"), true, 7);
    line.setSol(0, kUnknown, "x"); // -1 never fails
    line.setSol(1, 1, "x");
    // The message names the line by number and direction, h here and v for the column below, then
    // the value, the cell and the caller's tag on a second line.
    EXPECT_EQ(messageOf([&] { line.setSol(3, 1, "updateLineFast 2"); }),
              "#7h - wrong solution in setSol (1 at 3)\nupdateLineFast 2");
    SolLine column(clueOf("0110"), pictureCells("0110"), false, 2);
    EXPECT_EQ(messageOf([&] { column.setSol(0, 2, "t"); }),
              "#2v - wrong solution in setSol (2 at 0)\nt");

    // A copy with checks off accepts a value the picture denies, as trial solving needs. Its
    // blocks have lost their true start while the original keeps its own.
    SolLine trial(line);
    trial.setChecksByHand(false);
    trial.setSol(3, 1, "x");
    EXPECT_EQ(trial.cells()[3], 1);
    EXPECT_EQ(trial.blocks()[0].truePos, -1);
    EXPECT_EQ(line.blocks()[0].truePos, 1);
}

TEST(SolLineBase, AssumePositionFixesTheFirstBlockWithEnoughStarts) {
    // Blocks with 1, 2 and 5 starts.
    SolLine line(clueOf("1000000"), pictureCells("1000000"), true, 0);
    line.setBlocksByHand(
        {block(1, 1, 1, {0}), block(1, 1, 1, {2, 3}), block(1, 1, 1, {1, 2, 3, 4, 5})});
    // Two starts are not enough for the argument 2, so the third block is taken and fixed to 3,
    // the middle of 1 to 5.
    line.assumePosition(2);
    EXPECT_EQ(positionsOf(line.blocks()[2]), (std::vector<int>{3}));
    EXPECT_EQ(positionsOf(line.blocks()[1]), (std::vector<int>{2, 3}));

    // Without the block of five starts none qualifies, and the line stays as it is.
    line.setBlocksByHand({line.blocks()[0], line.blocks()[1]});
    line.assumePosition(2);
    EXPECT_EQ(positionsOf(line.blocks()[1]), (std::vector<int>{2, 3}));
}

} // namespace vek2
