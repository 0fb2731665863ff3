// Solving random pictures with every self-check on: a check that fires on a
// valid picture is a fault of the solver, never an expected outcome.
#include "consistency_error.h"
#include "crossword.h"
#include "solve_grid.h"

#include <gtest/gtest.h>

#include <random>

namespace vek2 {

namespace {

// The two flags are kept because the test accepts an error message only for a sample where both
// are true.
struct Sample {
    Crossword crossword;
    bool colour = false;
    bool anyMixed = false;
};

// Every draw comes from the one generator passed in, so adding, dropping or reordering a draw
// changes this sample and all later ones.
Sample randomSample(std::mt19937& random) {
    std::uniform_int_distribution<int> side(1, 30), colours(1, 8), percent(0, 99);
    Sample s;
    const int w = side(random), h = side(random);
    const int colourCount = percent(random) < 40 ? 1 : colours(random);
    // Gives 20 to 79, the percentage chance that a fresh value is a colour rather than empty.
    const int density = 20 + percent(random) % 60;
    Crossword& cw = s.crossword;
    cw.newField(w, h);
    // Runs along rows make pictures with longer blocks than noise would.
    for (int y = 0; y < h; ++y) {
        std::uint8_t value = 0;
        for (int x = 0; x < w; ++x) {
            // The draw stands before the test for x == 0, so it is consumed in the first column
            // too. Each row starts with a fresh value; later cells keep the previous one unless
            // the draw is below 45.
            if (percent(random) < 45 || x == 0)
                value = percent(random) < density
                            ? static_cast<std::uint8_t>(1 + percent(random) % colourCount)
                            : 0;
            cw.setCell(x, y, value);
        }
    }
    cw.updateLines();
    // Judged by the cells, not by colourCount: with three colours allowed, a picture that happens
    // to use only 1 is not a colour one.
    for (std::uint8_t v : cw.cells())
        s.colour = s.colour || v > 1;
    // Marks are gathered from the line's blocks first and set afterwards, so the loop over the
    // blocks is finished before the line is changed.
    const auto decorate = [&](bool isRow) {
        for (std::size_t i = 0; i < (isRow ? cw.rows() : cw.columns()).size(); ++i) {
            const ClueLine& line = (isRow ? cw.rows() : cw.columns())[i];
            LineMarks marks;
            if (percent(random) < 8) {
                marks.mixed = true;
                s.anyMixed = true;
            }
            for (std::size_t b = 0; b < line.blocks.size(); ++b)
                if (percent(random) < 6)
                    marks.asterisk.push_back(static_cast<int>(b));
            if (!marks.empty())
                cw.setLineMarks(isRow, i, marks);
        }
    };
    decorate(false);
    decorate(true);
    return s;
}

struct Outcome {
    int count;
    std::vector<SolCell> cells;
    std::optional<std::string> message;
};

// Each call builds its own grid, so a second solve takes nothing over from the first.
Outcome solve(const Crossword& cw, bool trials, bool edges) {
    SolveGrid grid(cw.columns(), cw.rows(), cw.cells());
    const int count = grid.solve(nullptr, trials, edges);
    return Outcome{count, grid.cells(), grid.lastMessage()};
}

} // namespace

TEST(SolverProperty, RandomPicturesNeverTripTheSelfChecks) {
    // The fixed seed repeats the same samples on each run, though another standard library's
    // distributions may draw different ones.
    std::mt19937 random(20261215);
    int solved = 0, runs = 0;
    for (int i = 0; i < 600; ++i) {
        Sample s = randomSample(random);
        const Crossword& cw = s.crossword;
        // Trials run only on fields of up to 150 cells with an even i, edge probes on every third
        // sample; a small sample 6 gets both, sample 3 only the probes.
        const bool small = cw.sizex() * cw.sizey() <= 150;
        const bool trials = small && i % 2 == 0;
        const bool edges = i % 3 == 0;
        const Outcome first = solve(cw, trials, edges);
        ++runs;
        const std::string where = "sample " + std::to_string(i) + " (" +
                                  std::to_string(cw.sizex()) + " x " + std::to_string(cw.sizey()) +
                                  ")";
        if (first.message) {
            EXPECT_TRUE(s.colour && s.anyMixed &&
                        *first.message == "Solution of color mixed not realized!")
                << where << ": " << *first.message;
        }
        bool equal = true;
        for (std::size_t c = 0; c < cw.cells().size(); ++c) {
            // A known cell always agrees with the picture.
            if (!isUnknown(first.cells[c])) {
                EXPECT_EQ(first.cells[c], static_cast<SolCell>(cw.cells()[c])) << where;
            }
            equal = equal && first.cells[c] == static_cast<SolCell>(cw.cells()[c]);
        }
        solved += equal ? 1 : 0;
        // The same switches on a fresh grid must give the same count and cells.
        const Outcome again = solve(cw, trials, edges);
        EXPECT_EQ(again.count, first.count) << where;
        EXPECT_EQ(again.cells, first.cells) << where;
    }
    // The generator must not be so easy or so hard that the test says nothing.
    EXPECT_GT(solved, runs / 10);
    // With 600 runs, 61 to 599 must be solved completely.
    EXPECT_LT(solved, runs);
}

} // namespace vek2
