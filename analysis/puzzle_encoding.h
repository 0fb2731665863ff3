#pragma once
// A crossword, or a rectangle of it, as a SAT problem in a CaDiCaL solver:
// the value literals of every cell of the rectangle, then every clue line
// through it encoded once. Cells known beforehand (fixed by line logic) are
// constants and cost nothing; outside the rectangle every cell holds its
// value in the picture, so a small rectangle (a window) is a small problem
// whose solutions are solutions of the whole crossword.
#include "cell_values.h"
#include "clause_sink.h"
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

// Columns [x0, x1) and rows [y0, y1) of the field.
struct FieldRect {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    int width() const { return x1 - x0; }
    int height() const { return y1 - y0; }
    std::size_t cells() const {
        return static_cast<std::size_t>(width()) * static_cast<std::size_t>(height());
    }
};

class PuzzleEncoding {
public:
    enum class Outcome {
        ready,         // the clauses are in the solver
        contradiction, // the known cells already rule out every picture
        tooLarge,      // the clauses would hold more literals than allowed
        stopped        // the watch said stop
    };

    struct Settings {
        // The part of the field to encode; empty: the whole field.
        FieldRect rect;
        // Lines whose cells in the rectangle are all known are left out:
        // the caller knows that their values fit (they are the picture's).
        bool skipKnownLines = false;
        // Beyond this many literals the encoding stops with tooLarge.
        long long literalLimit = 0; // 0: no limit
    };

    // known: one value per cell of the field (kUnknown where not known),
    // read inside the rectangle; outside it the cells hold the picture's
    // values. solver: none to count the clauses only. watch: polled between
    // lines and now and then within a long one.
    PuzzleEncoding(const Puzzle& puzzle, const std::vector<SolCell>& known, CaDiCaL::Solver* solver,
                   Watch& watch, const Settings& settings);

    Outcome outcome() const { return outcome_; }
    const FieldRect& rect() const { return rect_; }
    // Cells are numbered within the rectangle, row by row.
    std::size_t cellOf(int x, int y) const {
        return static_cast<std::size_t>(x - rect_.x0) +
               static_cast<std::size_t>(rect_.width()) * static_cast<std::size_t>(y - rect_.y0);
    }
    // "Cell holds value": a solver literal or kTrueLit / kFalseLit.
    int literal(std::size_t cell, std::uint8_t value) const { return values_.literal(cell, value); }
    // The cell is a constant (known, or with one possible value).
    bool settled(std::size_t cell) const { return values_.settled(cell); }
    // After a satisfiable solve: the cell's value in the solver's model.
    std::uint8_t modelValue(std::size_t cell) const;
    long long clauses() const { return sink_.clauses(); }
    // The bound (lineLiteralBound) of the lines encoded so far: with the
    // bound of all lines, a count stopped at its limit gives the whole in
    // proportion.
    long long encodedBound() const { return encodedBound_; }
    long long literals() const { return sink_.literals(); }
    int variables() const { return sink_.vars(); }

private:
    Outcome build(const Puzzle& puzzle, const std::vector<SolCell>& known, Watch& watch,
                  const Settings& settings);

    CaDiCaL::Solver* solver_;
    ClauseSink sink_;
    CellValues values_;
    FieldRect rect_;
    Outcome outcome_ = Outcome::ready;
    long long encodedBound_ = 0;
};

// A bound on the literals of the whole field's encoding from the lines'
// lengths and blocks alone (what line logic fixed only lowers it), and of
// one line's.
long long literalBound(const Puzzle& puzzle);
long long lineLiteralBound(const ClueLine& line);

} // namespace vek2
