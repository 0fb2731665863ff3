// The uniqueness check against the brute-force enumeration on many tiny
// random pictures: verdict, other solution and ambiguity map must match
// exactly, with line logic first and with the search alone; the staged
// answers (the verdict first, the map as it grows, the map stopped early)
// never contradict it.
#include "brute_force.h"
#include "crossword.h"
#include "uniqueness_check.h"

#include <gtest/gtest.h>

#include <atomic>
#include <random>

namespace vek2 {

namespace {

using vek2::Puzzle;
using vek2::Verdict;

Crossword randomPicture(std::mt19937& random) {
    std::uniform_int_distribution<int> side(1, 5), percent(0, 99);
    const int w = side(random), h = side(random);
    const int colours = 1 + percent(random) % 3;
    const int density = 25 + percent(random) % 50;
    Crossword cw;
    cw.newField(w, h);
    std::vector<std::uint8_t> drawn(cw.cellCount());
    for (std::uint8_t& cell : drawn)
        cell = percent(random) < density ? static_cast<std::uint8_t>(1 + percent(random) % colours)
                                         : 0;
    cw.setPicture(cw.sizex(), cw.sizey(), std::move(drawn));
    cw.updateLines();
    return cw;
}

// Some lines unordered, some numbers hidden.
void decorate(Crossword& cw, std::mt19937& random) {
    std::uniform_int_distribution<int> percent(0, 99);
    for (const bool isRow : {false, true})
        for (std::size_t i = 0; i < (isRow ? cw.rows() : cw.columns()).size(); ++i) {
            const ClueLine& line = (isRow ? cw.rows() : cw.columns())[i];
            LineMarks marks{percent(random) < 20, {}};
            for (std::size_t b = 0; b < line.blocks.size(); ++b)
                if (percent(random) < 15)
                    marks.asterisk.push_back(static_cast<int>(b));
            cw.setLineMarks(isRow, i, marks);
        }
}

// What the check must answer, from all solutions.
struct Expected {
    Verdict verdict;
    Cells ambiguous;
    long long count = 0;
};

Expected expectedFrom(const Puzzle& puzzle, const Solutions& all) {
    Expected e{Verdict::none, Cells(puzzle.cellCount(), 0)};
    for (const Cells& s : all.pictures)
        for (std::size_t i = 0; i < s.size(); ++i)
            if (s[i] != puzzle.picture[i] && !e.ambiguous[i]) {
                e.ambiguous[i] = 1;
                ++e.count;
            }
    if (all.pictures.empty())
        e.verdict = Verdict::none;
    else
        e.verdict = e.count == 0 ? Verdict::unique : Verdict::multiple;
    return e;
}

std::string describe(const Puzzle& p) {
    std::string text = std::to_string(p.width) + "x" + std::to_string(p.height) + " ";
    for (std::size_t i = 0; i < p.picture.size(); ++i)
        text += static_cast<char>('0' + p.picture[i]) +
                std::string((i + 1) % static_cast<std::size_t>(p.width) == 0 ? "/" : "");
    for (const auto* lines : {&p.columns, &p.rows})
        for (const ClueLine& line : *lines) {
            text += line.mixed ? " m[" : " [";
            for (int a : line.asterisk)
                text += std::to_string(a) + ",";
            text += "]";
        }
    return text;
}

void expectMatches(const Puzzle& puzzle, const Solutions& all, const vek2::UniquenessResult& r,
                   const std::string& what) {
    const Expected e = expectedFrom(puzzle, all);
    ASSERT_EQ(r.verdict, e.verdict) << what;
    if (e.verdict == Verdict::none) {
        EXPECT_FALSE(r.message.empty()) << what;
        return;
    }
    EXPECT_TRUE(r.mapComplete) << what;
    EXPECT_EQ(r.ambiguous, e.ambiguous) << what;
    EXPECT_EQ(r.ambiguousCount, e.count) << what;
    if (e.verdict == Verdict::multiple) {
        EXPECT_NE(r.otherSolution, puzzle.picture) << what;
        EXPECT_NE(std::find(all.pictures.begin(), all.pictures.end(), r.otherSolution),
                  all.pictures.end())
            << what;
    } else {
        EXPECT_TRUE(r.otherSolution.empty()) << what;
    }
}

} // namespace

TEST(UniquenessProperty, AgreesWithBruteForceOnTinyRandomPictures) {
    std::mt19937 random(20240611);
    int unique = 0, multiple = 0, byLogic = 0;
    for (int i = 0; i < 3000; ++i) {
        Crossword cw = randomPicture(random);
        decorate(cw, random);
        const Puzzle puzzle = vek2::puzzleOf(cw);
        const Solutions all = allSolutions(puzzle);
        if (all.gaveUp)
            continue;
        const std::string what = "case " + std::to_string(i) + ": " + describe(puzzle);
        // Line logic first or the search alone; windows larger than the
        // field (the default), of 2 x 2 cells (most fields hold several),
        // or none.
        const std::pair<bool, int> ways[] = {{true, 10}, {false, 10}, {true, 2}, {false, 0}};
        for (const auto& [logic, window] : ways) {
            vek2::UniquenessOptions options;
            options.lineLogicFirst = logic;
            options.windowSide = window;
            const vek2::UniquenessResult r = vek2::checkUniqueness(puzzle, options);
            expectMatches(puzzle, all, r,
                          what + (logic ? " (logic first" : " (search alone") + ", windows " +
                              std::to_string(window) + ")");
            if (logic && window == 10) {
                unique += r.verdict == Verdict::unique;
                multiple += r.verdict == Verdict::multiple;
                byLogic += r.solvedByLogic;
            }
        }
    }
    // The sample reaches every branch.
    EXPECT_GT(unique, 1000);
    EXPECT_GT(multiple, 300);
    EXPECT_GT(byLogic, 1000);
    EXPECT_GT(unique - byLogic, 200);
}

// The verdict as soon as it is known, the map in growing parts, and a map
// stopped early: each agrees with all solutions.
TEST(UniquenessProperty, StagedAnswersAgreeWithBruteForce) {
    std::mt19937 random(5150);
    int stoppedEarly = 0, grewLater = 0;
    for (int i = 0; i < 1500; ++i) {
        Crossword cw = randomPicture(random);
        decorate(cw, random);
        const Puzzle puzzle = vek2::puzzleOf(cw);
        const Solutions all = allSolutions(puzzle);
        if (all.gaveUp)
            continue;
        const Expected e = expectedFrom(puzzle, all);
        const std::string what = "case " + std::to_string(i) + ": " + describe(puzzle);
        for (bool stopMap : {false, true}) {
            std::atomic<bool> stop{false};
            vek2::AnalysisControl control;
            control.progressInterval = 0;
            vek2::UniquenessStages stages;
            stages.stopMap = &stop;
            int verdicts = 0;
            Cells seen(puzzle.cellCount(), 0);
            stages.verdict = [&](const vek2::UniquenessResult& r) {
                ++verdicts;
                ASSERT_EQ(r.verdict, e.verdict) << what;
                if (r.verdict != Verdict::multiple)
                    return;
                EXPECT_NE(std::find(all.pictures.begin(), all.pictures.end(), r.otherSolution),
                          all.pictures.end())
                    << what;
                for (std::size_t c = 0; c < seen.size(); ++c) {
                    EXPECT_LE(r.ambiguous[c], e.ambiguous[c]) << what;
                    seen[c] = r.ambiguous[c];
                }
                stop = stopMap;
            };
            long long lastDecided = -1;
            stages.map = [&](const vek2::MapGrowth& growth) {
                EXPECT_EQ(verdicts, 1) << what;
                EXPECT_GE(growth.decided, lastDecided) << what;
                EXPECT_LE(growth.decided, growth.total) << what;
                lastDecided = growth.decided;
                for (std::size_t c : growth.cells) {
                    EXPECT_TRUE(e.ambiguous[c]) << what << " cell " << c;
                    EXPECT_FALSE(seen[c]) << what << " reported twice: " << c;
                    seen[c] = 1;
                    grewLater += stopMap ? 0 : 1;
                }
            };
            const vek2::UniquenessResult r =
                vek2::checkUniqueness(puzzle, vek2::UniquenessOptions{}, control, stages);
            EXPECT_EQ(verdicts, 1) << what;
            ASSERT_EQ(r.verdict, e.verdict) << what;
            // What was reported is what the result holds.
            if (r.verdict != Verdict::none) {
                EXPECT_EQ(r.ambiguous, seen) << what;
            }
            if (!stopMap || r.mapComplete) {
                expectMatches(puzzle, all, r, what);
                continue;
            }
            // Stopped in the map: the verdict and another solution stand, the
            // map is a part of the whole one.
            ++stoppedEarly;
            EXPECT_EQ(r.verdict, Verdict::multiple) << what;
            EXPECT_TRUE(r.stopped) << what;
            EXPECT_NE(std::find(all.pictures.begin(), all.pictures.end(), r.otherSolution),
                      all.pictures.end())
                << what;
            long long count = 0;
            for (std::size_t c = 0; c < r.ambiguous.size(); ++c) {
                EXPECT_LE(r.ambiguous[c], e.ambiguous[c]) << what;
                count += r.ambiguous[c];
            }
            EXPECT_EQ(r.ambiguousCount, count) << what;
            EXPECT_GE(r.undecidedCells, e.count - count) << what;
        }
    }
    // The sample reaches both: maps stopped before their end, and maps that
    // grew after the verdict.
    EXPECT_GT(stoppedEarly, 50);
    EXPECT_GT(grewLater, 50);
}

// Clues that were not derived from the picture: the columns of another
// picture (often no picture fits them at all), or all lines of another one
// (which fits them, the author's picture does not).
TEST(UniquenessProperty, CluesFromTwoPicturesAgreeWithBruteForce) {
    std::mt19937 random(7031);
    int none = 0, some = 0;
    for (int i = 0; i < 600; ++i) {
        Crossword a = randomPicture(random);
        Crossword b;
        std::uniform_int_distribution<int> percent(0, 99);
        std::vector<std::uint8_t> drawn(a.cellCount());
        for (std::size_t c = 0; c < drawn.size(); ++c)
            drawn[c] = percent(random) < 20 ? static_cast<std::uint8_t>(percent(random) % 3)
                                            : a.cells()[c];
        b.setPicture(a.sizex(), a.sizey(), std::move(drawn));
        b.updateLines();
        decorate(a, random);
        decorate(b, random);
        Puzzle puzzle = vek2::puzzleOf(a);
        puzzle.columns = b.columns();
        if (i % 2)
            puzzle.rows = b.rows();
        const Solutions all = allSolutions(puzzle);
        if (all.gaveUp)
            continue;
        const vek2::UniquenessResult r = vek2::checkUniqueness(puzzle);
        expectMatches(puzzle, all, r, "case " + std::to_string(i) + ": " + describe(puzzle));
        none += r.verdict == Verdict::none;
        some += r.verdict != Verdict::none && !r.pictureFits;
    }
    EXPECT_GT(none, 30);
    EXPECT_GT(some, 30);
}

} // namespace vek2
