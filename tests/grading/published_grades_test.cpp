// The published puzzles of tests/data grade as what is known of them says:
// those complete line logic solves at most "Средний", those with a unique
// solution that line logic does not reach at least "Трудный", knotty and
// faase have no grade (their clues allow other pictures). Each explanation
// replays to the picture, and hard ones climb the same way mirrored.
#include "crossword.h"
#include "crossword_files.h"
#include "grading.h"
#include "puzzle.h"

#include <gtest/gtest.h>

#include <string>

namespace vek2 {

namespace {

Puzzle published(const std::string& name) {
    return puzzleOf(files::open(std::string(VEK2_SAMPLE_PUZZLES) + "/" + name + ".vek").crossword);
}

struct Known {
    const char* name;
    enum { lineLogic, hard, ambiguous } kind;
};

const Known kKnown[] = {
    {"webpbn-00001-dancer", Known::lineLogic}, {"webpbn-00006-cat", Known::lineLogic},
    {"webpbn-00016-knot", Known::lineLogic},   {"webpbn-00021-skid", Known::lineLogic},
    {"webpbn-00529-swing", Known::lineLogic},  {"webpbn-00023-edge", Known::hard},
    {"webpbn-00027-bucks", Known::hard},       {"webpbn-00065-mum", Known::hard},
    {"webpbn-00436-petroglyph", Known::hard},  {"webpbn-00803-light", Known::hard},
    {"webpbn-01611-merka", Known::hard},       {"webpbn-06574-forever", Known::hard},
    {"webpbn-knotty", Known::ambiguous},       {"webpbn-faase", Known::ambiguous},
    {"cauldron-512", Known::lineLogic},        {"qnonograms-tiger", Known::lineLogic},
    {"webpbn-color-00047", Known::lineLogic},  {"pynogram-apples", Known::lineLogic},
    {"jwilk-038-bike", Known::hard},           {"jwilk-091-owl", Known::hard},
};

// Replays the steps from the empty field: every cell decided once, with
// the picture's value, and nothing left.
void expectReplaysToPicture(const Puzzle& puzzle, const std::vector<Step>& steps) {
    std::vector<SolCell> field(puzzle.picture.size(), kUnknown);
    for (const Step& step : steps)
        for (std::size_t k = 0; k < step.cells.size(); ++k) {
            ASSERT_TRUE(isUnknown(field[step.cells[k]])) << step.text;
            field[step.cells[k]] = step.values[k];
        }
    for (std::size_t i = 0; i < field.size(); ++i)
        ASSERT_EQ(field[i], static_cast<SolCell>(puzzle.picture[i])) << i;
}

void checkKnown(bool ambiguous) {
    for (const Known& known : kKnown) {
        if ((known.kind == Known::ambiguous) != ambiguous)
            continue;
        SCOPED_TRACE(known.name);
        const Puzzle puzzle = published(known.name);
        const Explanation explanation = explainPuzzle(puzzle);
        const GradeReport& report = explanation.report;
        switch (known.kind) {
        case Known::lineLogic:
            ASSERT_TRUE(report.graded()) << report.message;
            EXPECT_LE(report.grade.level, 2);
            break;
        case Known::hard:
            ASSERT_TRUE(report.graded()) << report.message;
            EXPECT_GE(report.grade.level, 3);
            break;
        case Known::ambiguous:
            EXPECT_EQ(report.end, LadderEnd::several);
            EXPECT_EQ(report.grade.level, 0);
            EXPECT_EQ(report.message, "Решений несколько: сложность не оценивается");
            continue;
        }
        expectReplaysToPicture(puzzle, explanation.steps);
        // The grade alone climbs the same way as the explanation.
        const GradeReport alone = gradePuzzle(puzzle);
        EXPECT_EQ(alone.counts, report.counts);
        EXPECT_EQ(alone.rungs, report.rungs);
    }
}

} // namespace

TEST(PublishedGrades, AgreeWithWhatIsKnownAndReplayToThePicture) {
    checkKnown(false);
}

TEST(PublishedGrades, KnottyAndFaaseHaveNoGrade) {
    checkKnown(true);
}

TEST(PublishedGrades, ForeverNeedsSearch) {
    // Its unique solution is out of reach of any single tried cell.
    const GradeReport report = gradePuzzle(published("webpbn-06574-forever"));
    ASSERT_TRUE(report.graded());
    EXPECT_EQ(report.grade.level, 5);
    EXPECT_EQ(report.grade.highest, Rung::search);
    EXPECT_STREQ(gradeName(report.grade.level), "Только перебором");
}

TEST(PublishedGrades, HardOnesClimbTheSameWayTransposed) {
    for (const char* name : {"webpbn-00023-edge", "webpbn-00065-mum", "jwilk-091-owl"}) {
        SCOPED_TRACE(name);
        const Puzzle puzzle = published(name);
        Crossword turned;
        std::vector<std::uint8_t> cells(puzzle.picture.size());
        for (int y = 0; y < puzzle.height; ++y)
            for (int x = 0; x < puzzle.width; ++x)
                cells[static_cast<std::size_t>(y + puzzle.height * x)] =
                    puzzle.picture[static_cast<std::size_t>(x + puzzle.width * y)];
        turned.setPicture(puzzle.height, puzzle.width, std::move(cells));
        turned.updateLines();
        const GradeReport a = gradePuzzle(puzzle), b = gradePuzzle(puzzleOf(turned));
        EXPECT_EQ(a.grade.level, b.grade.level);
        EXPECT_EQ(a.counts, b.counts);
    }
}

} // namespace vek2
