/*
 * Finds pictures in two stages. The first counts through the colourings of each row and keeps
 * those that fitsLine accepts; the second counts through the ways to take one kept colouring per
 * row and keeps the pictures whose columns fit as well. Both counters work like an odometer: a
 * digit that reaches its base returns to 0 and carries to the next, and a carry past the last
 * digit ends the loop. Rows and columns go through the same fitsLine, so one rule judges both.
 */
#include "brute_force.h"

#include <algorithm>
#include <numeric>
#include <set>

namespace vek2 {

namespace {

struct Run {
    int length;
    std::uint8_t colour;
};

// Background separates runs but is not needed between colours: 1 1 2 0 2 gives lengths 2, 1, 1 in
// colours 1, 2, 2.
std::vector<Run> runsOf(const Cells& line) {
    std::vector<Run> runs;
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == 0)
            continue;
        // An equal cell on the left is coloured too, so it has already pushed a run and back()
        // exists.
        if (i > 0 && line[i - 1] == line[i])
            ++runs.back().length;
        else
            runs.push_back(Run{1, line[i]});
    }
    return runs;
}

bool runFits(const ClueLine& clue, std::size_t block, const Run& run) {
    const ClueBlock& b = clue.blocks[block];
    if (b.colour != run.colour)
        return false;
    if (clue.isAsterisk(static_cast<int>(block)))
        return run.length >= 1 && run.length <= clue.maxBlockLength(static_cast<int>(block));
    return run.length == b.length;
}

} // namespace

bool fitsLine(const ClueLine& clue, const Cells& line) {
    const std::vector<Run> runs = runsOf(line);
    // Each run must take exactly one block. An empty line against an empty clue passes: the loop
    // below runs once and finds nothing to refuse.
    if (runs.size() != clue.blocks.size())
        return false;
    // order[r] is the block tried for run r. It starts ascending, which is the first permutation,
    // so next_permutation reaches all the others before it returns false.
    std::vector<std::size_t> order(runs.size());
    std::iota(order.begin(), order.end(), 0);
    do {
        bool all = true;
        for (std::size_t r = 0; r < runs.size() && all; ++r)
            all = runFits(clue, order[r], runs[r]);
        if (all)
            return true;
    } while (clue.mixed && std::next_permutation(order.begin(), order.end()));
    return false;
}

Solutions allSolutions(const vek2::Puzzle& puzzle, long long limit) {
    const int w = puzzle.width, h = puzzle.height;
    Solutions result;
    // Rows that fit each row clue, over the background and the row's colours.
    std::vector<std::vector<Cells>> rowChoices(static_cast<std::size_t>(h));
    long long combinations = 1;
    for (int y = 0; y < h; ++y) {
        const ClueLine& clue = puzzle.rows[static_cast<std::size_t>(y)];
        // Background is always a choice. A row without blocks has only that one value, so the
        // counter below carries through at once and leaves a single blank row.
        std::set<std::uint8_t> colourSet{0};
        for (const ClueBlock& b : clue.blocks)
            colourSet.insert(b.colour);
        const std::vector<std::uint8_t> values(colourSet.begin(), colourSet.end());
        Cells row(static_cast<std::size_t>(w), 0);
        std::vector<std::size_t> digit(static_cast<std::size_t>(w), 0);
        for (;;) {
            for (int x = 0; x < w; ++x)
                row[static_cast<std::size_t>(x)] = values[digit[static_cast<std::size_t>(x)]];
            if (fitsLine(clue, row))
                rowChoices[static_cast<std::size_t>(y)].push_back(row);
            int x = 0;
            while (x < w && ++digit[static_cast<std::size_t>(x)] == values.size())
                digit[static_cast<std::size_t>(x++)] = 0;
            if (x == w)
                break;
        }
        combinations *= static_cast<long long>(rowChoices[static_cast<std::size_t>(y)].size());
        // Tested after each row, so a large field stops before the remaining rows are enumerated.
        if (combinations > limit) {
            result.gaveUp = true;
            return result;
        }
    }
    // A row with no choice would leave pick 0 pointing at nothing.
    if (combinations == 0)
        return result;
    std::vector<std::size_t> pick(static_cast<std::size_t>(h), 0);
    Cells picture(static_cast<std::size_t>(w * h));
    Cells column(static_cast<std::size_t>(h));
    for (;;) {
        for (int y = 0; y < h; ++y)
            std::copy(
                rowChoices[static_cast<std::size_t>(y)][pick[static_cast<std::size_t>(y)]].begin(),
                rowChoices[static_cast<std::size_t>(y)][pick[static_cast<std::size_t>(y)]].end(),
                picture.begin() + static_cast<std::ptrdiff_t>(w) * y);
        bool fits = true;
        for (int x = 0; x < w && fits; ++x) {
            for (int y = 0; y < h; ++y)
                column[static_cast<std::size_t>(y)] = picture[static_cast<std::size_t>(x + w * y)];
            fits = fitsLine(puzzle.columns[static_cast<std::size_t>(x)], column);
        }
        if (fits)
            result.pictures.push_back(picture);
        int y = 0;
        while (y < h && ++pick[static_cast<std::size_t>(y)] ==
                            rowChoices[static_cast<std::size_t>(y)].size())
            pick[static_cast<std::size_t>(y++)] = 0;
        if (y == h)
            break;
    }
    return result;
}

} // namespace vek2
