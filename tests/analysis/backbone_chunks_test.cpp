// The map's chunks against the brute-force enumeration on many tiny random
// pictures: the whole field in one solver, every cell open, the chunks asked
// with 1 to 64 conflicts a call at first and twice as many each pass, so
// that chunks end undecided and are halved, are refuted whole and grow, and
// give up the cells of the solutions found on the way. The cells the models
// took are exactly the ambiguous ones.
#include "backbone_chunks.h"
#include "brute_force.h"
#include "crossword.h"
#include "puzzle_encoding.h"
#include "sat_session.h"
#include "watch.h"

#include <gtest/gtest.h>

#include <random>

namespace vek2 {

namespace {

Crossword randomPicture(std::mt19937& random) {
    std::uniform_int_distribution<int> side(3, 8), percent(0, 99);
    const int w = side(random), h = side(random);
    const int colours = 1 + percent(random) % 2;
    const int density = 40 + percent(random) % 40;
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

} // namespace

TEST(BackboneChunks, AgreeWithBruteForceWhenCallsAreCutShort) {
    std::mt19937 random(90210);
    ChunkCounts reached;
    int maps = 0, ambiguousMaps = 0;
    for (int c = 0; c < 1000; ++c) {
        Crossword cw = randomPicture(random);
        const Puzzle puzzle = puzzleOf(cw);
        const Solutions all = allSolutions(puzzle, 1'000'000);
        if (all.gaveUp)
            continue;
        ++maps;
        Cells expected(puzzle.cellCount(), 0);
        for (const Cells& s : all.pictures)
            for (std::size_t i = 0; i < s.size(); ++i)
                expected[i] = expected[i] || s[i] != puzzle.picture[i];

        const std::vector<SolCell> known(puzzle.cellCount(), kUnknown);
        AnalysisControl control;
        Watch watch(control);
        auto session = std::make_shared<SatSession>();
        session->encode(puzzle, known, watch, {});
        ASSERT_EQ(session->encoding().outcome(), PuzzleEncoding::Outcome::ready);
        const PuzzleEncoding& encoding = session->encoding();
        const auto keeps = [&](std::size_t i) { return encoding.literal(i, puzzle.picture[i]); };
        OpenCells open(known);
        Cells ambiguous(puzzle.cellCount(), 0);
        for (std::size_t i : open.list())
            if (keeps(i) == kTrueLit || keeps(i) == kFalseLit) {
                ambiguous[i] = keeps(i) == kFalseLit;
                open.close(i);
            }
        open.compact();
        open.orderByTiles(static_cast<std::size_t>(puzzle.width), 2);
        const BackboneQuestions questions{keeps,
                                          [&] {
                                              for (std::size_t i : open.list())
                                                  if (open.isOpen(i) &&
                                                      encoding.modelValue(i) != puzzle.picture[i]) {
                                                      ambiguous[i] = 1;
                                                      open.close(i);
                                                  }
                                          },
                                          {}};
        ChunkCounts counts;
        for (long long conflicts = 1LL << (2 * (c % 4)); open.count() > 0; conflicts *= 2) {
            ASSERT_TRUE(decideInChunks(session, watch, open, questions, conflicts, counts));
            open.compact();
        }
        ASSERT_EQ(ambiguous, expected) << "case " << c;
        ambiguousMaps += std::count(expected.begin(), expected.end(), 1) > 0;
        reached.chunks += counts.chunks;
        reached.refuted += counts.refuted;
        reached.largestRefuted = std::max(reached.largestRefuted, counts.largestRefuted);
        reached.models += counts.models;
        reached.halved += counts.halved;
    }
    // The sample reaches every way a chunk can end, and grows chunks past
    // their first size.
    EXPECT_GT(maps, 800);
    EXPECT_GT(ambiguousMaps, 150);
    EXPECT_GT(reached.refuted, 25);
    EXPECT_GT(reached.largestRefuted, 8);
    EXPECT_GT(reached.models, 200);
    EXPECT_GT(reached.halved, 20);
}

} // namespace vek2
