// An ordered line of blocks of fixed lengths by the starts of its blocks: a
// ladder "block j starts at or before p" over the places where block j can
// start, the order of the blocks between neighbouring ladders, and for each
// cell that it holds a block's colour exactly when the last block started
// at or before it still covers it. Its size grows with the blocks times
// their room to move, not with the states of an automaton over every cell,
// so that the largest fields fit the check's memory.
#include "feasible_starts.h"
#include "line_encoding.h"

#include <algorithm>

namespace vek2 {

namespace {

// "Block starts at or before p" over the block's feasible starts: false
// before the first, true from the last on, and at an infeasible place the
// literal of the feasible place before it.
class StartLadder {
public:
    StartLadder(ClauseSink& sink, const std::vector<int>& starts) : starts_(starts) {
        literals_.reserve(starts.size());
        for (std::size_t n = 0; n + 1 < starts.size(); ++n)
            literals_.push_back(sink.newVar());
        literals_.push_back(kTrueLit);
        for (std::size_t n = 0; n + 2 < starts.size(); ++n)
            sink.add({-literals_[n], literals_[n + 1]});
    }
    int atOrBefore(int p) const {
        // The last feasible start at or before p.
        const auto after = std::upper_bound(starts_.begin(), starts_.end(), p);
        if (after == starts_.begin())
            return kFalseLit;
        return literals_[static_cast<std::size_t>(after - starts_.begin()) - 1];
    }
    int first() const { return starts_.front(); }
    int last() const { return starts_.back(); }
    const std::vector<int>& starts() const { return starts_; }

private:
    const std::vector<int>& starts_;
    std::vector<int> literals_;
};

} // namespace

bool fixedLengths(const std::vector<LineBlock>& blocks) {
    return std::all_of(blocks.begin(), blocks.end(),
                       [](const LineBlock& b) { return b.minLength == b.maxLength; });
}

namespace {

// The value of a settled cell of the line, or -1.
int settledValue(const LineCells& cells, int t, const std::vector<std::uint8_t>& alphabet) {
    for (std::uint8_t v : alphabet)
        if (cells.literal(t, v) == kTrueLit)
            return v;
    return -1;
}

// The runs of settled cells [from, to) in order: colour and length.
std::vector<LineBlock> runsOf(const LineCells& cells, int from, int to,
                              const std::vector<std::uint8_t>& alphabet) {
    std::vector<LineBlock> runs;
    int previous = 0;
    for (int t = from; t < to; ++t) {
        const int v = settledValue(cells, t, alphabet);
        if (v > 0 && v == previous)
            ++runs.back().minLength;
        else if (v > 0)
            runs.push_back(LineBlock{static_cast<std::uint8_t>(v), 1, 1});
        previous = v;
    }
    for (LineBlock& run : runs)
        run.maxLength = run.minLength;
    return runs;
}

bool sameBlocks(const LineBlock* a, const LineBlock* b, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i)
        if (a[i].colour != b[i].colour || a[i].minLength != b[i].minLength)
            return false;
    return true;
}

// The cells [from, to) of the line as a line of their own: the cells
// beyond them are empty.
LineCells part(const LineCells& cells, int from, int to) {
    LineCells p = cells;
    p.length = to - from;
    const int regionFrom = std::max(cells.from, from), regionTo = std::min(cells.to, to);
    p.first = cells.first + cells.step * static_cast<std::size_t>(regionFrom - cells.from);
    p.from = regionFrom - from;
    p.to = std::max(regionTo - from, p.from);
    if (cells.outside)
        p.outside = cells.outside + cells.outsideStep * static_cast<std::size_t>(from);
    return p;
}

bool encodeStarts(ClauseSink& sink, const LineCells& cells, const std::vector<LineBlock>& blocks);

} // namespace

bool encodeOrderedLineByStarts(ClauseSink& sink, const LineCells& cells,
                               const std::vector<LineBlock>& blocks) {
    // Settled cells at the ends of the line (known ones, or beyond a window)
    // hold the first and last blocks whole up to an empty cell: those
    // blocks are checked against them, and only the cells between are
    // encoded, with the blocks left.
    std::vector<std::uint8_t> alphabet{0};
    for (const LineBlock& b : blocks)
        if (std::find(alphabet.begin(), alphabet.end(), b.colour) == alphabet.end())
            alphabet.push_back(b.colour);
    const int length = cells.length;
    int open = 0;
    while (open < length && settledValue(cells, open, alphabet) >= 0)
        ++open;
    if (open == length) {
        // Every cell settled: the line fits or it does not.
        const std::vector<LineBlock> runs = runsOf(cells, 0, length, alphabet);
        if (runs.size() != blocks.size() || !sameBlocks(runs.data(), blocks.data(), runs.size()))
            sink.add({});
        return !sink.contradiction();
    }
    int lastOpen = length - 1;
    while (settledValue(cells, lastOpen, alphabet) >= 0)
        --lastOpen;
    int from = open, to = lastOpen + 1;
    while (from > 0 && settledValue(cells, from - 1, alphabet) != 0)
        --from;
    while (to < length && settledValue(cells, to, alphabet) != 0)
        ++to;
    if (from == 0 && to == length)
        return encodeStarts(sink, cells, blocks);
    const std::vector<LineBlock> before = runsOf(cells, 0, from, alphabet);
    const std::vector<LineBlock> after = runsOf(cells, to, length, alphabet);
    if (before.size() + after.size() > blocks.size() ||
        !sameBlocks(before.data(), blocks.data(), before.size()) ||
        !sameBlocks(after.data(), blocks.data() + (blocks.size() - after.size()), after.size())) {
        sink.add({});
        return false;
    }
    const std::vector<LineBlock> middle(blocks.begin() + static_cast<std::ptrdiff_t>(before.size()),
                                        blocks.end() - static_cast<std::ptrdiff_t>(after.size()));
    return encodeStarts(sink, part(cells, from, to), middle);
}

namespace {

bool encodeStarts(ClauseSink& sink, const LineCells& cells, const std::vector<LineBlock>& blocks) {
    const int k = static_cast<int>(blocks.size());
    const int length = cells.length;
    if (k == 0) {
        for (int t = 0; t < length; ++t)
            sink.add({cells.literal(t, 0)});
        return !sink.contradiction();
    }
    FeasibleStarts feasible(cells, blocks);
    // Each start holds at least four literals: a line beyond the sink's
    // room is not built at all.
    if (feasible.possible() && !sink.room(4 * feasible.places()))
        return true;
    if (feasible.possible())
        feasible.narrow();
    if (!feasible.possible()) {
        sink.add({});
        return false;
    }
    std::vector<StartLadder> ladders;
    ladders.reserve(static_cast<std::size_t>(k));
    for (int j = 0; j < k; ++j)
        ladders.emplace_back(sink, feasible.of(j));
    const auto len = [&](int j) { return blocks[static_cast<std::size_t>(j)].minLength; };
    const auto colour = [&](int j) { return blocks[static_cast<std::size_t>(j)].colour; };
    const auto startedBy = [&](int j, int p) {
        return j >= k ? kFalseLit : ladders[static_cast<std::size_t>(j)].atOrBefore(p);
    };
    // The order: block j + 1 starts after block j and its gap.
    for (int j = 0; j + 1 < k; ++j) {
        const int after = len(j) + (colour(j) == colour(j + 1) ? 1 : 0);
        for (int p : ladders[static_cast<std::size_t>(j) + 1].starts())
            sink.add({-startedBy(j + 1, p), startedBy(j, p - after)});
        if (sink.halted())
            return true;
    }
    // A block holds its colour in the cells it covers.
    for (int j = 0; j < k; ++j) {
        const StartLadder& ladder = ladders[static_cast<std::size_t>(j)];
        for (int x = ladder.first(); x < ladder.last() + len(j); ++x)
            sink.add({-startedBy(j, x), startedBy(j, x - len(j)), cells.literal(x, colour(j))});
    }
    // Between the end of one block and the start of the next (and before
    // the first, after the last) the cells are empty.
    for (int x = 0; x < ladders.front().last(); ++x)
        sink.add({startedBy(0, x), cells.literal(x, 0)});
    for (int j = 0; j < k; ++j) {
        if (sink.halted())
            return true;
        const int until = j + 1 < k ? ladders[static_cast<std::size_t>(j) + 1].last() : length;
        for (int x = ladders[static_cast<std::size_t>(j)].first() + len(j); x < until; ++x)
            sink.add({-startedBy(j, x - len(j)), startedBy(j + 1, x), cells.literal(x, 0)});
    }
    return !sink.contradiction();
}

} // namespace

} // namespace vek2
