// Repair suggestions: known repairs, the invariant that every suggestion
// makes the crossword unique and solved by line logic, determinism across
// thread counts, and stopping.
#include "brute_force.h"
#include "picture.h"
#include "repair_search.h"
#include "solve_grid.h"

#include <gtest/gtest.h>

#include <atomic>
#include <random>

namespace vek2 {

namespace {

using vek2::CellChange;
using vek2::Puzzle;
using vek2::RepairOptions;
using vek2::RepairResult;

// Each string is a row and each digit a cell's colour, with 0 for an empty cell.
Puzzle puzzle(const std::vector<std::string>& rows) {
    Crossword cw = picture(rows);
    return vek2::puzzleOf(cw);
}

// A search that gave up counts as not unique, so an unfinished enumeration cannot let a suggestion
// pass. The one solution must also be the picture itself.
bool uniqueByBruteForce(const Puzzle& p) {
    const Solutions all = allSolutions(p);
    return !all.gaveUp && all.pictures.size() == 1 && all.pictures[0] == p.picture;
}

// Solved means that no cell is left unknown. The cells are not compared with the picture, so
// callers that need that pair this with uniqueByBruteForce.
bool solvedByLogic(const Puzzle& p, bool trials = false, bool edges = false) {
    SolveGrid grid(p.columns, p.rows, p.picture);
    grid.solve(nullptr, trials, edges);
    return std::none_of(grid.cells().begin(), grid.cells().end(), isUnknown);
}

// Only the size and the cells are carried over, so the asterisk and mixed marks of the puzzle's
// lines have no say in the answer.
bool passesCheck(const Puzzle& p) {
    Crossword cw;
    cw.setPicture(p.width, p.height, p.picture);
    return cw.checkCrossword().empty();
}

// What every suggestion has to be: unique (by the brute force), solved by
// line logic, accepted by the check if the original was.
void expectValid(const Puzzle& p, const RepairResult& r, const std::string& what) {
    for (const vek2::RepairSuggestion& s : r.suggestions) {
        SCOPED_TRACE(what + ": " + vek2::suggestionText(s));
        const Puzzle changed = vek2::applyChanges(p, s.changes);
        EXPECT_TRUE(uniqueByBruteForce(changed));
        EXPECT_TRUE(solvedByLogic(changed));
        if (passesCheck(p)) {
            EXPECT_TRUE(passesCheck(changed));
        }
        // An empty list would pass the loop below without a single comparison, so it is ruled out
        // here.
        EXPECT_FALSE(s.changes.empty());
        for (const CellChange& c : s.changes)
            EXPECT_NE(c.colour, p.picture[static_cast<std::size_t>(c.x + p.width * c.y)]);
    }
}

// Every valid single change, by trying them all.
std::vector<std::vector<CellChange>> allSingleRepairs(const Puzzle& p) {
    // 0 comes first so that erasing is tried even in a picture without empty cells. The picture's
    // own colours follow, and no new colour is introduced: 10/02 gives 0, 1, 2.
    std::vector<std::uint8_t> values{0};
    for (std::uint8_t v : p.picture)
        if (std::find(values.begin(), values.end(), v) == values.end())
            values.push_back(v);
    std::vector<std::vector<CellChange>> out;
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x)
            for (std::uint8_t v : values) {
                if (v == p.picture[static_cast<std::size_t>(x + p.width * y)])
                    continue;
                const std::vector<CellChange> change{{x, y, v}};
                const Puzzle changed = vek2::applyChanges(p, change);
                // These are the conditions of expectValid, so the two agree on what a repair is.
                // Each candidate costs a full enumeration (9 of them for a 3 x 3 picture in one
                // colour), which keeps this to tiny pictures.
                if (uniqueByBruteForce(changed) && solvedByLogic(changed) &&
                    (!passesCheck(p) || passesCheck(changed)))
                    out.push_back(change);
            }
    return out;
}

// Keeps the order of the suggestions, so comparing two results without sorting compares their
// ranking too.
std::vector<std::vector<CellChange>> changesOf(const RepairResult& r) {
    std::vector<std::vector<CellChange>> out;
    for (const vek2::RepairSuggestion& s : r.suggestions)
        out.push_back(s.changes);
    return out;
}

// Single changes in the order of their place, to compare sets.
std::vector<std::vector<CellChange>> sorted(std::vector<std::vector<CellChange>> changes) {
    // Only the first change of each list is read: an empty list would be read out of bounds, and
    // longer lists with the same first change would count as equal.
    std::sort(changes.begin(), changes.end(), [](const auto& a, const auto& b) {
        return std::tie(a[0].y, a[0].x, a[0].colour) < std::tie(b[0].y, b[0].x, b[0].colour);
    });
    return changes;
}

} // namespace

TEST(RepairSearch, ApplyingChangesRebuildsTheLinesThroughTheCells) {
    Puzzle p = puzzle({"110", "011"});
    // Asterisks hold block indexes, so 0 marks the first number of the row.
    p.rows[0].asterisk = {0};
    p.rows[1].asterisk = {0};
    p.columns[2].mixed = true;
    // Row 0 goes from 110 to 111, so its block grows from 2 to 3. Column 2 goes from 0, 1 to 1, 1,
    // so its block grows from 1 to 2, yet it keeps its mixed mark. Row 1 is untouched and keeps
    // its asterisk.
    const Puzzle changed = vek2::applyChanges(p, {{2, 0, 1}});
    EXPECT_EQ(changed.picture, (Cells{1, 1, 1, 0, 1, 1}));
    ASSERT_EQ(changed.rows[0].blocks.size(), 1u);
    EXPECT_EQ(changed.rows[0].blocks[0].length, 3);
    EXPECT_TRUE(changed.rows[0].asterisk.empty()); // its numbers changed
    EXPECT_EQ(changed.rows[1].asterisk, std::vector<int>{0});
    EXPECT_TRUE(changed.columns[2].mixed);
    EXPECT_EQ(changed.columns[2].blocks[0].length, 2);
}

TEST(RepairSearch, TheDiagonalsRepairsBreakThePrepublicationCheck) {
    // Adding or removing one cell makes the 2 x 2 diagonal unique and solved,
    // but leaves a solid or an empty line, which the check refuses.
    const Puzzle p = puzzle({"10", "01"});
    // Filling (1, 0) gives 11/01, with row 0 and column 1 solid. Clearing (0, 0) gives 00/01, with
    // row 0 and column 0 empty. The other two cells mirror these.
    for (const CellChange& c : std::vector<CellChange>{{1, 0, 1}, {0, 0, 0}}) {
        const Puzzle changed = vek2::applyChanges(p, {c});
        EXPECT_TRUE(uniqueByBruteForce(changed));
        EXPECT_TRUE(solvedByLogic(changed));
        EXPECT_FALSE(passesCheck(changed));
    }
    const RepairResult r = vek2::suggestRepairs(p);
    EXPECT_TRUE(r.suggestions.empty());
    EXPECT_FALSE(r.alreadyFine);
    EXPECT_FALSE(r.stopped);
    // Shows that the empty list comes from a search that rejected its candidates, not from one
    // that never began.
    EXPECT_GT(r.tried, 0);

    // With an empty column the check refuses the original already, and one
    // cell added or removed is a repair.
    const Puzzle wider = puzzle({"100", "010"});
    RepairOptions all;
    // Far above the 6 single changes that a 3 x 2 picture in one colour has, so the list is not
    // cut short and can be compared as a whole set.
    all.wanted = 100;
    all.maxCells = 1;
    const RepairResult w = vek2::suggestRepairs(wider, all);
    EXPECT_EQ(sorted(changesOf(w)), sorted(allSingleRepairs(wider)));
    EXPECT_FALSE(w.suggestions.empty());
    expectValid(wider, w, "wider diagonal");
}

TEST(RepairSearch, SingleChangesAreExactlyTheValidOnes) {
    RepairOptions all;
    all.wanted = 1000;
    all.maxCells = 1;
    for (const auto& rows : std::vector<std::vector<std::string>>{
             {"100", "011", "010"}, {"010", "100", "010", "011"}, {"110", "011", "010", "100"}}) {
        const Puzzle p = puzzle(rows);
        const RepairResult r = vek2::suggestRepairs(p, all);
        const auto expected = allSingleRepairs(p);
        // Without this, two empty sets would compare equal and prove nothing.
        ASSERT_FALSE(expected.empty());
        EXPECT_EQ(sorted(changesOf(r)), sorted(expected)) << rows[0];
    }
}

TEST(RepairSearch, APictureThatNeedsTwoChanges) {
    const Puzzle p = puzzle({"110", "101", "001"});
    RepairOptions one;
    one.maxCells = 1;
    // One cell is not enough here, so the default options used next have to go on to pairs.
    EXPECT_TRUE(vek2::suggestRepairs(p, one).suggestions.empty());
    const RepairResult r = vek2::suggestRepairs(p);
    ASSERT_FALSE(r.suggestions.empty());
    for (const vek2::RepairSuggestion& s : r.suggestions)
        EXPECT_EQ(s.changes.size(), 2u);
    expectValid(p, r, "two changes");
    // Searching backwards from position 0 can match only at the start, so this tests the prefix of
    // the text.
    EXPECT_EQ(vek2::suggestionText(r.suggestions[0]).rfind("2 клетки: (", 0), 0u);
}

TEST(RepairSearch, AlreadyUniqueAndSolvedNeedsNoRepair) {
    // The colours settle this diagonal: column 0 asks for a 1 and column 1 for a 2, so the blocks
    // cannot swap as they can in 10/01.
    const RepairResult r = vek2::suggestRepairs(puzzle({"10", "02"}));
    EXPECT_TRUE(r.alreadyFine);
    EXPECT_TRUE(r.suggestions.empty());
    // Unique but not solved by line logic: repairs make logic finish it.
    const Puzzle hard = puzzle({"0110", "1010", "1001", "0100"});
    const RepairResult h = vek2::suggestRepairs(hard);
    EXPECT_FALSE(h.alreadyFine);
    EXPECT_FALSE(h.suggestions.empty());
    expectValid(hard, h, "unique but hard");
}

namespace {

// Draws until plain line logic leaves a cell unknown, so the puzzle returned may still have a
// single solution. maxSide must be at least 3 and colours at least 1.
Puzzle randomAmbiguous(std::mt19937& random, int maxSide, int colours) {
    for (;;) {
        std::uniform_int_distribution<int> side(3, maxSide), percent(0, 99);
        Crossword cw;
        cw.newField(side(random), side(random));
        std::vector<std::uint8_t> drawn(cw.cellCount());
        for (std::uint8_t& c : drawn)
            c = percent(random) < 50 ? static_cast<std::uint8_t>(1 + percent(random) % colours) : 0;
        cw.setPicture(cw.sizex(), cw.sizey(), std::move(drawn));
        cw.updateLines();
        const Puzzle p = vek2::puzzleOf(cw);
        if (!solvedByLogic(p))
            return p;
    }
}

} // namespace

TEST(RepairSearch, EverySuggestionOnRandomPicturesIsValid) {
    std::mt19937 random(99);
    int repaired = 0;
    for (int n = 0; n < 40; ++n) {
        // Sides stay within 5 because expectValid enumerates all solutions of every changed
        // picture.
        const Puzzle p = randomAmbiguous(random, 5, n % 3 == 0 ? 2 : 1);
        const RepairResult r = vek2::suggestRepairs(p);
        EXPECT_FALSE(r.stopped);
        expectValid(p, r, "case " + std::to_string(n));
        repaired += !r.suggestions.empty();
        // Suggestions must come with fewer changed cells first. Starting at 1 leaves nothing to
        // compare for an empty or single-item list.
        for (std::size_t i = 1; i < r.suggestions.size(); ++i)
            EXPECT_LE(r.suggestions[i - 1].changes.size(), r.suggestions[i].changes.size());
    }
    // expectValid accepts an empty list, so more than half of the 40 cases must yield a suggestion
    // for the test to mean anything.
    EXPECT_GT(repaired, 20);
}

TEST(RepairSearch, TheSameSuggestionsWithOneAndTwoThreads) {
    std::mt19937 random(5);
    for (int n = 0; n < 12; ++n) {
        // Nothing is enumerated here, so sides can go up to 9. One and two colours alternate.
        const Puzzle p = randomAmbiguous(random, 9, 1 + n % 2);
        RepairOptions one, two;
        one.threads = 1;
        two.threads = 2;
        one.wanted = two.wanted = 5;
        const RepairResult a = vek2::suggestRepairs(p, one);
        const RepairResult b = vek2::suggestRepairs(p, two);
        EXPECT_EQ(changesOf(a), changesOf(b)) << "case " << n;
        // The count of tried changes must match as well, so a second thread may not change how
        // much work is reported.
        EXPECT_EQ(a.tried, b.tried) << "case " << n;
    }
}

TEST(RepairSearch, StoppingReturnsWhatWasVerifiedSoFar) {
    std::mt19937 random(17);
    const Puzzle p = randomAmbiguous(random, 9, 1);

    // Raised before the call, so no suggestion can be ready when the search first sees it.
    std::atomic<bool> stop{true};
    vek2::AnalysisControl flagged;
    flagged.stop = &stop;
    RepairResult r = vek2::suggestRepairs(p, {}, flagged);
    EXPECT_TRUE(r.stopped);
    EXPECT_TRUE(r.suggestions.empty());

    // Stopped while trying changes: the suggestions so far are verified ones.
    vek2::AnalysisControl control;
    control.progressInterval = 0;
    // Returning true asks for a stop. Earlier stages get false and run on, so the stop falls
    // within the search itself.
    control.progress = [&](const vek2::AnalysisProgress& progress) {
        return progress.stage == vek2::AnalysisStage::repairSearch;
    };
    r = vek2::suggestRepairs(p, {}, control);
    EXPECT_TRUE(r.stopped);
    // A stop asked for by the callback is not reported as a time limit.
    EXPECT_FALSE(r.timedOut);
    expectValid(p, r, "stopped");

    vek2::AnalysisControl limited;
    // So short a limit is used up almost as soon as the run starts, which makes the clock, not a
    // flag or the callback, end it.
    limited.timeLimit = 1e-9;
    r = vek2::suggestRepairs(p, {}, limited);
    EXPECT_TRUE(r.timedOut);
}

} // namespace vek2
