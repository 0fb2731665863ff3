// The publishable search: every picture it calls publishable is solved by
// line logic and, on small fields, has no other solution by enumeration;
// it changes no more than it may, keeps colour areas, follows the image's
// costs, and says plainly why it cannot start.
#include "brute_force.h"
#include "publishable_search.h"
#include "solve_grid.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <random>

namespace vek2 {

namespace {

// Rectangles of random colours on a random field: shapes like a drawing's,
// with the ambiguities random pictures have.
std::vector<std::uint8_t> blobs(int width, int height, int colours, std::mt19937& random) {
    // Cells lie row by row, cell (x, y) at x + width * y, and start as 0, the empty field.
    std::vector<std::uint8_t> cells(static_cast<std::size_t>(width) * height, 0);
    const int count = 2 + static_cast<int>(random() % 5);
    for (int k = 0; k < count; ++k) {
        // Width and height must be at least 2, since the remainder is taken by half of each. A
        // rectangle never leaves the field: at width 5, w is 1 or 2, and with w = 2 the left edge
        // is 0 to 3, so the last column reached is 4.
        const int w = 1 + static_cast<int>(random() % (width / 2));
        const int h = 1 + static_cast<int>(random() % (height / 2));
        const int x0 = static_cast<int>(random() % (width - w + 1));
        const int y0 = static_cast<int>(random() % (height - h + 1));
        // Zero is drawn as well, so a later rectangle can cut a hole into an earlier one.
        const std::uint8_t v = static_cast<std::uint8_t>(random() % (colours + 1));
        for (int y = y0; y < y0 + h; ++y)
            for (int x = x0; x < x0 + w; ++x)
                cells[static_cast<std::size_t>(x + width * y)] = v;
    }
    // A little noise, as a threshold leaves it.
    for (int k = 0; k < width * height / 12; ++k)
        cells[random() % cells.size()] = static_cast<std::uint8_t>(random() % (colours + 1));
    return cells;
}

// Counts the cells still unknown after a fresh solver has run on the puzzle; 0 means line logic
// alone settled the whole field. The tests use it to check the search's own claims independently.
long long openAfterLogic(const Puzzle& p) {
    SolveGrid grid(p.columns, p.rows, p.picture);
    grid.solve(nullptr, false, false);
    return std::count_if(grid.cells().begin(), grid.cells().end(), isUnknown);
}

// A publishable result is what it says: the original with its changes, no
// more of them than allowed, solved by line logic.
void expectSound(const Puzzle& original, const PublishableResult& r, int maxChanges) {
    // A failed ASSERT leaves only this helper, not the test that called it; the test goes on with
    // its next line.
    ASSERT_TRUE(r.publishable);
    EXPECT_TRUE(r.message.empty());
    EXPECT_LE(static_cast<int>(r.changes.size()), maxChanges);
    // The changes are applied to the original anew, so the list, the returned picture and the
    // solver's verdict must all agree on one picture.
    const Puzzle changed = applyChanges(original, r.changes);
    EXPECT_EQ(changed.picture, r.picture);
    EXPECT_EQ(openAfterLogic(changed), 0);
    // A change to the colour a cell already had would use up the allowance and alter nothing.
    for (const CellChange& c : r.changes)
        EXPECT_NE(original.picture[static_cast<std::size_t>(c.x + original.width * c.y)], c.colour);
}

} // namespace

TEST(PublishableSearch, ResultsAreUniqueByEnumerationOnSmallRandomPictures) {
    // A fixed seed gives the same pictures on each run. The engine's sequence is set by the
    // standard, and remainders are used because the library's distributions may differ between
    // platforms.
    std::mt19937 random(3601);
    int publishable = 0, changedSome = 0, rounds = 0;
    for (; rounds < 60; ++rounds) {
        // Sides of 4 to 6 give at most 36 cells, few enough to enumerate the solutions.
        const int w = 4 + static_cast<int>(random() % 3), h = 4 + static_cast<int>(random() % 3);
        const int colours = rounds % 3 == 0 ? 2 : 1;
        const Puzzle p = puzzleOfPicture(w, h, blobs(w, h, colours, random));
        PublishableOptions options;
        options.maxChanges = 4;
        const PublishableResult r = makePublishable(p, options);
        if (!r.message.empty())
            continue; // one colour: said, and nothing tried
        // A failure has to be backed by cells that line logic left open.
        if (!r.publishable) {
            EXPECT_GT(r.openCells, 0);
            continue;
        }
        ++publishable;
        changedSome += r.changes.empty() ? 0 : 1;
        expectSound(p, r, 4);
        // The enumeration runs on the changed puzzle, not on the original. If it gave up, the
        // number of pictures found would prove nothing, hence the check before counting.
        const Solutions all = allSolutions(applyChanges(p, r.changes));
        ASSERT_FALSE(all.gaveUp);
        ASSERT_EQ(all.pictures.size(), 1u) << rounds;
        EXPECT_EQ(all.pictures[0], r.picture);
    }
    // Guards against passing with nothing tested: out of 60 rounds, more than 40 must reach the
    // enumeration and more than 10 of those must have needed a change.
    EXPECT_GT(publishable, 40);
    EXPECT_GT(changedSome, 10);
}

TEST(PublishableSearch, LargerDrawingsBecomePublishableWithFewChanges) {
    std::mt19937 random(3602);
    int publishable = 0, tried = 0;
    for (int round = 0; round < 8; ++round) {
        // Even rounds use side 14 and one colour, odd rounds side 17 and two colours.
        const int side = 14 + 3 * (round % 2);
        const Puzzle p = puzzleOfPicture(side, side, blobs(side, side, round % 2 + 1, random));
        const PublishableResult r = makePublishable(p);
        if (!r.message.empty())
            continue;
        ++tried;
        if (!r.publishable)
            continue;
        ++publishable;
        // With default options, at most one cell in twenty may change: 196 / 20 = 9 for side 14
        // and 289 / 20 = 14 for side 17, both rounded down.
        expectSound(p, r, side * side / 20);
        EXPECT_EQ(r.alreadyPublishable, r.changes.empty());
    }
    // One picture of those tried may stay unpublishable; a second fails the test.
    EXPECT_GE(publishable, tried - 1);
}

TEST(PublishableSearch, APublishablePictureStaysAsItIs) {
    // The clues are 1, 3, 3, 1 for the columns and 2, 4, 2 for the rows. The two middle columns
    // and the middle row fill their whole length, which settles every other cell.
    const Puzzle p = puzzleOfPicture(4, 3,
                                     {0, 1, 1, 0, //
                                      1, 1, 1, 1, //
                                      0, 1, 1, 0});
    const PublishableResult r = makePublishable(p);
    EXPECT_TRUE(r.publishable);
    EXPECT_TRUE(r.alreadyPublishable);
    EXPECT_TRUE(r.changes.empty());
    EXPECT_EQ(r.picture, p.picture);
    // No candidate change may be tried when the picture needs none.
    EXPECT_EQ(r.tried, 0);
}

TEST(PublishableSearch, ChangesNoMoreThanAllowed) {
    // Two cells in opposite corners of a 2 x 2 square: the other diagonal
    // fits the same clues, in each of the squares.
    std::vector<std::uint8_t> cells(12 * 12, 0);
    // For k = 1 the cells are (3, 3) and (4, 4); moved to (4, 3) and (3, 4), they leave a single 1
    // in each of the same rows and columns. An empty row and column separate one square from the
    // next.
    for (int k = 0; k < 4; ++k) {
        const int x = 3 * k, y = 3 * k;
        cells[static_cast<std::size_t>(x + 12 * y)] = 1;
        cells[static_cast<std::size_t>(x + 1 + 12 * (y + 1))] = 1;
    }
    const Puzzle p = puzzleOfPicture(12, 12, cells);
    PublishableOptions one;
    // One change cannot settle four squares, so the search has to end short of its goal. It still
    // returns a usable result: changes within the limit, the matching picture and the count of
    // open cells. The message stays empty, as the search did start.
    one.maxChanges = 1;
    const PublishableResult cut = makePublishable(p, one);
    EXPECT_FALSE(cut.publishable);
    EXPECT_LE(cut.changes.size(), 1u);
    EXPECT_GT(cut.openCells, 0);
    EXPECT_TRUE(cut.message.empty());
    EXPECT_EQ(applyChanges(p, cut.changes).picture, cut.picture);
    PublishableOptions enough;
    // Twice the four changes needed at the least, so the limit is no obstacle here.
    enough.maxChanges = 8;
    const PublishableResult r = makePublishable(p, enough);
    expectSound(p, r, 8);
    EXPECT_GE(r.changes.size(), 4u); // one at least in each square
}

TEST(PublishableSearch, ColourChangesTakeANeighboursColour) {
    std::mt19937 random(3603);
    int changes = 0;
    for (int round = 0; round < 10; ++round) {
        const int side = 12;
        const Puzzle p = puzzleOfPicture(side, side, blobs(side, side, 4, random));
        const PublishableResult r = makePublishable(p);
        if (!r.publishable)
            continue;
        for (const CellChange& c : r.changes) {
            ++changes;
            // Reads a cell, with 0 for places outside the field. Colours other than 0 can thus
            // never find a match beyond the edge.
            const auto at = [&](const std::vector<std::uint8_t>& cells, int x, int y) {
                return x < 0 || y < 0 || x >= side || y >= side
                           ? std::uint8_t{0}
                           : cells[static_cast<std::size_t>(x + side * y)];
            };
            // Clearing a cell needs no neighbour of its own colour.
            bool neighbour = c.colour == 0;
            // Both pictures are searched, because a neighbour may have had the colour from the
            // start or have received it through another change.
            for (const auto* cells : {&p.picture, &r.picture})
                for (auto [dx, dy] : {std::pair{1, 0}, {-1, 0}, {0, 1}, {0, -1}})
                    neighbour = neighbour || at(*cells, c.x + dx, c.y + dy) == c.colour;
            EXPECT_TRUE(neighbour)
                << round << ": (" << c.x << ", " << c.y << ") → " << int(c.colour);
        }
    }
    EXPECT_GT(changes, 5);
}

TEST(PublishableSearch, TheImageCostsSteerTheChoice) {
    std::mt19937 random(3604);
    int compared = 0;
    for (int round = 0; round < 10 && compared < 4; ++round) {
        const int side = 14;
        const Puzzle p = puzzleOfPicture(side, side, blobs(side, side, 1, random));
        const PublishableResult free = makePublishable(p);
        // Without changes there is nothing to make dear, so such a round doesn't count as a
        // comparison.
        if (!free.publishable || free.changes.empty())
            continue;
        // The cells it chose made dear, every other cheap: it chooses others.
        ImageCosts costs(side, side);
        for (std::size_t i = 0; i < p.cellCount(); ++i)
            for (std::uint8_t v = 0; v < 2; ++v)
                costs.set(i, v, 0.0f);
        // This must follow the loop that sets all costs to zero, or the dear cells would be wiped
        // out again.
        for (const CellChange& c : free.changes)
            costs.set(static_cast<std::size_t>(c.x + side * c.y), c.colour, 1.0f);
        PublishableOptions options;
        // The options keep only the address, so the costs have to outlive the call below.
        options.imageCosts = &costs;
        const PublishableResult steered = makePublishable(p, options);
        ASSERT_TRUE(steered.publishable);
        // Each change of the free result costs 1, so its sum is the number of its changes. With
        // three of them the sum is 3, and a steered result that reuses two costs 2 and passes.
        const auto cost = [&](const PublishableResult& r) {
            float sum = 0;
            for (const CellChange& c : r.changes)
                sum += costs.at(static_cast<std::size_t>(c.x + side * c.y), c.colour);
            return sum;
        };
        EXPECT_LT(cost(steered), cost(free)) << round;
        ++compared;
    }
    EXPECT_GE(compared, 2);
}

TEST(PublishableSearch, SaysWhyItCannotStart) {
    const Puzzle blank = puzzleOfPicture(5, 5, std::vector<std::uint8_t>(25, 0));
    const PublishableResult one = makePublishable(blank);
    EXPECT_FALSE(one.publishable);
    EXPECT_EQ(one.message, "Картинка в один цвет: из неё не сделать кроссворд.");
    EXPECT_TRUE(one.changes.empty());
    // A field filled with one colour gets the same answer as an empty one: what counts is that
    // there is a single colour.
    const Puzzle full = puzzleOfPicture(5, 5, std::vector<std::uint8_t>(25, 3));
    EXPECT_EQ(makePublishable(full).message, one.message);

    // Clues whose line logic would not fit the solver's memory.
    Puzzle huge;
    // The last block gets 299 * 13 = 3887, still inside a line of 4096. The picture is of one
    // colour too, yet the message expected is the one about size.
    huge.width = huge.height = 4096;
    ClueLine line;
    line.length = 4096;
    for (int b = 0; b < 300; ++b)
        line.blocks.push_back(ClueBlock{1, b * 13, 1});
    huge.columns.assign(4096, line);
    huge.rows.assign(4096, line);
    huge.picture.assign(std::size_t{4096} * 4096, 0);
    const PublishableResult refused = makePublishable(huge);
    EXPECT_FALSE(refused.publishable);
    EXPECT_NE(refused.message.find("Поле слишком велико для решения"), std::string::npos)
        << refused.message;
    EXPECT_TRUE(refused.changes.empty());
}

TEST(PublishableSearch, AStopAtOnceChangesNothing) {
    std::mt19937 random(3605);
    const Puzzle p = puzzleOfPicture(40, 40, blobs(40, 40, 1, random));
    // If line logic already solved the picture, there would be no search for the stop to cut
    // short.
    ASSERT_GT(openAfterLogic(p), 0);
    // Set before the call, so the search meets the stop at its first look at it.
    std::atomic<bool> stop{true};
    AnalysisControl control;
    control.stop = &stop;
    const auto start = std::chrono::steady_clock::now();
    const PublishableResult r = makePublishable(p, {}, control);
    EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(), 0.5);
    EXPECT_TRUE(r.stopped);
    EXPECT_FALSE(r.publishable);
    EXPECT_TRUE(r.changes.empty());
    EXPECT_TRUE(r.message.empty());
}

TEST(PublishableSearch, AStopMidwayKeepsTheBestSoFar) {
    // Noise: far more to change than the stop leaves time for.
    std::mt19937 random(3606);
    std::vector<std::uint8_t> noise(40 * 40);
    for (std::uint8_t& v : noise)
        v = static_cast<std::uint8_t>(random() % 2);
    const Puzzle p = puzzleOfPicture(40, 40, noise);
    // Measured before the search, as the mark that its best result must not exceed.
    const long long open = openAfterLogic(p);
    ASSERT_GT(open, 0);
    int calls = 0;
    AnalysisControl control;
    control.progressInterval = 0;
    // Answers true from the 41st call on, which asks the search to stop. Counting calls rather
    // than seconds ties the stop to the work done, not to the machine's speed.
    control.progress = [&](const AnalysisProgress&) { return ++calls > 40; };
    const PublishableResult r = makePublishable(p, {}, control);
    ASSERT_FALSE(r.publishable);
    EXPECT_TRUE(r.stopped);
    EXPECT_GT(r.tried, 0);
    EXPECT_LE(r.openCells, open);
    EXPECT_EQ(applyChanges(p, r.changes).picture, r.picture);
    // The count reported must belong to the picture returned, not to some candidate that was being
    // tried when the stop came.
    EXPECT_EQ(openAfterLogic(applyChanges(p, r.changes)), r.openCells);
}

} // namespace vek2
