// The next hint from a reader's field, and what a bad field or bad clues
// get: a sentence that names the line, never a wrong grade or a crash.
#include "crossword.h"
#include "generated_pictures.h"
#include "grading.h"
#include "picture.h"
#include "puzzle.h"
#include "stepping_clock.h"

#include <gtest/gtest.h>

#include <atomic>
#include <random>

namespace vek2 {

namespace {

std::vector<SolCell> unknownField(const Puzzle& puzzle) {
    return std::vector<SolCell>(puzzle.picture.size(), kUnknown);
}

std::vector<SolCell> fieldAfter(const Puzzle& puzzle, const std::vector<Step>& steps,
                                std::size_t count) {
    std::vector<SolCell> field = unknownField(puzzle);
    for (std::size_t s = 0; s < count; ++s)
        for (std::size_t k = 0; k < steps[s].cells.size(); ++k)
            field[steps[s].cells[k]] = steps[s].values[k];
    return field;
}

ClueLine line(int length, std::vector<int> blocks) {
    ClueLine clue;
    clue.length = length;
    for (int b : blocks)
        clue.blocks.push_back(ClueBlock{b, 0, 1});
    return clue;
}

} // namespace

TEST(Hint, FromTheEmptyFieldIsTheFirstStepOfTheExplanation) {
    const Puzzle puzzle = puzzleOf(picture({"01110", "11011", "01110", "00100", "01110"}));
    const Explanation explanation = explainPuzzle(puzzle);
    ASSERT_TRUE(explanation.report.graded());
    const Hint hint = nextHint(puzzle, unknownField(puzzle));
    ASSERT_EQ(hint.kind, Hint::Kind::step) << hint.message;
    EXPECT_EQ(hint.step.cells, explanation.steps.front().cells);
    EXPECT_EQ(hint.step.text, explanation.steps.front().text);
}

TEST(Hint, AlongTheExplanationIsSoundAndNeverNeedsAHigherRung) {
    // A hard picture and an easy one, hints from the field after every step.
    std::mt19937 random(35);
    int hard = 0;
    for (int i = 0; i < 3000 && hard < 4; ++i) {
        const Crossword cw = randomPicture(10, 10, 52, static_cast<unsigned>(random()));
        const Puzzle puzzle = puzzleOf(cw);
        const Explanation explanation = explainPuzzle(puzzle);
        if (!explanation.report.graded() || explanation.report.grade.level < 3)
            continue;
        ++hard;
        for (std::size_t k = 0; k < explanation.steps.size(); ++k) {
            const std::vector<SolCell> field = fieldAfter(puzzle, explanation.steps, k);
            const Hint hint = nextHint(puzzle, field, {}, true);
            ASSERT_EQ(hint.kind, Hint::Kind::step) << k << ": " << hint.message;
            EXPECT_LE(hint.step.rung, explanation.steps[k].rung) << k;
            for (std::size_t c = 0; c < hint.step.cells.size(); ++c) {
                EXPECT_TRUE(isUnknown(field[hint.step.cells[c]]));
                EXPECT_EQ(hint.step.values[c],
                          static_cast<SolCell>(puzzle.picture[hint.step.cells[c]]));
            }
        }
        EXPECT_EQ(
            nextHint(puzzle, fieldAfter(puzzle, explanation.steps, explanation.steps.size())).kind,
            Hint::Kind::solved);
    }
    EXPECT_EQ(hard, 4);
}

TEST(Hint, AWrongCellIsNamedWithItsLine) {
    const Puzzle puzzle = puzzleOf(picture({"01110", "11011", "01110", "00100", "01110"}));
    struct Case {
        std::size_t cell;
        SolCell value;
        const char* message;
    };
    const Case cases[] = {
        // Row 4 has one block of one cell: two filled cells do not fit it.
        {15, 1, "В строке 4 противоречие: числа 1 не укладываются в известные клетки."},
        // Alone, row 4 and column 5 allow the last cell of row 4 filled: the
        // cell is named.
        {19, 1, "В строке 4 противоречие: клетка 5 не сходится с решением."},
    };
    for (const Case& c : cases) {
        std::vector<SolCell> field = unknownField(puzzle);
        field[c.cell] = c.value;
        if (c.cell == 15)
            field[17] = 1;
        const Hint hint = nextHint(puzzle, field);
        EXPECT_EQ(hint.kind, Hint::Kind::contradiction) << c.cell;
        EXPECT_EQ(hint.message, c.message) << c.cell;
    }
    // A field of another size.
    EXPECT_EQ(nextHint(puzzle, std::vector<SolCell>(3, kUnknown)).kind, Hint::Kind::contradiction);
}

TEST(BadClues, CluesWithoutAPictureThatContradictThemselvesNameTheLine) {
    Puzzle puzzle;
    puzzle.width = 2;
    puzzle.height = 2;
    // Both columns full, but each row holds one cell.
    puzzle.columns = {line(2, {2}), line(2, {2})};
    puzzle.rows = {line(2, {1}), line(2, {1})};
    const GradeReport report = gradePuzzle(puzzle);
    EXPECT_EQ(report.end, LadderEnd::noSolution);
    EXPECT_FALSE(report.graded());
    EXPECT_EQ(report.message,
              "В строке 1 противоречие: числа 1 не укладываются в известные клетки.");
    // A picture that does not fit its clues counts for nothing.
    puzzle.picture = {1, 0, 0, 1};
    EXPECT_EQ(gradePuzzle(puzzle).message, report.message);
}

TEST(BadClues, CluesThatLineLogicCannotRefuteGoToTheSearch) {
    // Each row and column of three cells holds one block of one: six
    // pictures fit, none is line logic's.
    Puzzle puzzle;
    puzzle.width = puzzle.height = 3;
    puzzle.columns = {line(3, {1}), line(3, {1}), line(3, {1})};
    puzzle.rows = puzzle.columns;
    EXPECT_EQ(gradePuzzle(puzzle).end, LadderEnd::several);
    // And one picture only: found by the search, graded from the clues.
    puzzle.columns = {line(3, {1, 1}), line(3, {}), line(3, {1, 1})};
    puzzle.rows = puzzle.columns;
    const GradeReport unique = gradePuzzle(puzzle);
    ASSERT_TRUE(unique.graded()) << unique.message;
    EXPECT_EQ(unique.grade.level, 1);
}

TEST(BadClues, LinesThatDoNotFitTheFieldAreRefused) {
    Puzzle puzzle;
    puzzle.width = 2;
    puzzle.height = 1;
    puzzle.columns = {line(1, {1}), line(1, {1})};
    puzzle.rows = {line(2, {3})};
    const GradeReport report = gradePuzzle(puzzle);
    EXPECT_EQ(report.end, LadderEnd::noSolution);
    EXPECT_EQ(report.message, "Цифры строки не помещаются в строку!");
}

TEST(BadClues, CluesBeyondTheSolversBudgetAreRefusedWithTheFigure) {
    // Lines of 4096 cells with 300 single cells spread out.
    ClueLine sparse;
    sparse.length = 4096;
    for (int b = 0; b < 300; ++b)
        sparse.blocks.push_back(ClueBlock{1, b * 13, 1});
    Puzzle puzzle;
    puzzle.width = puzzle.height = 4096;
    puzzle.columns.assign(4096, sparse);
    puzzle.rows.assign(4096, sparse);
    const GradeReport report = gradePuzzle(puzzle);
    EXPECT_EQ(report.end, LadderEnd::refused);
    EXPECT_NE(report.message.find("Поле слишком велико для решения"), std::string::npos);
    EXPECT_NE(report.message.find("768 МБ"), std::string::npos);
}

TEST(Stopping, TheStopFlagAndTheTimeLimitEndTheClimbWithoutAGrade) {
    const Puzzle puzzle = puzzleOf(randomPicture(30, 30, 60, 7));
    std::atomic<bool> stop{true};
    LadderControl stopped;
    stopped.stop = &stop;
    EXPECT_EQ(gradePuzzle(puzzle, stopped).end, LadderEnd::stopped);
    EXPECT_EQ(gradePuzzle(puzzle, stopped).grade.level, 0);
    // A clock that moves a second at every look.
    SteppingClock clock;
    LadderControl limited;
    limited.clock = &clock;
    limited.timeLimit = 3;
    EXPECT_EQ(gradePuzzle(puzzle, limited).end, LadderEnd::stopped);
}

} // namespace vek2
