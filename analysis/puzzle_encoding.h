#pragma once
// A whole crossword as a SAT problem in a CaDiCaL solver: the value literals
// of every cell, then every clue line encoded once. Cells known beforehand
// (fixed by line logic) are constants and cost nothing.
#include "cell_values.h"
#include "puzzle.h"
#include "sol_cell.h"

#include <cadical.hpp>

#include <cstdint>
#include <vector>

namespace vek2 {

class Watch;

// The literal is true in the solver's model. Asks for the variable: this
// CaDiCaL's val of a negative literal reports the variable, not the literal.
inline bool modelHolds(CaDiCaL::Solver& solver, int literal) {
    const int variable = literal < 0 ? -literal : literal;
    return (solver.val(variable) > 0) == (literal > 0);
}

class PuzzleEncoding {
public:
    enum class Outcome {
        ready,         // the clauses are in the solver
        contradiction, // the known cells already rule out every picture
        tooLarge,      // more literals than the budget allows
        stopped        // the watch said stop
    };

    // known: one value per cell (kUnknown where not known). literalBudget
    // bounds the size of the clauses (and so the solver's memory).
    PuzzleEncoding(const Puzzle& puzzle, const std::vector<SolCell>& known, CaDiCaL::Solver& solver,
                   Watch& watch, long long literalBudget);

    Outcome outcome() const { return outcome_; }
    // "Cell holds value": a solver literal or kTrueLit / kFalseLit.
    int literal(std::size_t cell, std::uint8_t value) const { return values_.literal(cell, value); }
    // The cell is a constant (known, or with one possible value).
    bool settled(std::size_t cell) const {
        return values_.endOf(cell) - values_.firstOf(cell) == 1;
    }
    // After a satisfiable solve: the cell's value in the solver's model.
    std::uint8_t modelValue(std::size_t cell) const;
    std::vector<std::uint8_t> model() const;
    long long clauses() const { return sink_.clauses(); }
    long long literals() const { return sink_.literals(); }
    int variables() const { return sink_.vars(); }

private:
    CaDiCaL::Solver& solver_;
    ClauseSink sink_;
    CellValues values_;
    Outcome outcome_ = Outcome::ready;
};

} // namespace vek2
