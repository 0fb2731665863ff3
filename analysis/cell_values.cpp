/*
 * Closes each cell's list of possible values and ties each value to a literal, keeping values_ and
 * literals_ parallel.
 */
#include "cell_values.h"

namespace vek2 {

void CellValues::beginCell() {
    if (begin_.empty())
        begin_.push_back(0);
}

void CellValues::finishCell(ClauseSink& sink) {
    const std::uint32_t first = begin_.back();
    const std::uint32_t end = static_cast<std::uint32_t>(values_.size());
    const std::uint32_t count = end - first;
    if (count <= 1) {
        // No value: no solution; one value: a constant.
        if (count == 0)
            sink.add({});
        const std::uint8_t value = count == 1 ? values_[first] : 0;
        // The lone value is taken back, so the next open cell starts at the same place in values_.
        values_.resize(first);
        code_.push_back(kSettled | value);
        return;
    }
    // begin_ already ends with this cell's start: with {0, 3} this is open cell 1.
    code_.push_back(static_cast<std::uint32_t>(begin_.size() - 1));
    begin_.push_back(end);
    if (count == 2) {
        const int x = sink.newVar();
        // The lower value gets -x and the higher x, so exactly one holds without a clause.
        literals_.push_back(-x);
        literals_.push_back(x);
        return;
    }
    std::vector<int> any;
    for (std::uint32_t k = first; k < end; ++k) {
        literals_.push_back(sink.newVar());
        any.push_back(literals_.back());
    }
    sink.add(any);
    for (std::uint32_t a = first; a < end; ++a)
        for (std::uint32_t b = a + 1; b < end; ++b)
            sink.add({-literals_[a], -literals_[b]});
}

} // namespace vek2
