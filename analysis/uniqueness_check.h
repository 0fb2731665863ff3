#pragma once
// The uniqueness check: does any picture other than the author's have the
// same clues? Line logic first (what it fixes is the same in every
// solution), then a complete search with the SAT solver CaDiCaL for another
// solution and, when there is one, for every cell whose value is not the
// same in all solutions (the ambiguity map).
//
// Runs on the calling thread; any thread may run one (no shared state). Stop
// it with the control's stop flag or time limit, or by answering true from
// its progress callback; it then returns within 0.2 s.
#include "analysis_control.h"
#include "puzzle.h"

#include <cstdint>
#include <string>
#include <vector>

namespace vek2 {

enum class Verdict {
    unique,   // no other picture has these clues
    multiple, // another picture has them: otherSolution is one
    unknown,  // stopped (by the user or the time limit) before either was shown
    none      // no picture at all has these clues (a damaged file): see message
};

struct UniquenessOptions {
    // Decide every cell (the full ambiguity map), not only that there is
    // another solution.
    bool ambiguityMap = true;
    // Run the project's line logic first; off only to test the search alone.
    bool lineLogicFirst = true;
    // Bound on the size of the clauses (literals); beyond it the verdict is
    // unknown with a message. The solver needs about 45 bytes per literal,
    // so the default keeps it under 200 MB.
    long long literalBudget = 3'500'000;
};

struct UniquenessResult {
    Verdict verdict = Verdict::unknown;
    // multiple: a solution other than the picture, one palette index per cell.
    std::vector<std::uint8_t> otherSolution;
    // One entry per cell, 1 where some solution gives the cell another value
    // than the picture. Complete when mapComplete; after a stop during the
    // map (verdict still multiple) it holds the cells found so far.
    std::vector<std::uint8_t> ambiguous;
    long long ambiguousCount = 0;
    bool mapComplete = false;
    // Cells line logic left unknown, and whether it fixed every cell.
    long long logicUnknownCells = 0;
    bool solvedByLogic = false;
    // Where a stopped check was, and, in the map stage, the cells it had not
    // decided yet.
    AnalysisStage stage = AnalysisStage::done;
    long long undecidedCells = 0;
    bool stopped = false;  // the user or the time limit stopped it
    bool timedOut = false; // it was the time limit
    // For none, and for unknown when the crossword is too large to search:
    // why, in Russian (UTF-8). Empty otherwise.
    std::string message;
    // The picture does not fit its own clues (lines not derived from it);
    // "other" then means other than the picture all the same.
    bool pictureFits = true;
    double seconds = 0;
    // Size of the search problem, for benchmarks.
    long long clauses = 0;
    long long literals = 0;
    int variables = 0;
    int solverCalls = 0;
};

UniquenessResult checkUniqueness(const Puzzle& puzzle, const UniquenessOptions& options = {},
                                 const AnalysisControl& control = {});

// The verdict in one Russian sentence (UTF-8) for reports: unique, several
// solutions with the number of ambiguous cells, stopped (and where), or the
// message of none.
std::string uniquenessText(const UniquenessResult& result);

} // namespace vek2
