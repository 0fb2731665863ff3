// An ordered line as an automaton read cell by cell, unrolled over the line
// (the "regular constraint" encoding): a literal per cell boundary and
// automaton state still possible there, a literal per transition between
// them, and clauses that give every state and every cell value a
// supporting transition. Unit propagation then does everything that a
// complete solver of the single line could do, which the search needs on
// crosswords that defeat line logic.
//
// The states inside a block of fixed length have one way in and one way on,
// so they take the literal of the block's first cell read that many cells
// earlier: a block then costs a literal per start, as a start encoding would.
#include "line_encoding.h"

#include <algorithm>

namespace vek2 {

namespace {

// Gaps g_0 .. g_k (empty cells before, between and after the blocks) and
// the cells of each block; state (j, t) has read t cells of block j.
class LineAutomaton {
public:
    explicit LineAutomaton(const std::vector<LineBlock>& blocks) : blocks_(blocks) {
        const int k = static_cast<int>(blocks.size());
        first_.resize(blocks.size());
        int next = k + 1; // the gaps come first
        for (int j = 0; j < k; ++j) {
            first_[static_cast<std::size_t>(j)] = next;
            next += blocks[static_cast<std::size_t>(j)].maxLength;
        }
        states_ = next;
        for (int j = 0; j < k; ++j)
            for (int t = 1; t <= blocks[static_cast<std::size_t>(j)].maxLength; ++t) {
                owner_.push_back(j);
                read_.push_back(t);
            }
    }

    int states() const { return states_; }
    int start() const { return 0; }
    bool isGap(int q) const { return q <= blockCount(); }
    // Block and cells read of a block state.
    int block(int q) const { return owner_[static_cast<std::size_t>(q - blockCount() - 1)]; }
    int read(int q) const { return read_[static_cast<std::size_t>(q - blockCount() - 1)]; }
    int cell(int j, int t) const { return first_[static_cast<std::size_t>(j)] + t - 1; }

    bool accepting(int q) const {
        const int k = blockCount();
        if (isGap(q))
            return q == k;
        return block(q) == k - 1 && read(q) >= blocks_[static_cast<std::size_t>(k) - 1].minLength;
    }

    // The state after reading value v in state q, or -1.
    int next(int q, std::uint8_t v) const {
        const int k = blockCount();
        if (isGap(q)) {
            if (v == 0)
                return q;
            return q < k && v == blocks_[static_cast<std::size_t>(q)].colour ? cell(q, 1) : -1;
        }
        const int j = block(q), t = read(q);
        const LineBlock& b = blocks_[static_cast<std::size_t>(j)];
        if (v == b.colour)
            return t < b.maxLength ? q + 1 : -1;
        if (t < b.minLength)
            return -1;
        if (v == 0)
            return j + 1; // the gap after block j
        if (j + 1 < k && v == blocks_[static_cast<std::size_t>(j) + 1].colour)
            return cell(j + 1, 1); // another colour may touch
        return -1;
    }

    // A state of a fixed-length block past its first cell: it is reached in
    // exactly one way, from the first cell t - 1 cells earlier.
    bool chained(int q) const {
        if (isGap(q))
            return false;
        const LineBlock& b = blocks_[static_cast<std::size_t>(block(q))];
        return b.minLength == b.maxLength && read(q) > 1;
    }

private:
    int blockCount() const { return static_cast<int>(blocks_.size()); }

    const std::vector<LineBlock>& blocks_;
    std::vector<int> first_;
    std::vector<int> owner_, read_;
    int states_ = 0;
};

struct Edge {
    int from, to; // states
    std::uint8_t value;
    int literal = 0;
};

} // namespace

bool encodeOrderedLine(ClauseSink& sink, const LineCells& cells,
                       const std::vector<LineBlock>& blocks) {
    const LineAutomaton automaton(blocks);
    const int length = cells.length;
    const std::size_t layers = static_cast<std::size_t>(length) + 1;
    std::vector<std::uint8_t> alphabet{0};
    for (const LineBlock& b : blocks)
        if (std::find(alphabet.begin(), alphabet.end(), b.colour) == alphabet.end())
            alphabet.push_back(b.colour);

    // The fewest cells from each state to an accepting one: a state is kept
    // only in the layers that leave it room for them, so that the states
    // held never outgrow the ones the encoding keeps (a long line of many
    // blocks would otherwise hold nearly every state in every layer).
    const std::size_t stateCount = static_cast<std::size_t>(automaton.states());
    std::vector<int> toEnd(stateCount, -1);
    {
        std::vector<std::vector<int>> from(stateCount);
        std::vector<int> queue;
        for (int q = 0; q < automaton.states(); ++q) {
            for (std::uint8_t v : alphabet) {
                const int r = automaton.next(q, v);
                if (r >= 0)
                    from[static_cast<std::size_t>(r)].push_back(q);
            }
            if (automaton.accepting(q)) {
                toEnd[static_cast<std::size_t>(q)] = 0;
                queue.push_back(q);
            }
        }
        for (std::size_t head = 0; head < queue.size(); ++head) {
            const int r = queue[head];
            for (int q : from[static_cast<std::size_t>(r)])
                if (toEnd[static_cast<std::size_t>(q)] < 0) {
                    toEnd[static_cast<std::size_t>(q)] = toEnd[static_cast<std::size_t>(r)] + 1;
                    queue.push_back(q);
                }
        }
    }
    const auto roomAfter = [&](int q, int layer) {
        const int needed = toEnd[static_cast<std::size_t>(q)];
        return needed >= 0 && layer + needed <= length;
    };

    // The states reachable after i cells from the start, then of those the
    // ones from which an accepting state can still be reached.
    std::vector<std::vector<int>> alive(layers);
    std::vector<int> mark(stateCount, -1);
    if (roomAfter(automaton.start(), 0))
        alive[0].push_back(automaton.start());
    for (int i = 0; i < length; ++i) {
        std::vector<int>& to = alive[static_cast<std::size_t>(i) + 1];
        for (int q : alive[static_cast<std::size_t>(i)])
            for (std::uint8_t v : alphabet) {
                if (cells.literal(i, v) == kFalseLit)
                    continue;
                const int r = automaton.next(q, v);
                if (r >= 0 && mark[static_cast<std::size_t>(r)] != i && roomAfter(r, i + 1)) {
                    mark[static_cast<std::size_t>(r)] = i;
                    to.push_back(r);
                }
            }
    }
    std::vector<std::uint8_t> ok(static_cast<std::size_t>(automaton.states()), 0);
    {
        std::vector<int>& last = alive[layers - 1];
        last.erase(std::remove_if(last.begin(), last.end(),
                                  [&](int q) { return !automaton.accepting(q); }),
                   last.end());
    }
    for (int i = length - 1; i >= 0; --i) {
        for (int q : alive[static_cast<std::size_t>(i) + 1])
            ok[static_cast<std::size_t>(q)] = 1;
        std::vector<int>& here = alive[static_cast<std::size_t>(i)];
        here.erase(std::remove_if(here.begin(), here.end(),
                                  [&](int q) {
                                      for (std::uint8_t v : alphabet) {
                                          if (cells.literal(i, v) == kFalseLit)
                                              continue;
                                          const int r = automaton.next(q, v);
                                          if (r >= 0 && ok[static_cast<std::size_t>(r)])
                                              return false;
                                      }
                                      return true;
                                  }),
                   here.end());
        for (int q : alive[static_cast<std::size_t>(i) + 1])
            ok[static_cast<std::size_t>(q)] = 0;
    }
    if (alive[0].empty()) {
        sink.add({});
        return false;
    }

    // Literals of the states: a constant where one state is left, the
    // literal of the block's first cell for chained states.
    std::vector<std::vector<int>> stateLiteral(layers);
    const auto literalOf = [&](std::size_t i, int q) {
        const std::vector<int>& states = alive[i];
        const auto at = std::lower_bound(states.begin(), states.end(), q);
        if (at == states.end() || *at != q)
            return kFalseLit;
        return stateLiteral[i][static_cast<std::size_t>(at - states.begin())];
    };
    for (std::size_t i = 0; i < layers; ++i) {
        std::sort(alive[i].begin(), alive[i].end());
        stateLiteral[i].resize(alive[i].size());
        for (std::size_t n = 0; n < alive[i].size(); ++n) {
            const int q = alive[i][n];
            if (automaton.chained(q)) {
                const int back = automaton.read(q) - 1;
                stateLiteral[i][n] = literalOf(i - static_cast<std::size_t>(back), q - back);
            } else {
                stateLiteral[i][n] = alive[i].size() == 1 ? kTrueLit : sink.newVar();
            }
        }
    }

    // Transitions, layer by layer, with the support of every state and value.
    std::vector<Edge> edges;
    std::vector<int> outCount(static_cast<std::size_t>(automaton.states()), 0),
        inCount(static_cast<std::size_t>(automaton.states()), 0);
    std::vector<int> clause;
    std::vector<std::size_t> byTarget;
    for (int i = 0; i < length; ++i) {
        if (sink.halted())
            return true;
        const std::size_t here = static_cast<std::size_t>(i), there = here + 1;
        edges.clear();
        for (int q : alive[here])
            for (std::uint8_t v : alphabet) {
                if (cells.literal(i, v) == kFalseLit)
                    continue;
                const int r = automaton.next(q, v);
                if (r < 0 || !std::binary_search(alive[there].begin(), alive[there].end(), r))
                    continue;
                edges.push_back(Edge{q, r, v});
                ++outCount[static_cast<std::size_t>(q)];
                ++inCount[static_cast<std::size_t>(r)];
            }
        for (Edge& e : edges) {
            const int from = literalOf(here, e.from), to = literalOf(there, e.to);
            if (outCount[static_cast<std::size_t>(e.from)] == 1)
                e.literal = from;
            else if (inCount[static_cast<std::size_t>(e.to)] == 1)
                e.literal = to;
            else
                e.literal = sink.newVar();
            sink.add({-e.literal, from});
            sink.add({-e.literal, to});
            sink.add({-e.literal, cells.literal(i, e.value)});
        }
        // Edges come grouped by their source (the states are sorted).
        for (std::size_t e = 0; e < edges.size();) {
            const int q = edges[e].from;
            clause.assign({-literalOf(here, q)});
            for (; e < edges.size() && edges[e].from == q; ++e)
                clause.push_back(edges[e].literal);
            sink.add(clause);
        }
        byTarget.resize(edges.size());
        for (std::size_t e = 0; e < edges.size(); ++e)
            byTarget[e] = e;
        std::sort(byTarget.begin(), byTarget.end(),
                  [&](std::size_t a, std::size_t b) { return edges[a].to < edges[b].to; });
        for (std::size_t n = 0; n < byTarget.size();) {
            const int r = edges[byTarget[n]].to;
            clause.assign({-literalOf(there, r)});
            for (; n < byTarget.size() && edges[byTarget[n]].to == r; ++n)
                clause.push_back(edges[byTarget[n]].literal);
            sink.add(clause);
        }
        for (std::uint8_t v : alphabet) {
            clause.assign({-cells.literal(i, v)});
            for (const Edge& e : edges)
                if (e.value == v)
                    clause.push_back(e.literal);
            sink.add(clause);
        }
        for (const Edge& e : edges) {
            outCount[static_cast<std::size_t>(e.from)] = 0;
            inCount[static_cast<std::size_t>(e.to)] = 0;
        }
    }
    return true;
}

} // namespace vek2
