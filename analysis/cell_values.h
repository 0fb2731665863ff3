#pragma once
// The values each cell of a region may take and the literal that says "the
// cell holds this value": a constant when the cell is settled (known, or
// with one possible value), one variable for a cell with two values, one
// variable per value with exactly one of them true for more. A settled cell
// costs four bytes, so a region may be the whole of the largest field.
#include "clause_sink.h"

#include <cstdint>
#include <vector>

namespace vek2 {

class CellValues {
public:
    // Cells are added in index order: either settle(value), or beginCell,
    // addValue for each possible value in ascending order, finishCell.
    void reserve(std::size_t cells) { code_.reserve(cells); }
    void settle(std::uint8_t value) { code_.push_back(kSettled | value); }
    void beginCell();
    void addValue(std::uint8_t value) { values_.push_back(value); }
    void finishCell(ClauseSink& sink);

    std::size_t cellCount() const { return code_.size(); }
    bool settled(std::size_t cell) const { return (code_[cell] & kSettled) != 0; }
    // The value of a settled cell.
    std::uint8_t settledValue(std::size_t cell) const {
        return static_cast<std::uint8_t>(code_[cell] & 0xff);
    }
    int literal(std::size_t cell, std::uint8_t value) const {
        const std::uint32_t code = code_[cell];
        if (code & kSettled)
            return (code & 0xff) == value ? kTrueLit : kFalseLit;
        for (std::uint32_t k = begin_[code]; k < begin_[code + 1]; ++k)
            if (values_[k] == value)
                return literals_[k];
        return kFalseLit;
    }
    // The possible values of an open cell (not settled) and their literals.
    std::uint32_t firstOf(std::size_t cell) const { return begin_[code_[cell]]; }
    std::uint32_t endOf(std::size_t cell) const { return begin_[code_[cell] + 1]; }
    std::uint8_t valueAt(std::uint32_t k) const { return values_[k]; }
    int literalAt(std::uint32_t k) const { return literals_[k]; }

private:
    static constexpr std::uint32_t kSettled = 0x80000000u;
    // Per cell: kSettled | value, or the number of the open cell.
    std::vector<std::uint32_t> code_;
    // Per open cell, where its values begin (one more entry at the end).
    std::vector<std::uint32_t> begin_;
    std::vector<std::uint8_t> values_;
    std::vector<int> literals_;
};

} // namespace vek2
