// Pictures found from clues alone, and the words of the uniqueness check.
#include "brute_force.h"
#include "clue_solution.h"
#include "picture.h"
#include "puzzle.h"
#include "uniqueness_message.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <random>

namespace vek2 {

namespace {

// Only the clues and the field size reach the solver. The drawn picture stays behind in the
// puzzle, so whatever comes back was worked out from the clues.
ClueSolution solveCluesOf(const std::vector<std::string>& rows,
                          const AnalysisControl& control = {}) {
    Crossword cw = picture(rows);
    const Puzzle p = puzzleOf(cw);
    return solveClues(p.width, p.height, p.columns, p.rows, control);
}

// Flattens the rows one after another, the order in which a found picture is compared; each
// character is one cell, so colours stop at 9. The rows 12 and 21 become 1, 2, 2, 1.
std::vector<std::uint8_t> cellsOf(const std::vector<std::string>& rows) {
    std::vector<std::uint8_t> out;
    for (const std::string& row : rows)
        for (char c : row)
            out.push_back(static_cast<std::uint8_t>(c - '0'));
    return out;
}

} // namespace

TEST(ClueSolution, FindsTheOnlyPictureOrOneOfSeveralWithTheirDifferences) {
    struct Case {
        std::vector<std::string> rows;
        Verdict verdict;
        long long ambiguous;
    };
    // The ambiguous counts follow from the second solution: 10/01 and 01/10 have the same clues
    // and differ in all 4 cells, and 1010/0101 swaps its rows to differ in all 8.
    const Case cases[] = {
        {{"110", "011", "101"}, Verdict::unique, 0}, {{"10", "01"}, Verdict::multiple, 4},
        {{"12", "21"}, Verdict::unique, 0}, // the colours decide
        {{"000", "000"}, Verdict::unique, 0},        {{"1010", "0101"}, Verdict::multiple, 8},
    };
    for (const Case& c : cases) {
        const ClueSolution s = solveCluesOf(c.rows);
        EXPECT_EQ(s.verdict, c.verdict) << c.rows[0];
        EXPECT_EQ(s.check.ambiguousCount, c.ambiguous) << c.rows[0];
        // The picture found has the clues of the picture they came from.
        Crossword original = picture(c.rows);
        // The clues come from the drawn picture and the cells from the answer, so the fit is
        // tested even where another solution than the drawn one was found.
        Puzzle p = puzzleOf(original);
        p.picture = s.picture;
        EXPECT_TRUE(pictureFitsClues(p)) << c.rows[0];
        if (c.verdict == Verdict::unique)
            EXPECT_EQ(s.picture, cellsOf(c.rows));
        else
            EXPECT_NE(s.check.otherSolution, s.picture);
    }
}

TEST(ClueSolution, CluesThatNoPictureFitsOrAStopOpenNothing) {
    Crossword cw = picture({"10", "01"});
    Puzzle p = puzzleOf(cw);
    // A block of 2 still fits a row of width 2, so each line is possible by itself and only rows
    // and columns together contradict each other.
    p.rows[0].blocks[0].length = 2; // rows need 3 cells, columns 2
    const ClueSolution none = solveClues(p.width, p.height, p.columns, p.rows);
    EXPECT_EQ(none.verdict, Verdict::none);
    EXPECT_TRUE(none.picture.empty());
    EXPECT_FALSE(none.check.message.empty());

    // The flag is up before the solve begins, on clues that line logic settles when left alone, so
    // the unknown verdict comes from the stop. The control keeps only a pointer, so the flag has
    // to outlive the call.
    const std::atomic<bool> stop{true};
    AnalysisControl control;
    control.stop = &stop;
    const ClueSolution stopped = solveCluesOf({"110", "011", "101"}, control);
    EXPECT_EQ(stopped.verdict, Verdict::unknown);
    EXPECT_TRUE(stopped.picture.empty());
    EXPECT_TRUE(stopped.check.stopped);
}

// Line logic first, then the search for what it leaves: the verdict and
// the picture agree with every solution there is, also for clues that no
// picture fits (clues of one picture, with a block changed) and with colours.
TEST(ClueSolution, AgreesWithEveryPictureOnTinyRandomClues) {
    // The fixed seed and the plain remainders of the engine's output give the same samples on
    // every run.
    std::mt19937 random(20270104);
    int unique = 0, several = 0, none = 0, byLogic = 0;
    for (int sample = 0; sample < 600; ++sample) {
        // Sides of 1 to 5 keep the enumeration within its default limit: a row of five cells has
        // at most 10 placements (two or three touching single cells of alternating colours), so
        // five rows give at most 100000 combinations.
        const int w = 1 + static_cast<int>(random() % 5), h = 1 + static_cast<int>(random() % 5);
        const int colours = sample % 3 == 0 ? 2 : 1;
        std::vector<std::string> rows(static_cast<std::size_t>(h));
        for (std::string& row : rows)
            for (int x = 0; x < w; ++x)
                row.push_back(static_cast<char>('0' + random() % (colours + 1)));
        Puzzle p = puzzleOf(picture(rows));
        // Every fourth sample has one line changed: its first block grows by one cell, or, where
        // the line is empty or that block already fills it, another block is appended.
        if (sample % 4 == 1) {
            // Often no picture fits any more.
            std::vector<ClueLine>& lines = random() % 2 ? p.rows : p.columns;
            ClueLine& line = lines[random() % lines.size()];
            if (!line.blocks.empty() && line.blocks[0].length < line.length)
                ++line.blocks[0].length;
            else if (line.length > 0)
                line.blocks.push_back(ClueBlock{1, 0, 1});
            // Clues already malformed in themselves are left out before any counter moves, so the
            // tallies may add up to fewer than 600.
            if (puzzleShapeError(p) != "")
                continue;
        }
        const Solutions all = allSolutions(p);
        ASSERT_FALSE(all.gaveUp);
        const ClueSolution s = solveClues(p.width, p.height, p.columns, p.rows);
        SCOPED_TRACE(sample);
        if (all.pictures.empty()) {
            EXPECT_EQ(s.verdict, Verdict::none);
            EXPECT_TRUE(s.picture.empty());
            ++none;
            continue;
        }
        // With several solutions any of them is a right answer, so the picture is looked up in the
        // full list instead of being compared with the drawn one.
        EXPECT_NE(std::find(all.pictures.begin(), all.pictures.end(), s.picture),
                  all.pictures.end());
        EXPECT_EQ(s.verdict, all.pictures.size() == 1 ? Verdict::unique : Verdict::multiple);
        (all.pictures.size() == 1 ? unique : several) += 1;
        // Counted on top of unique or several; samples without a picture have already left the
        // loop body.
        byLogic += s.check.solvedByLogic ? 1 : 0;
    }
    // Every kind came up, and logic alone settled some.
    EXPECT_GT(unique, 50);
    EXPECT_GT(several, 50);
    EXPECT_GT(none, 20);
    EXPECT_GT(byLogic, 50);
}

// The third row, 1 1 in three cells, can only be 101, and the first column likewise. The first row
// then starts filled and must be 110, which leaves 011 for the second.
TEST(ClueSolution, LineLogicAloneDecidesWhatItSolves) {
    // Logic fixes every cell: that picture, and no search at all.
    const ClueSolution solved = solveCluesOf({"110", "011", "101"});
    EXPECT_EQ(solved.verdict, Verdict::unique);
    EXPECT_TRUE(solved.check.solvedByLogic);
    // Zero clauses as well as zero calls: the search was not even prepared.
    EXPECT_EQ(solved.check.clauses, 0);
    EXPECT_EQ(solved.check.solverCalls, 0);
}

// The results are filled in by hand, without a solve, and the same object is altered between
// checks, so the order of the statements matters.
TEST(UniquenessMessage, SaysTheVerdictAndWhetherLogicReachesIt) {
    using Solve = PictureFindings::Solve;
    UniquenessResult unique;
    unique.verdict = Verdict::unique;
    unique.solvedByLogic = true;
    EXPECT_EQ(uniquenessMessage(unique, Solve::unknown, "F7"),
              "Решение единственное.\nЛогика строк находит его сама, без перебора и проб краёв.");
    // Once line logic has not reached the solution, the text depends on what the ordinary solve is
    // known to have done, so all three findings are tried.
    unique.solvedByLogic = false;
    const std::string known = uniquenessMessage(unique, Solve::solved, "F7");
    const std::string failed = uniquenessMessage(unique, Solve::unsolved, "F7");
    const std::string unknown = uniquenessMessage(unique, Solve::unknown, "F7");
    EXPECT_NE(known.find("нашло"), std::string::npos) << known;
    EXPECT_NE(failed.find("не нашло"), std::string::npos) << failed;
    EXPECT_NE(unknown.find("«Решить»"), std::string::npos) << unknown;
    EXPECT_EQ(uniquenessMessageKind(unique), MessageKind::information);

    UniquenessResult multiple;
    multiple.verdict = Verdict::multiple;
    // The marks stay zero while the count says 4, so the 4 in the text comes from the count and
    // the 9 from the number of cells.
    multiple.ambiguous.assign(9, 0);
    multiple.ambiguousCount = 4;
    multiple.mapComplete = true;
    EXPECT_EQ(uniquenessMessage(multiple, Solve::unknown, "F7"),
              "Решений несколько: неоднозначных клеток 4 из 9.\nОни отмечены на поле "
              "штриховкой; команда «Показать другое решение» (F7) показывает одно из других "
              "решений.");
    // An unfinished map must be admitted in the text, but several solutions remain a warning.
    multiple.mapComplete = false;
    EXPECT_NE(uniquenessMessage(multiple, Solve::unknown, "F7").find("прерван"), std::string::npos);
    EXPECT_EQ(uniquenessMessageKind(multiple), MessageKind::warning);

    UniquenessResult stopped;
    stopped.stopped = true;
    stopped.stage = AnalysisStage::otherSolution;
    EXPECT_EQ(uniquenessMessage(stopped, Solve::solved, "F7"),
              "Проверка единственности прервана (этап: поиск другого решения).\n"
              "Единственность не установлена.");
    // A time limit is set on top of the stop and changes the opening words. Searching backwards
    // from position 0 yields 0 only when the text begins with them.
    stopped.timedOut = true;
    EXPECT_EQ(uniquenessMessage(stopped, Solve::solved, "F7")
                  .rfind("Проверка единственности "
                         "остановлена по времени",
                         0),
              0u);

    // Here the result brings its own message, which must pass through unchanged.
    UniquenessResult none;
    none.verdict = Verdict::none;
    none.message = "Ни одна картинка не подходит к этим цифрам!";
    EXPECT_EQ(uniquenessMessage(none, Solve::unknown, "F7"), none.message);
    EXPECT_EQ(uniquenessMessageKind(none), MessageKind::error);
}

} // namespace vek2
