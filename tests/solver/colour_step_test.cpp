// The colour step, which looks only at what changed since its last run,
// removes exactly what the literal step removes: every line's colours taken
// cell by cell from every start, combined with the crossing line's, and
// every start of every line checked against them.
#include "colour_step.h"
#include "line_cases.h"
#include "line_set.h"
#include "picture.h"
#include "solve_grid.h"

#include <gtest/gtest.h>

#include <random>
#include <set>

namespace vek2 {

namespace {

// Bit c of a cell: some start of a block of colour c reaches it.
std::vector<int> literalMasks(const SolLineBase& line) {
    // A block of colour 2 with a start at 3 and a longest length of 2 sets bit 2, the value 4, in
    // cells 3 and 4. The longest length is used because the question is which colours could reach
    // a cell at all; the reach is cut off at the end of the line.
    std::vector<int> masks(static_cast<std::size_t>(line.length()), 0);
    for (const SolBlock& block : line.blocks())
        block.positions.forEach([&](int p) {
            for (int i = p; i < p + block.maxLength && i < line.length(); ++i)
                masks[static_cast<std::size_t>(i)] |= 1 << block.colour;
        });
    return masks;
}

// One literal step; the ids of the lines that lost starts.
std::set<std::size_t> literalStep(LineSet& lines, std::size_t width) {
    // Lines are numbered columns first, then rows: ids below width are columns, and row y has the
    // id width + y.
    const std::size_t height = lines.size() - width;
    std::vector<int> table(width * height);
    for (std::size_t x = 0; x < width; ++x) {
        const std::vector<int> masks = literalMasks(lines[x]);
        for (std::size_t y = 0; y < height; ++y)
            table[x + width * y] = masks[y];
    }
    // A colour stays possible in a cell only if both its column and its row can bring it there:
    // masks 0110 and 0100 leave 0100.
    for (std::size_t y = 0; y < height; ++y) {
        const std::vector<int> masks = literalMasks(lines[width + y]);
        for (std::size_t x = 0; x < width; ++x)
            table[x + width * y] &= masks[x];
    }
    std::set<std::size_t> touched;
    // The table is complete before any start is removed and isn't updated here, so the result
    // doesn't depend on the order in which lines are visited.
    for (std::size_t id = 0; id < lines.size(); ++id) {
        SolLineBase& line = lines.own(id);
        const auto maskAt = [&](int i) {
            // With width 3, id 4 is row 1 and its cell 2 lies at 2 + 3 * 1 = 5; column 1 has its
            // cell 2 at 1 + 3 * 2 = 7.
            const std::size_t at = id < width ? id + width * static_cast<std::size_t>(i)
                                              : static_cast<std::size_t>(i) + width * (id - width);
            return table[at];
        };
        bool lost = false;
        for (SolBlock& block : line.blocksByHand()) {
            // Only the shortest length counts here, unlike in the masks: a start is impossible
            // when a cell the block must cover cannot take its colour. Testing the longest length
            // would also drop starts that a shorter block could still use.
            const bool went = block.removeWhere([&](int p) {
                for (int i = p; i < p + block.minLength && i < line.length(); ++i)
                    if (!(maskAt(i) >> block.colour & 1))
                        return true;
                return false;
            });
            if (went) {
                lost = true;
                line.noteChange();
            }
        }
        if (lost)
            touched.insert(id);
    }
    return touched;
}

Crossword randomColourPicture(std::mt19937& random) {
    const auto below = [&](unsigned n) { return static_cast<int>(random() % n); };
    // Sides run from 2 to 12 and colours from 2 to 4; two cells in five stay empty.
    const int w = 2 + below(11), h = 2 + below(11), colours = 2 + below(3);
    Crossword cw;
    cw.newField(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            cw.setCell(x, y, below(5) < 2 ? 0 : static_cast<std::uint8_t>(1 + below(colours)));
    cw.updateLines();
    // A few hidden numbers: blocks of unknown length reach further.
    for (bool isRow : {false, true})
        for (std::size_t i = 0; i < (isRow ? cw.rows() : cw.columns()).size(); ++i) {
            // The lines must be up to date by now, because the marks refer to blocks by their
            // index in them.
            const ClueLine& line = (isRow ? cw.rows() : cw.columns())[i];
            LineMarks marks;
            for (std::size_t b = 0; b < line.blocks.size(); ++b)
                if (below(10) == 0)
                    marks.asterisk.push_back(static_cast<int>(b));
            if (!marks.empty())
                cw.setLineMarks(isRow, i, marks);
        }
    return cw;
}

// Lists the starts block by block in the order of the line ids, so two equal lists mean that each
// block kept the same starts.
std::vector<std::vector<int>> startsOf(const LineSet& lines) {
    std::vector<std::vector<int>> starts;
    for (std::size_t id = 0; id < lines.size(); ++id)
        for (const SolBlock& block : lines[id].blocks())
            starts.push_back(positionsOf(block));
    return starts;
}

} // namespace

TEST(ColourStep, RemovesWhatTheLiteralStepRemovesRoundAfterRound) {
    std::mt19937 random(20270104);
    int removals = 0;
    for (int c = 0; c < 300; ++c) {
        const Crossword cw = randomColourPicture(random);
        const std::size_t width = cw.columns().size();
        // Two separate sets from the same clues: one for the step under test, one for the literal
        // step, compared after each round.
        LineSet fast(cw.columns(), cw.rows(), cw.cells());
        LineSet literal(cw.columns(), cw.rows(), cw.cells());
        // One object serves all the rounds of a case, as it remembers what it has seen. A new one
        // each round would never test that memory.
        ColourStep step;
        std::set<std::size_t> touched;
        // The three functions hand out a line for changing, note the id of a line that lost
        // starts, and say whether to stop, which is never asked for here.
        const ColourStep::Grid grid{[&](std::size_t id) -> SolLineBase& { return fast.own(id); },
                                    [&](std::size_t id) { touched.insert(id); },
                                    [] { return false; }};
        for (int round = 0; round < 6; ++round) {
            // Starts that other rules dropped meanwhile, the same in both.
            for (std::size_t id = 0; id < fast.size(); ++id) {
                // Drawn once per line, outside the loop over the two sets, so both skip or change
                // the same lines.
                if (random() % 3 != 0)
                    continue;
                for (LineSet* lines : {&fast, &literal}) {
                    SolLineBase& line = lines->own(id);
                    // Seeded from the case, round and line, and made anew for each set, so both
                    // draw the same numbers and lose the same starts.
                    std::mt19937 same(static_cast<unsigned>(c * 1000 + round * 100) +
                                      static_cast<unsigned>(id));
                    // About one start in four goes, but never the true one, so the picture's own
                    // solution stays possible.
                    for (SolBlock& block : line.blocksByHand())
                        for (int p : positionsOf(block))
                            if (p != block.truePos && same() % 4 == 0)
                                block.dropUnchecked(p);
                    line.noteChange();
                }
            }
            // Must come before the run: ids noted in the round before would otherwise count as
            // touched now.
            touched.clear();
            const bool removed = step.run(fast, width, grid);
            const std::set<std::size_t> literalTouched = literalStep(literal, width);
            const std::string where =
                "case " + std::to_string(c) + " round " + std::to_string(round);
            ASSERT_EQ(startsOf(fast), startsOf(literal)) << where;
            EXPECT_EQ(touched, literalTouched) << where;
            // The step reports a removal exactly when some line lost a start.
            EXPECT_EQ(removed, !literalTouched.empty()) << where;
            // Adds one per round with a removal, out of 300 * 6 = 1800 rounds.
            removals += removed;
        }
    }
    EXPECT_GT(removals, 100); // the cases exercise the step
}

TEST(ColourStep, AStopBeforeAnyLineIsTakenLeavesEverythingForTheNextStep) {
    const Crossword cw = picture({"120", "021", "201"});
    LineSet lines(cw.columns(), cw.rows(), cw.cells());
    LineSet literal(cw.columns(), cw.rows(), cw.cells());
    ColourStep step;
    // Captured by reference below, so changing it later turns the stop off for the same step and
    // grid.
    bool stop = true;
    const ColourStep::Grid grid{[&](std::size_t id) -> SolLineBase& { return lines.own(id); },
                                [](std::size_t) {}, [&] { return stop; }};
    EXPECT_FALSE(step.run(lines, 3, grid));
    EXPECT_EQ(startsOf(lines), startsOf(literal));
    stop = false;
    // Had the stopped run marked its lines as seen, this one would miss their starts; it must do
    // all that a first step does.
    EXPECT_EQ(step.run(lines, 3, grid), !literalStep(literal, 3).empty());
    EXPECT_EQ(startsOf(lines), startsOf(literal));
}

TEST(ColourStep, AllEightColoursInEveryLineAreSolved) {
    // Stripes of one cell, each row shifted: every line holds every colour.
    std::vector<std::string> rows;
    // Row 0 begins 1, 2, 3 and row 1 begins 4, 5, 6. Neighbours differ by 1 along a row and by 3
    // down a column, so each block is one cell long. As 48 is 6 * 8, every line holds each colour
    // six times.
    for (int y = 0; y < 48; ++y) {
        std::string row;
        for (int x = 0; x < 48; ++x)
            row.push_back(static_cast<char>('1' + (x + 3 * y) % 8));
        rows.push_back(row);
    }
    const Crossword cw = picture(rows);
    SolveGrid grid(cw.columns(), cw.rows(), cw.cells());
    EXPECT_GE(grid.solve(nullptr, false, false), 1);
    EXPECT_FALSE(grid.lastMessage());
    // Having a solution is not enough: the cells must be those of the picture the clues came from.
    for (std::size_t i = 0; i < cw.cells().size(); ++i)
        ASSERT_EQ(grid.cell(i), static_cast<SolCell>(cw.cells()[i])) << i;
}

} // namespace vek2
