// Each encoding of one clue line against the brute-force list of the line's
// fillings, on many tiny random lines with random known cells and with a
// part of the line outside the encoded region: the models of the clauses,
// read at the cells, are exactly the fillings that fit the clue and the
// known cells.
#include "brute_force.h"
#include "cell_values.h"
#include "line_blocks.h"
#include "line_encoding.h"
#include "sat_session.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>

namespace vek2 {

namespace {

using Encoder = bool (*)(ClauseSink&, const LineCells&, const std::vector<LineBlock>&);

struct LineCase {
    ClueLine clue;
    // Per cell: its value when known (outside the region too), else -1.
    std::vector<int> known;
    int from = 0, to = 0; // the encoded region; the rest holds `outside`
    Cells outside;
    std::vector<std::uint8_t> alphabet; // the background and the clue's colours
};

std::string describe(const LineCase& c) {
    std::string text = c.clue.mixed ? "mixed [" : "[";
    for (std::size_t b = 0; b < c.clue.blocks.size(); ++b)
        text += std::to_string(c.clue.blocks[b].length) + "c" +
                std::to_string(c.clue.blocks[b].colour) +
                (c.clue.isAsterisk(static_cast<int>(b)) ? "* " : " ");
    text += "] cells ";
    for (int t = 0; t < c.clue.length; ++t) {
        const bool in = t >= c.from && t < c.to;
        const int v =
            in ? c.known[static_cast<std::size_t>(t)] : c.outside[static_cast<std::size_t>(t)];
        text += in ? (v < 0 ? "." : std::to_string(v)) : "(" + std::to_string(v) + ")";
    }
    return text;
}

LineCase randomCase(std::mt19937& random, bool mixedAllowed, bool hiddenAllowed) {
    std::uniform_int_distribution<int> percent(0, 99);
    LineCase c;
    const int length = 1 + percent(random) % 9;
    const int colours = 1 + percent(random) % 3;
    const int density = 20 + percent(random) % 60;
    // The clue of a random filling, so that most lines have fillings.
    Cells drawn(static_cast<std::size_t>(length));
    for (std::uint8_t& v : drawn)
        v = percent(random) < density ? static_cast<std::uint8_t>(1 + percent(random) % colours)
                                      : 0;
    c.clue = clueLineOf(drawn.data(), 1, length);
    c.clue.mixed = mixedAllowed && percent(random) < 30;
    if (hiddenAllowed)
        for (std::size_t b = 0; b < c.clue.blocks.size(); ++b)
            if (percent(random) < 20)
                c.clue.asterisk.push_back(static_cast<int>(b));
    c.alphabet.push_back(0);
    for (const ClueBlock& b : c.clue.blocks)
        if (std::find(c.alphabet.begin(), c.alphabet.end(), b.colour) == c.alphabet.end())
            c.alphabet.push_back(b.colour);
    std::sort(c.alphabet.begin(), c.alphabet.end());
    // Known cells: mostly the drawn values, sometimes another one.
    c.known.assign(static_cast<std::size_t>(length), -1);
    const int knownShare = percent(random) % 70;
    for (int t = 0; t < length; ++t)
        if (percent(random) < knownShare)
            c.known[static_cast<std::size_t>(t)] =
                percent(random) < 85
                    ? drawn[static_cast<std::size_t>(t)]
                    : c.alphabet[static_cast<std::size_t>(percent(random)) % c.alphabet.size()];
    // A region of the line, as in a window; outside it the drawn values.
    c.from = 0;
    c.to = length;
    if (percent(random) < 40) {
        c.from = percent(random) % length;
        c.to = c.from + 1 + percent(random) % (length - c.from);
    }
    c.outside = drawn;
    return c;
}

// Every filling of the region's cells that fits the clue and the known cells.
std::set<Cells> bruteForce(const LineCase& c) {
    std::set<Cells> fillings;
    const int n = c.to - c.from;
    Cells line = c.outside;
    std::vector<std::size_t> digit(static_cast<std::size_t>(n), 0);
    for (;;) {
        bool allowed = true;
        for (int t = 0; t < n; ++t) {
            const std::uint8_t v = c.alphabet[digit[static_cast<std::size_t>(t)]];
            const int k = c.known[static_cast<std::size_t>(c.from + t)];
            allowed = allowed && (k < 0 || k == v);
            line[static_cast<std::size_t>(c.from + t)] = v;
        }
        if (allowed && fitsLine(c.clue, line))
            fillings.insert(Cells(line.begin() + c.from, line.begin() + c.to));
        int t = 0;
        while (t < n && ++digit[static_cast<std::size_t>(t)] == c.alphabet.size())
            digit[static_cast<std::size_t>(t++)] = 0;
        if (t == n)
            break;
    }
    return fillings;
}

// The fillings the encoding allows: every model, read at the cells, each
// then excluded.
std::set<Cells> encoded(const LineCase& c, Encoder encode) {
    std::unique_ptr<CaDiCaL::Solver> solver = newSatSolver();
    ClauseSink sink(solver.get());
    CellValues values;
    for (int t = c.from; t < c.to; ++t) {
        const int k = c.known[static_cast<std::size_t>(t)];
        if (k >= 0) {
            values.settle(static_cast<std::uint8_t>(k));
            continue;
        }
        values.beginCell();
        for (std::uint8_t v : c.alphabet)
            values.addValue(v);
        values.finishCell(sink);
    }
    const LineCells cells{values, 0, 1, c.clue.length, c.from, c.to, c.outside.data(), 1};
    encode(sink, cells, lineBlocks(c.clue));
    std::set<Cells> fillings;
    if (sink.contradiction())
        return fillings;
    const std::size_t n = static_cast<std::size_t>(c.to - c.from);
    while (solver->solve() == 10) {
        Cells filling(n);
        std::vector<int> block;
        for (std::size_t t = 0; t < n; ++t) {
            filling[t] = values.settled(t) ? values.settledValue(t) : 0;
            if (values.settled(t))
                continue;
            for (std::uint32_t k = values.firstOf(t); k < values.endOf(t); ++k)
                if (modelHolds(*solver, values.literalAt(k))) {
                    filling[t] = values.valueAt(k);
                    block.push_back(-values.literalAt(k));
                }
        }
        fillings.insert(filling);
        if (block.empty())
            break; // nothing open: the one filling
        for (int literal : block)
            solver->add(literal);
        solver->add(0);
    }
    return fillings;
}

void expectSameFillings(Encoder encode, bool mixed, bool hidden, bool fixedLengthsOnly,
                        unsigned seed, int count) {
    std::mt19937 random(seed);
    int tried = 0, withFillings = 0, without = 0, windowed = 0;
    for (int i = 0; i < count; ++i) {
        const LineCase c = randomCase(random, mixed, hidden);
        if (fixedLengthsOnly && !fixedLengths(lineBlocks(c.clue)))
            continue;
        ++tried;
        const std::set<Cells> expected = bruteForce(c);
        ASSERT_EQ(encoded(c, encode), expected) << "case " << i << ": " << describe(c);
        (expected.empty() ? without : withFillings) += 1;
        windowed += c.to - c.from < c.clue.length;
    }
    // The sample holds lines with fillings, lines without and windows.
    EXPECT_GT(withFillings, tried / 4);
    EXPECT_GT(without, tried / 40);
    EXPECT_GT(windowed, tried / 5);
}

} // namespace

TEST(LineEncoding, StartsOfFixedBlocksAgreeWithBruteForce) {
    expectSameFillings(encodeOrderedLineByStarts, false, false, true, 3301, 6000);
}

TEST(LineEncoding, AutomatonAgreesWithBruteForce) {
    expectSameFillings(encodeOrderedLine, false, true, false, 3302, 4000);
}

TEST(LineEncoding, MixedLinesAgreeWithBruteForce) {
    // Unordered lines only: the mixed encoder is given no other.
    std::mt19937 random(3303);
    for (int i = 0; i < 1500; ++i) {
        LineCase c = randomCase(random, true, true);
        c.clue.mixed = true;
        ASSERT_EQ(encoded(c, encodeMixedLine), bruteForce(c))
            << "case " << i << ": " << describe(c);
    }
}

} // namespace vek2
