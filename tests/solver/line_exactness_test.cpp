// An ordered single-colour line with every length known, run as the solving
// driver runs it until nothing changes, knows exactly the cells that every
// placement of its blocks agreeing with what it was given has in common, and
// fails when no such placement exists, except where it knows every cell: it
// takes "1.1.1.1" for the clue 1 1 1 as it stands, and only the placement
// check tells. A trial is skipped when a settled trial, whose completely
// known lines have passed that check, already holds its assumption; that is
// right only while all this holds, which is checked here against every
// placement, enumerated.
#include "consistency_error.h"
#include "line_cases.h"
#include "sol_line.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

namespace vek2 {

namespace {

// What the line was given from outside so far: known cells, and per block
// the starts still allowed (refuted ones gone, an assumed one alone).
struct Given {
    std::vector<SolCell> cells;
    std::vector<std::vector<bool>> starts;
};

// Over every placement that agrees with the given: how many there are, the
// cells they all share (unknown where they differ) and the starts they use.
struct Placements {
    long count = 0;
    std::vector<SolCell> common;
    std::vector<std::vector<bool>> used;
};

void enumerate(const SolLine& line, const Given& given, unsigned b, int from,
               std::vector<int>& starts, Placements& out) {
    if (b == line.blockCount()) {
        std::vector<SolCell> cells(given.cells.size(), kEmpty);
        for (unsigned k = 0; k < line.blockCount(); ++k)
            for (int i = 0; i < line.blocks()[k].minLength; ++i)
                cells[static_cast<std::size_t>(starts[k] + i)] = line.blocks()[k].colour;
        for (std::size_t i = 0; i < cells.size(); ++i)
            if (!isUnknown(given.cells[i]) && given.cells[i] != cells[i])
                return;
        for (std::size_t i = 0; i < cells.size(); ++i)
            out.common[i] = out.count == 0 || out.common[i] == cells[i] ? cells[i] : kUnknown;
        for (unsigned k = 0; k < line.blockCount(); ++k)
            out.used[k][static_cast<std::size_t>(starts[k])] = true;
        ++out.count;
        return;
    }
    const int length = line.blocks()[b].minLength;
    for (int p = from; p + length <= line.length(); ++p)
        if (given.starts[b][static_cast<std::size_t>(p)]) {
            starts[b] = p;
            enumerate(line, given, b + 1, p + length + 1, starts, out);
        }
}

Placements placementsOf(const SolLine& line, const Given& given) {
    Placements out;
    out.common.assign(given.cells.size(), kUnknown);
    out.used.assign(line.blockCount(), std::vector<bool>(given.cells.size(), false));
    std::vector<int> starts(line.blockCount());
    enumerate(line, given, 0, 0, starts, out);
    return out;
}

// The driver's steps on one line: update and prune until neither changes
// anything, then the placement walk when that is stuck. False when the line
// ran into a contradiction (a failed check or a known cell written over).
bool runUntilStable(SolLine& line) {
    try {
        for (;;) {
            bool updated = false;
            do {
                updated = line.updateLine();
                line.clearChanged();
            } while (line.prunePositions());
            if (!updated && !line.checkVariants())
                return line.overwrites() == 0;
        }
    } catch (const ConsistencyError&) {
        return false;
    }
}

std::string startsText(const Given& given) {
    std::string text;
    for (const std::vector<bool>& starts : given.starts) {
        text += " [";
        for (std::size_t p = 0; p < starts.size(); ++p)
            if (starts[p])
                text += std::to_string(p) + ",";
        text += "]";
    }
    return text;
}

} // namespace

TEST(LineExactness, StableLineKnowsWhatEveryPlacementShares) {
    std::mt19937 random(1515);
    std::uniform_int_distribution<int> percent(0, 99);
    int contradictory = 0, refusedByCheck = 0, exact = 0;
    for (int i = 0; i < 60000 && !::testing::Test::HasFailure(); ++i) {
        // Kinds of line: the solving grid's, with the self-checks on and
        // the picture's cells given; a trial's with the picture's cells;
        // a trial's with any cells at all.
        const int kind = i % 3;
        const bool truthful = kind < 2;
        const int length = 1 + percent(random) % 18;
        const int density = 20 + percent(random) % 70;
        std::string picture;
        for (int c = 0; c < length; ++c)
            picture.push_back(percent(random) < density ? '1' : '0');
        const ClueLine clue = clueOf(picture);
        SolLine built(clue, pictureCells(picture), true, 0);
        SolLine copy(built); // a trial's copy knows no true starts
        SolLine& line = kind == 0 ? built : copy;
        line.setChecksByHand(kind == 0);

        Given given;
        given.cells.assign(static_cast<std::size_t>(length), kUnknown);
        for (const SolBlock& b : line.blocks()) {
            std::vector<bool> starts(static_cast<std::size_t>(length), false);
            b.positions.forEach([&](int p) { starts[static_cast<std::size_t>(p)] = true; });
            given.starts.push_back(starts);
        }
        const int known = percent(random) % 80;
        for (int round = 0; round < 3; ++round) {
            // News from the crossing lines.
            for (int c = 0; c < length; ++c) {
                const std::size_t at = static_cast<std::size_t>(c);
                if (!isUnknown(line.cells()[at]) || percent(random) >= known)
                    continue;
                const SolCell v = truthful ? static_cast<SolCell>(picture[at] - '0')
                                           : static_cast<SolCell>(percent(random) % 2);
                line.setSol(c, v, "test");
                given.cells[at] = v;
            }
            // A refuted start or a trial's assumption, on the first block
            // with more than one start (the one assumePosition takes).
            const auto ambiguous =
                std::find_if(line.blocksByHand().begin(), line.blocksByHand().end(),
                             [](const SolBlock& b) { return b.positions.size() > 1; });
            if (kind > 0 && ambiguous != line.blocks().end() && percent(random) < 40) {
                const std::size_t b = static_cast<std::size_t>(ambiguous - line.blocks().begin());
                const int p =
                    ambiguous->positions.nth(percent(random) % ambiguous->positions.size());
                const int truth = clue.blocks[b].start;
                if (percent(random) < 50) {
                    if (!truthful || p != truth) {
                        ambiguous->setCursor(p);
                        line.noteChange();
                        ambiguous->removePos();
                        given.starts[b][static_cast<std::size_t>(p)] = false;
                    }
                } else if (!truthful || ambiguous->positions.contains(truth)) {
                    const int assumed = truthful ? truth : p;
                    int nth = 0;
                    while (ambiguous->positions.nth(nth) != assumed)
                        ++nth;
                    line.assumePosition(nth);
                    given.starts[b].assign(static_cast<std::size_t>(length), false);
                    given.starts[b][static_cast<std::size_t>(assumed)] = true;
                }
            }
            line.clearChanged();

            const std::string where = picture + " given " + textOf(given.cells) +
                                      startsText(given) + " kind " + std::to_string(kind) +
                                      " round " + std::to_string(round);
            const Placements placements = placementsOf(line, given);
            const bool consistent = runUntilStable(line);
            const std::string reached = " -> " + textOf(line.cells());
            if (consistent && std::none_of(line.cells().begin(), line.cells().end(), isUnknown)) {
                ASSERT_EQ(line.isSolvable(), placements.count > 0) << where << reached;
                if (placements.count == 0) {
                    ++refusedByCheck;
                    break;
                }
            }
            ASSERT_EQ(consistent, placements.count > 0) << where << reached;
            if (!consistent) {
                ++contradictory;
                break;
            }
            ++exact;
            EXPECT_EQ(textOf(line.cells()), textOf(placements.common)) << where;
            for (unsigned b = 0; b < line.blockCount(); ++b)
                for (int p = 0; p < length; ++p)
                    if (placements.used[b][static_cast<std::size_t>(p)]) {
                        EXPECT_TRUE(line.blocks()[b].positions.contains(p))
                            << where << " lost start " << p << " of block " << b;
                    }
        }
    }
    // Every outcome is exercised in earnest.
    EXPECT_GT(contradictory, 5000);
    EXPECT_GT(refusedByCheck, 20);
    EXPECT_GT(exact, 100000);
}

} // namespace vek2
