// Pictures found from clues alone, and the words of the uniqueness check.
#include "brute_force.h"
#include "clue_solution.h"
#include "picture.h"
#include "puzzle.h"
#include "uniqueness_message.h"

#include <gtest/gtest.h>

#include <atomic>

namespace vek2 {

namespace {

// Only the sizes and the clue lines are passed on, not the drawn picture, so what comes back was
// found from the clues.
ClueSolution solveCluesOf(const std::vector<std::string>& rows,
                          const AnalysisControl& control = {}) {
    Crossword cw = picture(rows);
    const Puzzle p = puzzleOf(cw);
    return solveClues(p.width, p.height, p.columns, p.rows, control);
}

// Flattens the rows top to bottom into the cell order of a picture, with the digit as the colour:
// "10", "01" becomes 1 0 0 1.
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
    // The diagonal has one other solution, the opposite diagonal, and the two differ in all 4
    // cells. In the 4 x 2 case each column holds one cell, so the second row is the reverse of the
    // first; 1001 would need 0110, which is one block of 2 and not two of 1. That leaves 1010 over
    // 0101 and its swap, which differ in all 8 cells. The blank field is unique because clues
    // without blocks allow background only.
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
        // The clues are those of the drawn picture and only the cells are replaced, so this holds
        // for whichever solution was found. With several solutions it need not be the drawn one,
        // which is why the cells are compared with the drawing only for a unique verdict.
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
    p.rows[0].blocks[0].length = 2; // rows need 3 cells, columns 2
    const ClueSolution none = solveClues(p.width, p.height, p.columns, p.rows);
    EXPECT_EQ(none.verdict, Verdict::none);
    EXPECT_TRUE(none.picture.empty());
    EXPECT_FALSE(none.check.message.empty());

    // The flag is up before the call, so the outcome does not depend on timing. These clues have a
    // solution, and a stop must report unknown, not none: an unfinished search proves nothing.
    const std::atomic<bool> stop{true};
    AnalysisControl control;
    control.stop = &stop;
    const ClueSolution stopped = solveCluesOf({"110", "011", "101"}, control);
    EXPECT_EQ(stopped.verdict, Verdict::unknown);
    EXPECT_TRUE(stopped.picture.empty());
    EXPECT_TRUE(stopped.check.stopped);
}

// The results are filled in by hand and no solver runs, so each wording is tied to exactly the
// fields set before it.
TEST(UniquenessMessage, SaysTheVerdictAndWhetherLogicReachesIt) {
    using Solve = PictureFindings::Solve;
    UniquenessResult unique;
    unique.verdict = Verdict::unique;
    unique.solvedByLogic = true;
    EXPECT_EQ(uniquenessMessage(unique, Solve::unknown, "F7"),
              "Решение единственное.\nЛогика строк находит его сама, без перебора и проб краёв.");
    // Without line logic the text depends on the second argument: whether an earlier solve
    // succeeded, failed or is not known.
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
    // The map holds nine zeros while the count says 4, so "4 из 9" in the expected text takes its
    // 4 from the count and its 9 from the size of the map.
    multiple.ambiguous.assign(9, 0);
    multiple.ambiguousCount = 4;
    multiple.mapComplete = true;
    EXPECT_EQ(uniquenessMessage(multiple, Solve::unknown, "F7"),
              "Решений несколько: неоднозначных клеток 4 из 9.\nОни отмечены на поле "
              "штриховкой; команда «Показать другое решение» (F7) показывает одно из других "
              "решений.");
    multiple.mapComplete = false;
    EXPECT_NE(uniquenessMessage(multiple, Solve::unknown, "F7").find("прерван"), std::string::npos);
    EXPECT_EQ(uniquenessMessageKind(multiple), MessageKind::warning);

    UniquenessResult stopped;
    stopped.stopped = true;
    stopped.stage = AnalysisStage::otherSolution;
    EXPECT_EQ(uniquenessMessage(stopped, Solve::solved, "F7"),
              "Проверка единственности прервана (этап: поиск другого решения).\n"
              "Единственность не установлена.");
    // stopped stays set, so the time limit has to take precedence over the wording for a plain
    // stop. rfind from position 0 checks only the beginning of the text.
    stopped.timedOut = true;
    EXPECT_EQ(uniquenessMessage(stopped, Solve::solved, "F7")
                  .rfind("Проверка единственности "
                         "остановлена по времени",
                         0),
              0u);

    UniquenessResult none;
    none.verdict = Verdict::none;
    none.message = "Ни одна картинка не подходит к этим цифрам!";
    EXPECT_EQ(uniquenessMessage(none, Solve::unknown, "F7"), none.message);
    EXPECT_EQ(uniquenessMessageKind(none), MessageKind::error);
}

} // namespace vek2
