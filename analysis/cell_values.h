#pragma once
// The values each cell may take and the literal that says "the cell holds
// this value": a constant when the cell is known or can take one value only,
// one variable for a cell with two values, one variable per value with
// exactly one of them true for more.
#include "clause_sink.h"

#include <cstdint>
#include <vector>

namespace vek2 {

class CellValues {
public:
    // Starts a cell's values; call addValue for each in ascending order, then
    // finishCell. Cells are added in index order.
    void beginCell();
    void addValue(std::uint8_t value) { values_.push_back(value); }
    void finishCell(ClauseSink& sink);

    std::size_t cellCount() const { return begin_.empty() ? 0 : begin_.size() - 1; }
    int literal(std::size_t cell, std::uint8_t value) const {
        for (std::uint32_t k = begin_[cell]; k < begin_[cell + 1]; ++k)
            if (values_[k] == value)
                return literals_[k];
        return kFalseLit;
    }
    // The cell's possible values and their literals.
    std::uint32_t firstOf(std::size_t cell) const { return begin_[cell]; }
    std::uint32_t endOf(std::size_t cell) const { return begin_[cell + 1]; }
    std::uint8_t valueAt(std::uint32_t k) const { return values_[k]; }
    int literalAt(std::uint32_t k) const { return literals_[k]; }

private:
    std::vector<std::uint32_t> begin_;
    std::vector<std::uint8_t> values_;
    std::vector<int> literals_;
};

} // namespace vek2
