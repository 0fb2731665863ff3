// Small crosswords whose answer is known, and stopping the check.
#include "brute_force.h"
#include "picture.h"
#include "uniqueness_check.h"

#include <gtest/gtest.h>

#include <atomic>
#include <random>

namespace vek2 {

namespace {

using vek2::AnalysisStage;
using vek2::Puzzle;
using vek2::Verdict;

// Clue marks that a picture alone cannot express. The defaults change nothing; rows and blocks are
// counted from 0.
struct Marks {
    std::vector<int> mixedRows;
    std::vector<std::pair<int, std::vector<int>>> hiddenRows; // row, block indices
    bool allMixed = false;
};

// Builds a puzzle from rows of digits, one digit per cell, 0 for empty. The clues are derived from
// the drawn picture first and marked afterwards, so the marks change only how the clues read and
// leave the picture as drawn. Row numbers in the marks are not range-checked, so they must exist
// in the picture.
Puzzle puzzle(const std::vector<std::string>& rows, const Marks& marks = {}) {
    Crossword cw = picture(rows);
    Puzzle p = vek2::puzzleOf(cw);
    for (int y : marks.mixedRows)
        p.rows[static_cast<std::size_t>(y)].mixed = true;
    // The list replaces the row's hidden blocks as a whole, so a row named twice keeps only its
    // last list.
    for (const auto& [y, blocks] : marks.hiddenRows)
        p.rows[static_cast<std::size_t>(y)].asterisk = blocks;
    // The one mark that reaches the columns too; the other two change rows only.
    if (marks.allMixed)
        for (auto* lines : {&p.columns, &p.rows})
            for (ClueLine& line : *lines)
                line.mixed = true;
    return p;
}

// Flattens rows of digits into one list, row after row, the layout that solves() indexes and that
// results are compared with: {"01", "10"} becomes 0, 1, 1, 0.
Cells cells(const std::vector<std::string>& rows) {
    Cells out;
    for (const std::string& row : rows)
        for (char c : row)
            out.push_back(static_cast<std::uint8_t>(c - '0'));
    return out;
}

// Checks a solution against every clue line without asking the uniqueness check itself, so a wrong
// answer cannot confirm itself. The size is compared first because the loops below index the cells
// without bounds checks.
bool solves(const Puzzle& p, const Cells& solution) {
    if (solution.size() != p.cellCount())
        return false;
    const auto w = static_cast<std::size_t>(p.width);
    for (std::size_t x = 0; x < w; ++x) {
        // A column's cells lie one width apart: with width 4, column 1 takes cells 1, 5, 9 and so
        // on.
        Cells column;
        for (std::size_t y = 0; y < static_cast<std::size_t>(p.height); ++y)
            column.push_back(solution[x + w * y]);
        if (!fitsLine(p.columns[x], column))
            return false;
    }
    // A row is one contiguous run: with width 4, row 2 is cells 8 to 11.
    for (std::size_t y = 0; y < static_cast<std::size_t>(p.height); ++y)
        if (!fitsLine(p.rows[y], Cells(solution.begin() + static_cast<std::ptrdiff_t>(w * y),
                                       solution.begin() + static_cast<std::ptrdiff_t>(w * y + w))))
            return false;
    return true;
}

// One puzzle and its expected answer. The ambiguous count is the number of cells where at least
// one solution differs from the picture, so a unique puzzle has 0.
struct Case {
    const char* name;
    Puzzle puzzle;
    Verdict verdict;
    long long ambiguousCount;
    Cells ambiguous; // empty: not checked cell by cell
    // Compared only in the run that starts with line logic.
    bool solvedByLogic;
};

} // namespace

// The counts can be traced by hand. In the 3x3 one-colour case, each of the 9 cells is filled in
// some permutations and empty in others. With row 3 mixed, 1011 may become 1101; the columns then
// move row 1 from 0100 to 0010, so two cells change in each of the two rows, 4 in all. With two
// hidden numbers, rows 1001 and 1101 change places, which alters only column 1 in rows 0 and 1: 2
// cells.
TEST(UniquenessCases, KnownAnswers) {
    const std::vector<Case> cases = {
        {"2x2 diagonal: both diagonals", puzzle({"10", "01"}), Verdict::multiple, 4,
         cells({"11", "11"}), false},
        {"unique, but line logic finds no cell",
         puzzle({"0110", "1010", "1001", "0100"}),
         Verdict::unique,
         0,
         {},
         false},
        {"the colours tell the diagonals apart",
         puzzle({"10", "02"}),
         Verdict::unique,
         0,
         {},
         true},
        {"one colour: any permutation",
         puzzle({"100", "010", "001"}),
         Verdict::multiple,
         9,
         {},
         false},
        {"three colours: one way", puzzle({"100", "020", "003"}), Verdict::unique, 0, {}, true},
        {"ordered lines: unique",
         puzzle({"1001", "0100", "1101", "1011"}),
         Verdict::unique,
         0,
         {},
         true},
        {"a mixed row lets its blocks swap",
         puzzle({"1001", "0100", "1101", "1011"}, {{3}, {}, false}),
         Verdict::multiple,
         4,
         {},
         false},
        {"a mixed row whose order is forced anyway",
         puzzle({"1001", "0100", "1101", "1011"}, {{0}, {}, false}),
         Verdict::unique,
         0,
         {},
         true},
        {"ordered lines: unique",
         puzzle({"1001", "1101", "0001", "1110"}),
         Verdict::unique,
         0,
         {},
         true},
        {"two hidden numbers trade their lengths",
         puzzle({"1001", "1101", "0001", "1110"}, {{}, {{0, {0}}, {1, {0}}}, false}),
         Verdict::multiple, 2, cells({"0100", "0100", "0000", "0000"}), false},
        {"one hidden number is fixed by the columns",
         puzzle({"1001", "1101", "0001", "1110"}, {{}, {{0, {0}}}, false}),
         Verdict::unique,
         0,
         {},
         true},
        {"a colour row mixed, its column keeps the order",
         puzzle({"12", "21"}, {{0}, {}, false}),
         Verdict::unique,
         0,
         {},
         true},
        {"colour lines all mixed", puzzle({"12", "21"}, {{}, {}, true}), Verdict::multiple, 4,
         cells({"11", "11"}), false},
        {"an empty field", puzzle({"00", "00"}), Verdict::unique, 0, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The answer must not depend on the route: verdict, count and map are the same whether
        // line logic prepares the field or the search works alone.
        for (bool logic : {true, false}) {
            vek2::UniquenessOptions options;
            options.lineLogicFirst = logic;
            const vek2::UniquenessResult r = vek2::checkUniqueness(c.puzzle, options);
            // A wrong verdict ends the whole test, later cases included, since the checks below
            // assume the right one.
            ASSERT_EQ(r.verdict, c.verdict);
            EXPECT_TRUE(r.mapComplete);
            EXPECT_FALSE(r.stopped);
            EXPECT_EQ(r.ambiguousCount, c.ambiguousCount);
            if (!c.ambiguous.empty()) {
                EXPECT_EQ(r.ambiguous, c.ambiguous);
            }
            if (logic) {
                EXPECT_EQ(r.solvedByLogic, c.solvedByLogic);
            }
            // A puzzle may have many other solutions, so no particular one is expected: it has to
            // differ from the picture and satisfy each line.
            if (c.verdict == Verdict::multiple) {
                EXPECT_NE(r.otherSolution, c.puzzle.picture);
                EXPECT_TRUE(solves(c.puzzle, r.otherSolution));
            }
        }
    }
}

// With exactly two solutions, the other one is fully determined and can be compared cell by cell.
TEST(UniquenessCases, TheOtherSolutionOfTheDiagonalIsTheOtherDiagonal) {
    const vek2::UniquenessResult r = vek2::checkUniqueness(puzzle({"10", "01"}));
    EXPECT_EQ(r.otherSolution, cells({"01", "10"}));
    EXPECT_EQ(vek2::uniquenessText(r), "Решений несколько; неоднозначных клеток: 4");
    EXPECT_EQ(vek2::uniquenessText(vek2::checkUniqueness(puzzle({"10", "02"}))),
              "Решение единственное");
}

TEST(UniquenessCases, CluesThatNoPictureFitsGiveNoneWithAMessage) {
    // Each column asks for two cells, each row for one.
    Puzzle p = puzzle({"10", "01"});
    // Only the columns are replaced; the drawn picture and the rows stay. The columns now ask for
    // 4 filled cells in total and the rows for 2, so the drawn picture fails as well.
    p.columns = puzzle({"11", "11"}).columns;
    vek2::UniquenessResult r = vek2::checkUniqueness(p);
    EXPECT_EQ(r.verdict, Verdict::none);
    EXPECT_EQ(r.message, "Ни одна картинка не подходит к этим цифрам!");
    EXPECT_EQ(vek2::uniquenessText(r), r.message);
    EXPECT_FALSE(r.pictureFits);

    // Lines that do not match the field at all.
    p = puzzle({"10", "01"});
    // The height is still 2, but only one row clue is left.
    p.rows.pop_back();
    r = vek2::checkUniqueness(p);
    EXPECT_EQ(r.verdict, Verdict::none);
    EXPECT_FALSE(r.message.empty());
    p = puzzle({"10", "01"});
    // A block of 3 cannot fit in a column of 2 cells.
    p.columns[0].blocks[0].length = 3;
    EXPECT_EQ(vek2::checkUniqueness(p).verdict, Verdict::none);
    p = puzzle({"10", "01"});
    // The clues are sound here, but the picture has 3 cells for a field of 4.
    p.picture.pop_back();
    EXPECT_EQ(vek2::checkUniqueness(p).verdict, Verdict::none);

    // A field without cells has exactly one picture.
    EXPECT_EQ(vek2::checkUniqueness(Puzzle{}).verdict, Verdict::unique);
}

namespace {

// A noise picture: line logic does little and the map needs many solver calls.
Puzzle noise(int side, unsigned seed) {
    // The standard fixes the number sequence of mt19937 for a given seed, and the plain remainder
    // below avoids library-dependent distributions, so a seed gives the same picture everywhere.
    std::mt19937 random(seed);
    std::vector<std::string> rows(static_cast<std::size_t>(side));
    for (std::string& row : rows)
        for (int x = 0; x < side; ++x)
            row.push_back(random() % 100 < 55 ? '1' : '0');
    return puzzle(rows);
}

} // namespace

TEST(UniquenessCases, StoppingInEachStageSaysWhereItStopped) {
    const Puzzle p = noise(30, 6);
    // Without the windows, which find another solution of noise before the
    // encoding, the stages come in their classic order.
    vek2::UniquenessOptions classic;
    classic.windowSide = 0;
    // The unstopped run is the reference: its map bounds the partial map checked below, and its
    // verdict shows that there is another solution to map.
    const vek2::UniquenessResult full = vek2::checkUniqueness(p, classic);
    ASSERT_EQ(full.verdict, Verdict::multiple);
    ASSERT_GT(full.ambiguousCount, 2);

    for (AnalysisStage stage : {AnalysisStage::lineLogic, AnalysisStage::encoding,
                                AnalysisStage::otherSolution, AnalysisStage::ambiguityMap}) {
        SCOPED_TRACE(static_cast<int>(stage));
        vek2::AnalysisControl control;
        // Without an interval between reports, even a brief stage reaches the callback that has to
        // stop it.
        control.progressInterval = 0;
        // Stays at -1 unless the map stage reports, which is how the check further down knows that
        // it did.
        long long lastDone = -1;
        control.progress = [&](const vek2::AnalysisProgress& progress) {
            if (progress.stage == AnalysisStage::ambiguityMap) {
                EXPECT_LE(progress.done, progress.total);
                lastDone = progress.done;
            }
            // Returning true requests the stop, so earlier stages run through and the first report
            // of the chosen stage ends the check.
            return progress.stage == stage;
        };
        const vek2::UniquenessResult r = vek2::checkUniqueness(p, classic, control);
        EXPECT_TRUE(r.stopped);
        // A stop asked for by the callback must not be taken for an expired time limit.
        EXPECT_FALSE(r.timedOut);
        EXPECT_EQ(r.stage, stage);
        EXPECT_FALSE(r.mapComplete);
        if (stage == AnalysisStage::ambiguityMap) {
            // Another solution is known: the verdict stands, the map is a
            // part of the full one.
            EXPECT_EQ(r.verdict, Verdict::multiple);
            EXPECT_GT(r.undecidedCells, 0);
            EXPECT_GE(lastDone, 0);
            // Cells are 0 or 1, so this lets the partial map miss ambiguous cells but never mark
            // one that the full map leaves clear.
            for (std::size_t i = 0; i < r.ambiguous.size(); ++i)
                EXPECT_LE(r.ambiguous[i], full.ambiguous[i]);
            EXPECT_NE(vek2::uniquenessText(r).find("прервана"), std::string::npos);
        } else {
            // In these stages no second solution has been established yet, so neither answer can
            // be given.
            EXPECT_EQ(r.verdict, Verdict::unknown);
            EXPECT_EQ(vek2::uniquenessText(r), "Проверка единственности прервана");
        }
    }
}

TEST(UniquenessCases, TheStopFlagAndTheTimeLimitStopTheCheck) {
    const Puzzle p = noise(30, 6);
    // Raised before the check begins, so the first look at it must end the analysis. The control
    // holds only a pointer, so the flag has to outlive the call.
    std::atomic<bool> stop{true};
    vek2::AnalysisControl control;
    control.stop = &stop;
    vek2::UniquenessResult r = vek2::checkUniqueness(p, {}, control);
    EXPECT_EQ(r.verdict, Verdict::unknown);
    EXPECT_TRUE(r.stopped);

    vek2::AnalysisControl limited;
    // So short that it has run out by the time the clock is next read, which makes the outcome
    // independent of the machine's speed.
    limited.timeLimit = 1e-9;
    r = vek2::checkUniqueness(p, {}, limited);
    EXPECT_EQ(r.verdict, Verdict::unknown);
    EXPECT_TRUE(r.timedOut);
    EXPECT_EQ(vek2::uniquenessText(r), "Проверка единственности остановлена по времени");
}

TEST(UniquenessCases, WithoutTheMapOnlyTheOtherSolutionsCellsAreMarked) {
    vek2::UniquenessOptions options;
    options.ambiguityMap = false;
    const Puzzle p = noise(20, 8);
    const vek2::UniquenessResult r = vek2::checkUniqueness(p, options);
    // Must hold before the loop, which indexes the other solution cell by cell.
    ASSERT_EQ(r.verdict, Verdict::multiple);
    EXPECT_FALSE(r.mapComplete);
    // Recounts the marks, so the reported total is checked against the map itself.
    long long differing = 0;
    for (std::size_t i = 0; i < p.cellCount(); ++i) {
        EXPECT_EQ(r.ambiguous[i], r.otherSolution[i] != p.picture[i] ? 1 : 0);
        differing += r.ambiguous[i];
    }
    EXPECT_EQ(r.ambiguousCount, differing);
}

} // namespace vek2
