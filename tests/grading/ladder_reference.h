#pragma once
// The rungs of the ladder written out literally for tiny puzzles, apart
// from the library: a line's logic as the values every filling of the line
// that fits its clue and its known cells shares, and trying a value as
// rounds of that logic over the lines that learnt something.
#include "brute_force.h"
#include "clue_puzzle.h"
#include "sol_cell.h"

#include <vector>

namespace vek2 {

namespace reference {

using Field = std::vector<SolCell>;

// Every filling of each line that fits its clue, columns first.
struct Fillings {
    explicit Fillings(const Puzzle& puzzle);
    const Puzzle& puzzle;
    std::vector<std::vector<Cells>> byLine;
    std::size_t lineCount() const { return byLine.size(); }
    bool isRow(std::size_t id) const { return id >= static_cast<std::size_t>(puzzle.width); }
    std::size_t cellIndex(std::size_t id, int i) const;
    int length(std::size_t id) const { return isRow(id) ? puzzle.width : puzzle.height; }
};

// The values all fillings of the line consistent with the field share
// (kUnknown where they differ); false when no filling is consistent.
bool lineLogic(const Fillings& fillings, std::size_t id, const Field& field,
               std::vector<SolCell>& common);

// Some line decides a cell the field leaves unknown.
bool lineDecidesSomething(const Fillings& fillings, const Field& field);

// value at cell runs into a contradiction within maxRounds rounds.
bool refutes(const Fillings& fillings, const Field& field, std::size_t cell, SolCell value,
             int maxRounds);

} // namespace reference

} // namespace vek2
