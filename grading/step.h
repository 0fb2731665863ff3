#pragma once
// One deduction of a grading run as a reader would make it: the cells it
// decides with their values, the rung it needs, the line it is made in and
// a sentence that says why.
#include "rung.h"
#include "sol_cell.h"

#include <cstddef>
#include <string>
#include <vector>

namespace vek2 {

struct Step {
    Rung rung = Rung::simpleOverlap;
    // The line the deduction is made in; for a cell whose other value was
    // tried, the line that ran into the contradiction (for search, the
    // cell's row).
    bool row = true;
    int line = 0; // from 0
    // Board indices (x + width * y) in line order, and the value of each.
    std::vector<std::size_t> cells;
    std::vector<SolCell> values;
    // Trying the other value: the rounds of the chain until the
    // contradiction (0 for the other rungs).
    int rounds = 0;
    // The round of the run that made it, counted from 1: the steps of one
    // round were found against the cells as the round began (in a pass of
    // overlap and edges, a line also reads what the lines before it in the
    // pass decided).
    long round = 0;
    std::string text; // in the interface language
};

} // namespace vek2
