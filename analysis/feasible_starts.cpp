#include "feasible_starts.h"

#include <algorithm>

namespace vek2 {

FeasibleStarts::FeasibleStarts(const LineCells& cells, const std::vector<LineBlock>& blocks)
    : cells_(cells), blocks_(blocks), length_(cells.length), k_(static_cast<int>(blocks.size())) {
    const std::size_t n = static_cast<std::size_t>(length_);
    emptyRun_.assign(n + 1, 0);
    for (int t = length_ - 1; t >= 0; --t)
        emptyRun_[static_cast<std::size_t>(t)] =
            mayBe(t, 0) ? emptyRun_[static_cast<std::size_t>(t) + 1] + 1 : 0;
    for (const LineBlock& b : blocks) {
        std::vector<int>& counts = notColour_[b.colour];
        if (!counts.empty())
            continue;
        counts.assign(n + 1, 0);
        for (int t = 0; t < length_; ++t)
            counts[static_cast<std::size_t>(t) + 1] =
                counts[static_cast<std::size_t>(t)] + (mayBe(t, b.colour) ? 0 : 1);
    }
    // The range of each block packed to the left and to the right, known
    // cells aside.
    first_.resize(static_cast<std::size_t>(k_));
    last_.resize(static_cast<std::size_t>(k_));
    int at = 0;
    for (int j = 0; j < k_; ++j) {
        first_[static_cast<std::size_t>(j)] = at;
        at += length(j) + (j + 1 < k_ ? gapAfter(j) : 0);
    }
    at = length_;
    for (int j = k_ - 1; j >= 0; --j) {
        at -= length(j);
        last_[static_cast<std::size_t>(j)] = at;
        if (j > 0)
            at -= gapAfter(j - 1);
    }
    if (k_ > 0 && first_.back() > last_.back()) {
        possible_ = false;
        return;
    }
    // The first place from the left at which blocks 0 .. j fit, and the last
    // from the right at which blocks j .. k - 1 do: every start of block j
    // lies between, and each pass holds one block's range at a time.
    std::vector<std::uint8_t> previous, current;
    std::vector<int> earliest(static_cast<std::size_t>(k_)), latest(static_cast<std::size_t>(k_));
    for (int j = 0; j < k_ && possible_; ++j) {
        const int first = first_[static_cast<std::size_t>(j)];
        reachForward(j, first, last_[static_cast<std::size_t>(j)], j > 0 ? &previous : nullptr,
                     j > 0 ? first_[static_cast<std::size_t>(j) - 1] : 0, current);
        const auto hit = std::find(current.begin(), current.end(), 1);
        possible_ = hit != current.end();
        earliest[static_cast<std::size_t>(j)] = first + static_cast<int>(hit - current.begin());
        previous.swap(current);
    }
    for (int j = k_ - 1; j >= 0 && possible_; --j) {
        const int first = first_[static_cast<std::size_t>(j)];
        reachBackward(j, first, last_[static_cast<std::size_t>(j)],
                      j + 1 < k_ ? &previous : nullptr,
                      j + 1 < k_ ? first_[static_cast<std::size_t>(j) + 1] : 0, current);
        const auto hit = std::find(current.rbegin(), current.rend(), 1);
        possible_ = hit != current.rend();
        latest[static_cast<std::size_t>(j)] = first + static_cast<int>(current.rend() - hit) - 1;
        previous.swap(current);
    }
    for (int j = 0; j < k_ && possible_; ++j)
        possible_ = earliest[static_cast<std::size_t>(j)] <= latest[static_cast<std::size_t>(j)];
    first_.swap(earliest);
    last_.swap(latest);
}

long long FeasibleStarts::places() const {
    long long sum = 0;
    for (std::size_t j = 0; j < first_.size(); ++j)
        sum += last_[j] - first_[j] + 1;
    return sum;
}

void FeasibleStarts::narrow() {
    // Within the ranges again: a start of block j that the blocks after it
    // allow is reached from a start of block j - 1 inside that one's range.
    std::vector<std::vector<std::uint8_t>> before(static_cast<std::size_t>(k_));
    for (int j = 0; j < k_; ++j)
        reachForward(j, first_[static_cast<std::size_t>(j)], last_[static_cast<std::size_t>(j)],
                     j > 0 ? &before[static_cast<std::size_t>(j) - 1] : nullptr,
                     j > 0 ? first_[static_cast<std::size_t>(j) - 1] : 0,
                     before[static_cast<std::size_t>(j)]);
    starts_.assign(static_cast<std::size_t>(k_), {});
    std::vector<std::uint8_t> after, next;
    for (int j = k_ - 1; j >= 0; --j) {
        const std::size_t b = static_cast<std::size_t>(j);
        reachBackward(j, first_[b], last_[b], j + 1 < k_ ? &next : nullptr,
                      j + 1 < k_ ? first_[b + 1] : 0, after);
        for (std::size_t n = 0; n < after.size(); ++n)
            if (after[n] && before[b][n])
                starts_[b].push_back(first_[b] + static_cast<int>(n));
            else
                after[n] = 0; // starts the blocks before do not reach
        next.swap(after);
        if (starts_[b].empty())
            possible_ = false;
    }
}

bool FeasibleStarts::fits(int j, int p) const {
    const int end = p + length(j);
    if (p < 0 || end > length_)
        return false;
    const std::vector<int>& counts = notColour_[colour(j)];
    if (counts[static_cast<std::size_t>(end)] != counts[static_cast<std::size_t>(p)])
        return false;
    return cells_.literal(p - 1, colour(j)) != kTrueLit &&
           cells_.literal(end, colour(j)) != kTrueLit;
}

void FeasibleStarts::reachForward(int j, int first, int last,
                                  const std::vector<std::uint8_t>* before, int beforeFirst,
                                  std::vector<std::uint8_t>& out) const {
    out.assign(static_cast<std::size_t>(last - first + 1), 0);
    // The nearest end of block j - 1 is the best: the fewest cells between
    // must be empty.
    int lastEnd = -1;
    // From the first place after the range of block j - 1, which may lie
    // before this range.
    const int from = j > 0 ? std::min(first, beforeFirst + length(j - 1) + gapAfter(j - 1)) : first;
    for (int p = from; p <= last; ++p) {
        bool reach = j == 0 && mayBeEmpty(0, p);
        if (j > 0) {
            const int end = p - gapAfter(j - 1);
            const int start = end - length(j - 1) - beforeFirst;
            if (start >= 0 && start < static_cast<int>(before->size()) &&
                (*before)[static_cast<std::size_t>(start)])
                lastEnd = end;
            reach = lastEnd >= 0 && mayBeEmpty(lastEnd, p);
        }
        if (p >= first && reach && fits(j, p))
            out[static_cast<std::size_t>(p - first)] = 1;
    }
}

void FeasibleStarts::reachBackward(int j, int first, int last,
                                   const std::vector<std::uint8_t>* after, int afterFirst,
                                   std::vector<std::uint8_t>& out) const {
    out.assign(static_cast<std::size_t>(last - first + 1), 0);
    int nextStart = -1; // the earliest start of block j + 1 seen so far
    const int from = j + 1 < k_ ? std::max(last, afterFirst + static_cast<int>(after->size()) - 1 -
                                                     length(j) - gapAfter(j))
                                : last;
    for (int p = from; p >= first; --p) {
        const int end = p + length(j);
        bool reach = j + 1 == k_ && end <= length_ && mayBeEmpty(end, length_);
        if (j + 1 < k_) {
            const int q = end + gapAfter(j) - afterFirst;
            if (q >= 0 && q < static_cast<int>(after->size()) &&
                (*after)[static_cast<std::size_t>(q)])
                nextStart = q + afterFirst;
            reach = nextStart >= 0 && mayBeEmpty(end, nextStart);
        }
        if (p <= last && reach && fits(j, p))
            out[static_cast<std::size_t>(p - first)] = 1;
    }
}

} // namespace vek2
