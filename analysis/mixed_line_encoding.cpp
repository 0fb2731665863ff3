// A mixed line as the assignment of its blocks to the runs of the line:
// each block has a ladder over its possible starts, the start of a block is
// the start of a run of its colour and length, and the start of every run of
// a colour belongs to one block of that colour. So the runs are the blocks in
// any order.
#include "line_encoding.h"

#include <algorithm>

namespace vek2 {

namespace {

// A ladder of "at or before p" over the places [first, last]: false before
// first, true from last on, a variable in between.
class Ladder {
public:
    Ladder() = default;
    Ladder(ClauseSink& sink, int first, int last) : first_(first), last_(last) {
        base_ = sink.vars() + 1;
        for (int p = first; p < last; ++p)
            sink.newVar();
        for (int p = first; p + 1 < last; ++p)
            sink.add({-at(p), at(p + 1)});
    }
    int at(int p) const {
        if (p < first_)
            return kFalseLit;
        if (p >= last_)
            return kTrueLit;
        return base_ + (p - first_);
    }
    // Exactly at p: at(p) and not at(p - 1).
    int first() const { return first_; }
    int last() const { return last_; }

private:
    int first_ = 0, last_ = 0, base_ = 0;
};

// "Exactly at p" of a ladder as one literal: folded when a side is constant,
// else a new variable tied to both sides.
int exactlyAt(ClauseSink& sink, const Ladder& ladder, int p) {
    const int upTo = ladder.at(p), before = ladder.at(p - 1);
    if (upTo == kFalseLit || before == kTrueLit)
        return kFalseLit;
    if (before == kFalseLit)
        return upTo;
    if (upTo == kTrueLit)
        return -before;
    const int x = sink.newVar();
    sink.add({-x, upTo});
    sink.add({-x, -before});
    sink.add({x, -upTo, before});
    return x;
}

} // namespace

bool encodeMixedLine(ClauseSink& sink, const LineCells& cells,
                     const std::vector<LineBlock>& blocks) {
    const int k = static_cast<int>(blocks.size());
    const int length = cells.length;
    // Known cells are constants among the cells' literals.
    const auto knownIs = [&](int t, std::uint8_t c) { return cells.literal(t, c) == kTrueLit; };
    const auto mayBe = [&](int t, std::uint8_t c) { return cells.literal(t, c) != kFalseLit; };
    const auto identical = [&](int a, int b) {
        const LineBlock &p = blocks[static_cast<std::size_t>(a)],
                        &q = blocks[static_cast<std::size_t>(b)];
        return p.colour == q.colour && p.minLength == q.minLength && p.maxLength == q.maxLength;
    };

    std::vector<Ladder> starts(static_cast<std::size_t>(k));
    // place[b][s]: block b is the run of its colour starting at s.
    std::vector<std::vector<int>> place(static_cast<std::size_t>(k));
    for (int b = 0; b < k; ++b) {
        if (sink.halted())
            return true;
        const LineBlock& block = blocks[static_cast<std::size_t>(b)];
        const bool fixed = block.minLength == block.maxLength;
        std::vector<std::uint8_t> ok(static_cast<std::size_t>(length), 0);
        int first = length, last = -1;
        for (int s = 0; s + block.minLength <= length; ++s) {
            bool fits = !knownIs(s - 1, block.colour) &&
                        !(fixed && knownIs(s + block.minLength, block.colour));
            for (int t = s; fits && t < s + block.minLength; ++t)
                fits = mayBe(t, block.colour);
            if (fits) {
                ok[static_cast<std::size_t>(s)] = 1;
                first = std::min(first, s);
                last = s;
            }
        }
        if (last < 0) {
            sink.add({});
            return false;
        }
        Ladder& ladder = starts[static_cast<std::size_t>(b)];
        ladder = Ladder(sink, first, last);
        std::vector<int>& at = place[static_cast<std::size_t>(b)];
        at.assign(static_cast<std::size_t>(length), kFalseLit);
        for (int s = first; s <= last; ++s) {
            if (!ok[static_cast<std::size_t>(s)]) {
                sink.add({-ladder.at(s), ladder.at(s - 1)});
                continue;
            }
            const int p = exactlyAt(sink, ladder, s);
            at[static_cast<std::size_t>(s)] = p;
            for (int t = s; t < s + block.minLength; ++t)
                sink.add({-p, cells.literal(t, block.colour)});
            sink.add({-p, -cells.literal(s - 1, block.colour)});
            if (fixed) {
                sink.add({-p, -cells.literal(s + block.minLength, block.colour)});
            } else if (s + block.maxLength < length) {
                // The run ends within the greatest length.
                std::vector<int> clause{-p};
                for (int t = s + 1; t <= s + block.maxLength; ++t)
                    clause.push_back(-cells.literal(t, block.colour));
                sink.add(clause);
            }
        }
    }
    // Equal blocks are taken left to right; two different blocks of one
    // colour never claim the same run (for fixed lengths the cells already
    // forbid it).
    for (int b = 0; b < k; ++b)
        for (int a = b - 1; a >= 0; --a) {
            if (blocks[static_cast<std::size_t>(a)].colour !=
                blocks[static_cast<std::size_t>(b)].colour)
                continue;
            if (identical(a, b)) {
                const Ladder& later = starts[static_cast<std::size_t>(b)];
                for (int s = later.first(); s <= later.last(); ++s)
                    sink.add({-later.at(s), starts[static_cast<std::size_t>(a)].at(s - 1)});
                break; // the earlier equal blocks follow by the chain
            }
        }
    for (int a = 0; a < k; ++a)
        for (int b = a + 1; b < k; ++b) {
            const LineBlock &p = blocks[static_cast<std::size_t>(a)],
                            &q = blocks[static_cast<std::size_t>(b)];
            if (p.colour != q.colour || identical(a, b) ||
                (p.minLength == p.maxLength && q.minLength == q.maxLength))
                continue;
            for (int s = 0; s < length; ++s)
                sink.add({-place[static_cast<std::size_t>(a)][static_cast<std::size_t>(s)],
                          -place[static_cast<std::size_t>(b)][static_cast<std::size_t>(s)]});
        }
    // Every run of a colour starts where a block of that colour does.
    std::vector<std::uint8_t> colours;
    for (const LineBlock& b : blocks)
        if (std::find(colours.begin(), colours.end(), b.colour) == colours.end())
            colours.push_back(b.colour);
    std::vector<int> clause;
    for (std::uint8_t c : colours)
        for (int t = 0; t < length; ++t) {
            clause.assign({-cells.literal(t, c), cells.literal(t - 1, c)});
            for (int b = 0; b < k; ++b)
                if (blocks[static_cast<std::size_t>(b)].colour == c)
                    clause.push_back(
                        place[static_cast<std::size_t>(b)][static_cast<std::size_t>(t)]);
            sink.add(clause);
        }
    return true;
}

} // namespace vek2
