// The ladder against the literal reference on many tiny random puzzles:
// the outcome matches the enumeration of all solutions, every step decides
// unknown cells with the solution's values, the first three rungs decide
// only what their line allows (rung 1 from the clue alone), a tried value
// is refuted within the rounds its rung claims, and no rung is climbed
// while a lower one still decides something.
#include "crossword.h"
#include "grading.h"
#include "ladder_reference.h"
#include "puzzle.h"
#include "uniqueness_check.h"

#include <gtest/gtest.h>

#include <random>

namespace vek2 {

namespace {

struct Case {
    Puzzle puzzle;
    bool oneColour;
    bool plainLines; // one colour, no unordered lines, every number shown: the
                     // line solvers know all a line allows
};

Case randomCase(std::mt19937& random, bool decorated) {
    // Every filling of a line is enumerated: lines of at most 8 cells.
    std::uniform_int_distribution<int> side(decorated ? 2 : 4, decorated ? 6 : 8), percent(0, 99);
    const int w = side(random), h = side(random);
    const int colours = decorated ? 1 + percent(random) % 3 : 1;
    const int density = decorated ? 30 + percent(random) % 45 : 45 + percent(random) % 30;
    Crossword cw;
    std::vector<std::uint8_t> drawn(static_cast<std::size_t>(w * h));
    for (std::uint8_t& cell : drawn)
        cell = percent(random) < density ? static_cast<std::uint8_t>(1 + percent(random) % colours)
                                         : 0;
    cw.setPicture(w, h, std::move(drawn));
    cw.updateLines();
    bool plain = colours == 1;
    if (decorated)
        for (const bool isRow : {false, true})
            for (std::size_t i = 0; i < (isRow ? cw.rows() : cw.columns()).size(); ++i) {
                const ClueLine& line = (isRow ? cw.rows() : cw.columns())[i];
                LineMarks marks{percent(random) < 15, {}};
                for (std::size_t b = 0; b < line.blocks.size(); ++b)
                    if (percent(random) < 10)
                        marks.asterisk.push_back(static_cast<int>(b));
                plain = plain && !marks.mixed && marks.asterisk.empty();
                cw.setLineMarks(isRow, i, marks);
            }
    return Case{puzzleOf(cw), colours == 1, plain};
}

std::string describe(const Puzzle& p) {
    std::string text = std::to_string(p.width) + "x" + std::to_string(p.height) + ":";
    for (int y = 0; y < p.height; ++y) {
        text += ' ';
        for (int x = 0; x < p.width; ++x)
            text += static_cast<char>('0' + p.picture[static_cast<std::size_t>(x + p.width * y)]);
    }
    return text;
}

// The highest rung the puzzle needed; given when it has no single solution.
Rung checkCase(const Case& c) {
    const Puzzle& puzzle = c.puzzle;
    SCOPED_TRACE(describe(puzzle));
    const Explanation explanation = explainPuzzle(puzzle);
    if (checkUniqueness(puzzle).verdict != Verdict::unique) {
        EXPECT_EQ(explanation.report.end, LadderEnd::several);
        return Rung::given;
    }
    EXPECT_EQ(explanation.report.end, LadderEnd::solved) << explanation.report.message;
    if (explanation.report.end != LadderEnd::solved)
        return Rung::given;
    const reference::Fillings fillings(puzzle);
    const int longest = puzzle.width + puzzle.height;
    // The cells before the step, and as the step's round began.
    reference::Field field(puzzle.picture.size(), kUnknown), roundStart = field;
    long round = 0;
    std::vector<SolCell> common;
    RungCounts counts{};
    for (const Step& step : explanation.steps) {
        const std::size_t id = step.row ? static_cast<std::size_t>(puzzle.width + step.line)
                                        : static_cast<std::size_t>(step.line);
        SCOPED_TRACE(step.text);
        EXPECT_EQ(step.cells.size(), step.values.size());
        EXPECT_FALSE(step.cells.empty());
        EXPECT_GE(step.round, round);
        if (step.round != round) {
            round = step.round;
            roundStart = field;
            // A rung is climbed only when those below it decide nothing.
            if (step.rung >= Rung::twoLines && c.plainLines) {
                EXPECT_FALSE(reference::lineDecidesSomething(fillings, field));
                for (std::size_t cell = 0; cell < field.size(); ++cell) {
                    if (!isUnknown(field[cell]))
                        continue;
                    const SolCell other = puzzle.picture[cell] ? kEmpty : 1;
                    if (step.rung >= Rung::longChain) {
                        EXPECT_FALSE(reference::refutes(fillings, field, cell, other, 2)) << cell;
                    }
                    if (step.rung == Rung::search) {
                        EXPECT_FALSE(reference::refutes(fillings, field, cell, other, longest))
                            << cell;
                    }
                }
            }
        }
        if (step.rung <= Rung::wholeLine) {
            // What the line alone allows: the clue alone for simple overlap.
            const reference::Field known =
                step.rung == Rung::simpleOverlap ? reference::Field(field.size(), kUnknown) : field;
            EXPECT_TRUE(reference::lineLogic(fillings, id, known, common));
            // In a colour puzzle a line's starts also keep what the colours
            // of the crossing lines ruled out.
            const bool lineLocal = step.rung == Rung::simpleOverlap || c.oneColour;
            for (std::size_t k = 0; k < step.cells.size() && lineLocal; ++k) {
                const std::size_t cell = step.cells[k];
                const int along =
                    static_cast<int>(step.row ? cell % puzzle.width : cell / puzzle.width);
                EXPECT_EQ(common[static_cast<std::size_t>(along)], step.values[k]) << cell;
            }
        } else if (step.rung <= Rung::longChain && c.plainLines) {
            EXPECT_EQ(step.cells.size(), 1u);
            const std::size_t cell = step.cells[0];
            const SolCell other = step.values[0] ? kEmpty : 1;
            EXPECT_TRUE(reference::refutes(fillings, roundStart, cell, other,
                                           step.rung == Rung::twoLines ? 2 : longest));
            EXPECT_TRUE(step.rung == Rung::longChain || step.rounds <= 2);
        }
        for (std::size_t k = 0; k < step.cells.size(); ++k) {
            const std::size_t cell = step.cells[k];
            EXPECT_TRUE(isUnknown(field[cell])) << "decided twice: " << cell;
            EXPECT_EQ(step.values[k], static_cast<SolCell>(puzzle.picture[cell]));
            field[cell] = step.values[k];
            ++counts[rungIndex(step.rung)];
        }
    }
    for (std::size_t cell = 0; cell < field.size(); ++cell)
        EXPECT_EQ(field[cell], static_cast<SolCell>(puzzle.picture[cell])) << cell;
    EXPECT_EQ(counts, explanation.report.counts);
    return explanation.report.grade.highest;
}

// Random pictures are mostly solved by the first rungs: cases are drawn
// until every rung has had its share.
void checkUntilEveryRung(bool decorated, unsigned seed, int eachRung) {
    std::mt19937 random(seed);
    RungCounts reached{};
    int drawn = 0;
    const auto enough = [&] {
        return reached[rungIndex(Rung::wholeLine)] >= eachRung &&
               reached[rungIndex(Rung::twoLines)] >= eachRung &&
               reached[rungIndex(Rung::longChain)] >= eachRung / 5;
    };
    while (!enough() && drawn < 40000 && !testing::Test::HasFailure()) {
        ++drawn;
        const Case c = randomCase(random, decorated);
        // The easy ones are checked now and then.
        const GradeReport quick = gradePuzzle(c.puzzle);
        if (quick.graded() && quick.grade.highest <= Rung::overlapAndEdges && drawn % 10 != 0)
            continue;
        ++reached[rungIndex(checkCase(c))];
    }
    EXPECT_TRUE(enough()) << "after " << drawn << " puzzles: " << reached[3] << " " << reached[4]
                          << " " << reached[5] << " " << reached[6];
}

} // namespace

TEST(LadderReference, PlainRandomPuzzlesClimbAsTheLiteralRungsSay) {
    checkUntilEveryRung(false, 35, 30);
}

TEST(LadderReference, ColourUnorderedAndHiddenNumbersStaySound) {
    checkUntilEveryRung(true, 3535, 10);
}

} // namespace vek2
