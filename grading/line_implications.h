#pragma once
// What a line decides from one more known cell, by the whole line's logic,
// kept while the line stays as it is: trying values asks the same of the
// same line many times over, within a round and from one round to the next.
#include "sol_cell.h"

#include <cstddef>
#include <cstdint>
#include <vector>

namespace vek2 {

class LineImplications {
public:
    // lengths: of each line, by id; values: the cell values there are (the
    // background and the colours up to the highest). Beyond kMostBytes of
    // slots nothing is kept.
    LineImplications(const std::vector<int>& lengths, int values);
    static constexpr std::size_t kMostBytes = std::size_t{96} << 20;

    struct Decided {
        int at; // along the line
        SolCell value;
    };
    struct Implication {
        bool contradiction = false;
        const Decided* begin = nullptr;
        const Decided* end = nullptr;
    };

    // The implication of value at position `at` of line id, kept for this
    // version of the line.
    bool find(std::size_t id, int at, SolCell value, unsigned long version,
              Implication& found) const;
    void keep(std::size_t id, int at, SolCell value, unsigned long version, bool contradiction,
              const std::vector<Decided>& decided);

private:
    struct Entry {
        unsigned long version = ~0UL;
        std::uint32_t from = 0, count = 0;
        bool contradiction = false;
    };
    std::size_t slot(std::size_t id, int at, SolCell value) const {
        return first_[id] + static_cast<std::size_t>(at) * values_ +
               static_cast<std::size_t>(value);
    }
    bool holds(SolCell value) const {
        return kept_ && value >= 0 && static_cast<std::size_t>(value) < values_;
    }

    std::size_t values_;
    bool kept_ = true;
    std::vector<std::size_t> first_; // each line's first slot
    std::vector<Entry> entries_;     // made when first needed
    std::vector<Decided> decided_;
    std::size_t slots_ = 0;
};

} // namespace vek2
