#include "consistency_error.h"
#include "line_cases.h"
#include "sol_line.h"

#include <gtest/gtest.h>

namespace vek2 {

namespace {

SolLine lineOf(const std::string& picture, std::vector<int> asterisk = {}) {
    return SolLine(clueOf(picture, false, std::move(asterisk)), pictureCells(picture), true, 0);
}

// The tag of the first rule that writes a cell the given picture disagrees
// with: the line's clue comes from `picture`, its self-check from `judge`.
std::string firstWrongRule(const std::string& picture, const std::string& judge,
                           const std::string& given,
                           const std::function<void(SolLine&)>& prepare = {}) {
    SolLine line(clueOf(picture), pictureCells(judge), true, 0);
    line.setChecksByHand(false);
    give(line, given);
    line.setChecksByHand(true);
    if (prepare)
        prepare(line);
    try {
        line.updateLine();
    } catch (const ConsistencyError& e) {
        const std::string text = e.what();
        return text.substr(text.find('\n') + 1);
    }
    return "";
}

} // namespace

TEST(SolLine, StartsWithEveryPlacementTheSlackAllows) {
    SolLine twoThrees = lineOf("1110111000");
    EXPECT_EQ(positionsOf(twoThrees.blocks()[0]), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(positionsOf(twoThrees.blocks()[1]), (std::vector<int>{4, 5, 6, 7}));
    EXPECT_EQ(twoThrees.blocks()[1].truePos, 4);
    EXPECT_EQ(twoThrees.orderKey(), 10 + 8);

    // Different colours need no gap: no slack at all.
    SolLine touching = lineOf("1122");
    EXPECT_EQ(positionsOf(touching.blocks()[0]), (std::vector<int>{0}));
    EXPECT_EQ(positionsOf(touching.blocks()[1]), (std::vector<int>{2}));
    EXPECT_TRUE(touching.updateLine());
    EXPECT_EQ(textOf(touching.cells()), "1122");

    SolLine hidden = lineOf("0111001000", {0});
    EXPECT_TRUE(hidden.hasVarLength());
    EXPECT_EQ(hidden.blocks()[0].minLength, 1);
    EXPECT_EQ(hidden.blocks()[0].maxLength, 8); // 10 - (1 + 1 + 1) + 1
    EXPECT_EQ(positionsOf(hidden.blocks()[0]), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
}

TEST(SolLine, UpdateLineAppliesTheRulesInOrder) {
    struct Case {
        const char* picture;
        const char* given;
        const char* expected;
        std::vector<int> asterisk;
    };
    const Case cases[] = {
        {"01110", "?????", "??1??", {}},        // overlap only; the slow rules do not run
        {"0000", "????", "....", {}},           // a line without blocks
        {"11011", "?????", "11.11", {}},        // single starts empty their same-colour neighbours
        {"0000111", "?????1?", "????11?", {}},  // extension to the left
        {"1110000", "?1?????", "?11????", {}},  // extension to the right
        {"1110000", "?1?.???", "?1?....", {0}}, // hidden length: enough blocks, no right extension
        {"0110110", "?11?11?", "?11?11?", {}},  // nothing new before pruning
    };
    for (const Case& c : cases) {
        SolLine line = lineOf(c.picture, c.asterisk);
        give(line, c.given);
        const bool set = line.updateLine();
        EXPECT_EQ(textOf(line.cells()), c.expected) << c.picture << " " << c.given;
        EXPECT_EQ(set, std::string(c.given) != c.expected) << c.picture << " " << c.given;
        EXPECT_EQ(static_cast<int>(line.changed().size()) > 0, set);
    }
}

TEST(SolLine, EachRuleWritesUnderItsOwnTag) {
    EXPECT_EQ(firstWrongRule("01110", "00000", "?????"), "updateLineFast 2");
    EXPECT_EQ(firstWrongRule("0000", "0100", "????"), "updateLineFast 1");
    EXPECT_EQ(firstWrongRule("11011", "11111", "11?11"), "updateLineFast 4");
    EXPECT_EQ(firstWrongRule("100110", "101110", "??????",
                             [](SolLine& l) {
                                 l.blocksByHand()[1].dropUnchecked(2);
                                 l.blocksByHand()[1].dropUnchecked(4);
                             }),
              "updateLineFast 3");
    EXPECT_EQ(
        firstWrongRule("0001000", "1001000", "???1???", [](SolLine& l) { l.prunePositions(); }),
        "updateLineFast 5");
    EXPECT_EQ(firstWrongRule("0001000", "0111000", "???????",
                             [](SolLine& l) {
                                 l.blocksByHand()[0].dropUnchecked(1);
                                 l.blocksByHand()[0].dropUnchecked(2);
                             }),
              "updateLineSlow 1");
    EXPECT_EQ(firstWrongRule("0000111", "0000011", "?????1?"), "updateLineSlow 2");
    EXPECT_EQ(firstWrongRule("1110000", "1100000", "?1?????"), "updateLineSlow 3");
}

TEST(SolLine, PruneUsesTheFilledCellsAndTheBlockOrder) {
    SolLine startsAtZero = lineOf("1101000");
    give(startsAtZero, "1??????");
    EXPECT_TRUE(startsAtZero.prunePositions());
    EXPECT_EQ(positionsOf(startsAtZero.blocks()[0]), (std::vector<int>{0}));
    EXPECT_EQ(positionsOf(startsAtZero.blocks()[1]), (std::vector<int>{3, 4, 5, 6}));

    // The last block covers the last filled cell.
    SolLine last = lineOf("0100110");
    give(last, "?????1?");
    EXPECT_TRUE(last.prunePositions());
    EXPECT_EQ(positionsOf(last.blocks()[1]), (std::vector<int>{4, 5}));
    EXPECT_EQ(positionsOf(last.blocks()[0]), (std::vector<int>{0, 1, 2, 3}));

    // A line whose blocks are all placed and whose gaps are empty is done.
    SolLine done = lineOf("0110100");
    give(done, ".11.1..");
    done.prunePositions();
    done.updateLine();
    done.clearChanged();
    EXPECT_FALSE(done.updateLine());
    EXPECT_FALSE(done.prunePositions());
}

TEST(SolLine, PruneFiltersThenSettlesOneBlockBetweenEmptyCells) {
    SolLine line = lineOf("00100");
    give(line, "??1??");
    EXPECT_FALSE(line.updateLine());
    EXPECT_TRUE(line.prunePositions());
    EXPECT_TRUE(line.updateLine());
    EXPECT_EQ(textOf(line.cells()), "..1..");
}

// A trial's copy of a line leaves the cover counts and the rules' records
// behind: made afresh, or over a spare line that still counts its own, it
// runs as a whole copy with the self-checks off does, through cells that
// agree with its picture and through cells that contradict it.
TEST(SolLine, TrialCopiesRunAsWholeCopiesWithTheChecksOff) {
    const std::string picture = "0110111011100100111";
    const auto run = [](SolLineBase& line, const std::string& given) -> std::string {
        give(line, given);
        try {
            do
                line.updateLine();
            while (line.prunePositions());
        } catch (const ConsistencyError& e) {
            return e.what();
        }
        return textOf(line.cells());
    };
    for (const char* later :
         {"???????.???????????", "1?????????1????????", "..................."}) {
        SolLine source = lineOf(picture);
        run(source, "????1??????????????");
        std::shared_ptr<SolLineBase> whole = source.clone();
        whole->dropChecks();
        std::shared_ptr<SolLineBase> fresh = source.trialCopy();
        std::shared_ptr<SolLineBase> spare = lineOf(picture).clone();
        spare->copyFrom(source, false);
        EXPECT_FALSE(fresh->checksSolution());
        EXPECT_FALSE(spare->checksSolution());
        const std::string want = run(*whole, later);
        EXPECT_EQ(run(*fresh, later), want) << later;
        EXPECT_EQ(run(*spare, later), want) << later;
        EXPECT_TRUE(fresh->sameTrialState(*whole)) << later;
        EXPECT_TRUE(spare->sameTrialState(*whole)) << later;
    }
}

// A line that counts its cover, given the value of one that counts none
// (a trial's), counts none either: its blocks no longer tell counts that
// belong to nothing.
TEST(SolLine, ALineGivenAnUncountedOnesValueTellsNoCounts) {
    const std::string picture = "0110111011100100111";
    SolLine counting = lineOf(picture);
    const std::shared_ptr<SolLineBase> trial = lineOf(picture).trialCopy();
    counting = static_cast<const SolLine&>(*trial);
    EXPECT_FALSE(counting.blocks().countsCover());
    counting.blocksByHand()[1].dropUnchecked(counting.blocks()[1].positions.last());
    SolLine moved = lineOf(picture);
    moved = std::move(counting);
    EXPECT_FALSE(moved.blocks().countsCover());
    moved.blocksByHand()[2].dropUnchecked(moved.blocks()[2].positions.last());
    EXPECT_EQ(moved.blocks()[2].positions.size(), lineOf(picture).blocks()[2].positions.size() - 1);
}

TEST(SolLine, ColourMasksTellWhichColoursMayReachACell) {
    SolLine line = lineOf("1022");
    // Block 1 (colour 1) may start at 0 or 1, block 2 (colour 2) at 1 or 2.
    EXPECT_EQ(line.colourMasks(), (std::vector<int>{2, 6, 4, 4}));
    // A column that allows only colour 2 at cell 1 rules out block 1 there.
    SolLine trial(line);
    EXPECT_TRUE(trial.applyColourMasks({2, 4, 4, 4}));
    EXPECT_EQ(positionsOf(trial.blocks()[0]), (std::vector<int>{0}));
    EXPECT_FALSE(trial.applyColourMasks({2, 4, 4, 4}));
}

} // namespace vek2
