#pragma once
// One climb of the ladder over a puzzle: from the cells given (none, or a
// reader's), always the lowest rung that decides something, until every
// cell is known. The easy rungs work the whole field in rounds against the
// cells as each round found them, so that which cells a rung decides does
// not depend on the order of the lines (a mirror or a transposed picture
// climbs the same way); overlap and edges run until no line learns more.
#include "clock.h"
#include "clue_puzzle.h"
#include "grade.h"
#include "sol_cell.h"
#include "step.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace vek2 {

struct LadderControl {
    // Set (from any thread) to stop at the next point the run looks.
    const std::atomic<bool>* stop = nullptr;
    // Seconds of the clock after which the run stops; 0: none.
    double timeLimit = 0;
    const Clock* clock = nullptr; // none: a steady clock
};

// Gets every step as it is made; false ends the run (a hint wants one).
using StepSink = std::function<bool(Step&&)>;

struct LadderSetup {
    // Cells known before the run (kUnknown elsewhere), one per cell; none:
    // the empty field. With a picture they must agree with it.
    const std::vector<SolCell>* given = nullptr;
    // None: the steps are not worded (a grade alone).
    StepSink steps;
    // Only the first step is wanted (a hint): a round that tries values
    // ends at the first cell it decides.
    bool firstStepOnly = false;
    LadderControl control;
    // The picture is known to be the only solution: no check is needed.
    bool knownUnique = false;
    // Off: every trial runs again, also where nothing it read has changed
    // (for tests that compare).
    bool reuseTrials = true;
};

enum class LadderEnd {
    solved,     // every cell decided
    several,    // the clues allow other pictures: no grade
    noSolution, // no picture fits (see message)
    refused,    // beyond the solver's memory budget (see message)
    stopped,    // the stop flag or the time limit
    ended       // the step sink ended it
};

struct LadderOutcome {
    LadderEnd end = LadderEnd::stopped;
    RungCounts counts{};
    // Per cell: rungIndex of the rung that decided it, kUndecided if none.
    std::vector<std::uint8_t> rungs;
    std::vector<SolCell> cells;
    Grade grade; // when solved
    std::string message;
    long long steps = 0;
};

constexpr std::uint8_t kUndecided = 0xff;

// With a picture, it must fit the clues, and every deduction is held
// against it. Without (an empty picture), a contradiction of the clues is
// named by the line that runs into it, and the complete search finds the
// solution when the ladder needs one. Clues beyond the solver's memory
// budget are refused before anything is built.
LadderOutcome climbLadder(const Puzzle& puzzle, const LadderSetup& setup);

} // namespace vek2
