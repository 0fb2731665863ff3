// An ordered line of blocks of fixed lengths by the starts of its blocks: a
// ladder "block j starts at or before p" over the places where block j can
// start, the order of the blocks between neighbouring ladders, and for each
// cell that it holds a block's colour exactly when the last block started
// at or before it still covers it. Its size grows with the blocks times
// their room to move, not with the states of an automaton over every cell,
// so that the largest fields fit the check's memory.
#include "line_encoding.h"

#include <algorithm>

namespace vek2 {

namespace {

// The starts each block can take with the constants of the line: block j
// at p covers cells that may hold its colour, its neighbours do not hold
// it, and the blocks before and after fit with empty cells between them.
class FeasibleStarts {
public:
    FeasibleStarts(const LineCells& cells, const std::vector<LineBlock>& blocks)
        : cells_(cells), blocks_(blocks), length_(cells.length),
          k_(static_cast<int>(blocks.size())) {
        const std::size_t n = static_cast<std::size_t>(length_);
        // emptyRun_[t]: how many cells from t on may be empty.
        emptyRun_.assign(n + 1, 0);
        for (int t = length_ - 1; t >= 0; --t)
            emptyRun_[static_cast<std::size_t>(t)] =
                mayBe(t, 0) ? emptyRun_[static_cast<std::size_t>(t) + 1] + 1 : 0;
        // notColour_[c][t]: cells before t that cannot hold colour c.
        for (const LineBlock& b : blocks) {
            std::vector<int>& counts = notColour_[b.colour];
            if (!counts.empty())
                continue;
            counts.assign(n + 1, 0);
            for (int t = 0; t < length_; ++t)
                counts[static_cast<std::size_t>(t) + 1] =
                    counts[static_cast<std::size_t>(t)] + (mayBe(t, b.colour) ? 0 : 1);
        }
        const auto table = [&] {
            return std::vector<std::vector<std::uint8_t>>(static_cast<std::size_t>(k_),
                                                          std::vector<std::uint8_t>(n, 0));
        };
        std::vector<std::vector<std::uint8_t>> before = table(), after = table();
        // before[j][p]: blocks 0 .. j fit with block j at p. The nearest end
        // of block j - 1 is the best: the fewest cells between must be empty.
        for (int j = 0; j < k_; ++j) {
            int lastEnd = -1;
            for (int p = 0; p < length_; ++p) {
                bool reach = j == 0 && mayBeEmpty(0, p);
                if (j > 0) {
                    const int end = p - gapAfter(j - 1);
                    const int start = end - length(j - 1);
                    if (start >= 0 && before[static_cast<std::size_t>(j) - 1]
                                            [static_cast<std::size_t>(start)])
                        lastEnd = end;
                    reach = lastEnd >= 0 && mayBeEmpty(lastEnd, p);
                }
                if (reach && fits(j, p))
                    before[static_cast<std::size_t>(j)][static_cast<std::size_t>(p)] = 1;
            }
        }
        // after[j][p]: blocks j .. k - 1 fit with block j at p.
        for (int j = k_ - 1; j >= 0; --j) {
            int nextStart = -1;
            for (int p = length_ - 1; p >= 0; --p) {
                const int end = p + length(j);
                bool reach = j + 1 == k_ && end <= length_ && mayBeEmpty(end, length_);
                if (j + 1 < k_) {
                    const int q = end + gapAfter(j);
                    if (q < length_ &&
                        after[static_cast<std::size_t>(j) + 1][static_cast<std::size_t>(q)])
                        nextStart = q;
                    reach = nextStart >= 0 && mayBeEmpty(end, nextStart);
                }
                if (reach && fits(j, p))
                    after[static_cast<std::size_t>(j)][static_cast<std::size_t>(p)] = 1;
            }
        }
        feasible_.resize(static_cast<std::size_t>(k_));
        for (std::size_t j = 0; j < static_cast<std::size_t>(k_); ++j)
            for (std::size_t p = 0; p < n; ++p)
                if (before[j][p] && after[j][p])
                    feasible_[j].push_back(static_cast<int>(p));
    }

    // Ascending; empty when the block fits nowhere.
    const std::vector<int>& of(int j) const { return feasible_[static_cast<std::size_t>(j)]; }

private:
    bool mayBe(int t, std::uint8_t v) const { return cells_.literal(t, v) != kFalseLit; }
    int length(int j) const { return blocks_[static_cast<std::size_t>(j)].minLength; }
    std::uint8_t colour(int j) const { return blocks_[static_cast<std::size_t>(j)].colour; }
    // The empty cells block j needs before block j + 1.
    int gapAfter(int j) const { return colour(j) == colour(j + 1) ? 1 : 0; }

    bool fits(int j, int p) const {
        const int end = p + length(j);
        if (p < 0 || end > length_)
            return false;
        const std::vector<int>& counts = notColour_[colour(j)];
        if (counts[static_cast<std::size_t>(end)] != counts[static_cast<std::size_t>(p)])
            return false;
        return cells_.literal(p - 1, colour(j)) != kTrueLit &&
               cells_.literal(end, colour(j)) != kTrueLit;
    }
    bool mayBeEmpty(int from, int to) const {
        return from >= to || emptyRun_[static_cast<std::size_t>(from)] >= to - from;
    }

    const LineCells& cells_;
    const std::vector<LineBlock>& blocks_;
    int length_, k_;
    std::vector<int> emptyRun_;
    std::vector<int> notColour_[256];
    std::vector<std::vector<int>> feasible_;
};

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

bool encodeOrderedLineByStarts(ClauseSink& sink, const LineCells& cells,
                               const std::vector<LineBlock>& blocks) {
    const int k = static_cast<int>(blocks.size());
    const int length = cells.length;
    if (k == 0) {
        for (int t = 0; t < length; ++t)
            sink.add({cells.literal(t, 0)});
        return !sink.contradiction();
    }
    const FeasibleStarts feasible(cells, blocks);
    for (int j = 0; j < k; ++j)
        if (feasible.of(j).empty()) {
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

} // namespace vek2
