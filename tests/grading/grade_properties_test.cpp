// What makes the grade trustworthy: the same puzzle mirrored, transposed or
// with its colours renamed climbs the ladder the same way; a cell of the
// answer given beforehand never raises the grade; and the grade separates
// the puzzles the solver's line logic finishes (at most "Средний") from
// those it does not (at least "Трудный").
#include "crossword.h"
#include "generated_pictures.h"
#include "grading.h"
#include "puzzle.h"
#include "solve_grid.h"
#include "uniqueness_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <numeric>
#include <random>

namespace vek2 {

namespace {

using Cells = std::vector<std::uint8_t>;
using Transform = std::function<Cells(const Cells&, int w, int h, int& newW, int& newH)>;

Puzzle puzzleFrom(int w, int h, Cells cells) {
    Crossword cw;
    cw.setPicture(w, h, std::move(cells));
    cw.updateLines();
    return puzzleOf(cw);
}

Cells mirrored(const Cells& c, int w, int h, int& nw, int& nh) {
    nw = w;
    nh = h;
    Cells out(c.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            out[static_cast<std::size_t>(w - 1 - x + w * y)] =
                c[static_cast<std::size_t>(x + w * y)];
    return out;
}

Cells flipped(const Cells& c, int w, int h, int& nw, int& nh) {
    nw = w;
    nh = h;
    Cells out(c.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            out[static_cast<std::size_t>(x + w * (h - 1 - y))] =
                c[static_cast<std::size_t>(x + w * y)];
    return out;
}

Cells transposed(const Cells& c, int w, int h, int& nw, int& nh) {
    nw = h;
    nh = w;
    Cells out(c.size());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            out[static_cast<std::size_t>(y + h * x)] = c[static_cast<std::size_t>(x + w * y)];
    return out;
}

// Colour k becomes colour 9 - k.
Cells renamed(const Cells& c, int w, int h, int& nw, int& nh) {
    nw = w;
    nh = h;
    Cells out(c);
    for (std::uint8_t& v : out)
        if (v)
            v = static_cast<std::uint8_t>(9 - v);
    return out;
}

Cells randomCells(std::mt19937& random, int w, int h, int colours, int density) {
    std::uniform_int_distribution<int> percent(0, 99);
    Cells cells(static_cast<std::size_t>(w * h));
    for (std::uint8_t& cell : cells)
        cell = percent(random) < density ? static_cast<std::uint8_t>(1 + percent(random) % colours)
                                         : 0;
    return cells;
}

void expectSameClimb(const GradeReport& a, const GradeReport& b, const char* how) {
    EXPECT_EQ(a.end, b.end) << how;
    EXPECT_EQ(a.grade.level, b.grade.level) << how;
    EXPECT_EQ(a.grade.highest, b.grade.highest) << how;
    // Search picks its cell by position; what comes after may differ.
    if (a.grade.highest != Rung::search) {
        EXPECT_EQ(a.counts, b.counts) << how;
    }
}

void expectInvariant(int w, int h, const Cells& cells) {
    const GradeReport original = gradePuzzle(puzzleFrom(w, h, cells));
    const std::pair<const char*, Transform> transforms[] = {{"mirrored", mirrored},
                                                            {"flipped", flipped},
                                                            {"transposed", transposed},
                                                            {"colours renamed", renamed}};
    for (const auto& t : transforms) {
        int nw = 0, nh = 0;
        Cells changed = t.second(cells, w, h, nw, nh);
        expectSameClimb(original, gradePuzzle(puzzleFrom(nw, nh, std::move(changed))), t.first);
    }
}

// The solver's own line logic, without edge probing and trials.
bool lineLogicSolves(const Puzzle& puzzle) {
    SolveGrid grid(puzzle.columns, puzzle.rows, puzzle.picture);
    grid.solve(nullptr, false, false);
    for (std::size_t i = 0; i < puzzle.picture.size(); ++i)
        if (grid.cell(i) != static_cast<SolCell>(puzzle.picture[i]))
            return false;
    return true;
}

// Random pictures of about half their cells are mostly easy or ambiguous,
// about one in fifty is unique and hard: pictures are drawn until enough of
// both kinds were seen, every hard one and every fifth easy one handed on.
struct Drawn {
    int w, h;
    Cells cells;
    Puzzle puzzle;
    GradeReport report;
};
void drawPuzzles(unsigned seed, int colours, int hardWanted,
                 const std::function<void(const Drawn&)>& check) {
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> side(8, 15);
    int hard = 0, easy = 0;
    for (int i = 0;
         i < 20000 && (hard < hardWanted || easy < 4 * hardWanted) && !testing::Test::HasFailure();
         ++i) {
        Drawn d;
        d.w = side(random);
        d.h = side(random);
        d.cells = randomCells(random, d.w, d.h, i % 5 == 4 ? colours : 1, 50 + i % 8);
        d.puzzle = puzzleFrom(d.w, d.h, d.cells);
        d.report = gradePuzzle(d.puzzle);
        const bool isHard = d.report.graded() && d.report.grade.level >= 3;
        if (!isHard && i % 5 != 0)
            continue;
        hard += isHard;
        easy += !isHard;
        SCOPED_TRACE(i);
        check(d);
    }
    EXPECT_GE(hard, hardWanted);
}

} // namespace

TEST(GradeProperties, MirrorTransposeAndColourRenamingClimbTheSameWay) {
    drawPuzzles(350, 3, 20, [](const Drawn& d) { expectInvariant(d.w, d.h, d.cells); });
}

TEST(GradeProperties, AGivenCellOfTheAnswerNeverRaisesTheGrade) {
    std::mt19937 random(351);
    int lowered = 0;
    drawPuzzles(351, 1, 20, [&](const Drawn& d) {
        const Puzzle& puzzle = d.puzzle;
        const GradeReport& before = d.report;
        if (!before.graded())
            return;
        std::vector<SolCell> given(puzzle.picture.size(), kUnknown);
        // Cells given one after another, each on top of the ones before.
        for (int k = 0; k < 6; ++k) {
            const std::size_t cell = random() % given.size();
            given[cell] = static_cast<SolCell>(puzzle.picture[cell]);
            LadderSetup setup;
            setup.given = &given;
            const LadderOutcome after = climbLadder(puzzle, setup);
            ASSERT_EQ(after.end, LadderEnd::solved) << "given " << k;
            EXPECT_LE(after.grade.level, before.grade.level) << "given " << k;
            lowered += after.grade.level < before.grade.level;
        }
    });
    EXPECT_GT(lowered, 0);
}

TEST(GradeProperties, LineLogicAloneSeparatesEasyAndMediumFromHard) {
    drawPuzzles(352, 2, 20, [](const Drawn& d) {
        const GradeReport& report = d.report;
        if (lineLogicSolves(d.puzzle)) {
            EXPECT_TRUE(report.graded());
            EXPECT_LE(report.grade.level, 2);
        } else if (report.graded()) {
            EXPECT_GE(report.grade.level, 3);
        } else {
            EXPECT_EQ(report.end, LadderEnd::several);
            EXPECT_NE(checkUniqueness(d.puzzle).verdict, Verdict::unique);
        }
    });
}

} // namespace vek2
