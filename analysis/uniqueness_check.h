#pragma once
// The uniqueness check: does any picture other than the author's have the
// same clues? Line logic first (what it fixes is the same in every
// solution), then a complete search with the SAT solver CaDiCaL for another
// solution and, when there is one, for every cell whose value is not the
// same in all solutions (the ambiguity map).
//
// The check answers in two stages, each final when it is given: first the
// verdict (unique; several solutions, with another one; no solution), then
// the ambiguity map, which grows as cells are found ambiguous. A stop during
// the map keeps the verdict and the map so far.
//
// Runs on the calling thread (a large search runs on a thread of its own
// while the calling thread keeps watching); any thread may run one (no
// shared state). Stop it with the control's stop flag or time limit, or by
// answering true from its progress callback; it then returns within 0.2 s.
#include "analysis_control.h"
#include "backbone_chunks.h"
#include "puzzle.h"
#include "sol_cell.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace vek2 {

enum class Verdict {
    unique,   // no other picture has these clues
    multiple, // another picture has them: otherSolution is one
    unknown,  // stopped (by the user or the time limit) before either was shown
    none      // no picture at all has these clues (a damaged file): see message
};

// The memory a check may take in all at any field the editor holds.
constexpr long long kUniquenessMemoryBudget = 1024LL * 1024 * 1024;

struct UniquenessOptions {
    // Decide every cell (the full ambiguity map); off, the check stops at
    // the verdict and, for several solutions, another one (the verdict
    // alone).
    bool ambiguityMap = true;
    // Run the project's line logic first; off only to test the search alone.
    bool lineLogicFirst = true;
    // Cells the caller's own solving run established from the clues alone
    // (kUnknown where it did not), one per cell, from a run that ended
    // without a contradiction; the check then skips its line logic, also
    // when the picture does not fit its clues. None: the check runs line
    // logic itself (when the picture fits).
    const std::vector<SolCell>* known = nullptr;
    // Bytes the check may take in all (the crossword, the clauses, the
    // search). A crossword whose search would need more is not searched as
    // a whole: the verdict is unknown with a message naming the figure,
    // unless the search near the picture finds another solution.
    long long memoryBudget = kUniquenessMemoryBudget;
    // Side of the windows in which other solutions are looked for near the
    // picture first; 0: none.
    int windowSide = 10;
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
    bool stopped = false;  // the user, the time limit or stopMap stopped it
    bool timedOut = false; // it was the time limit
    // For none, and when the crossword is too large to search as a whole
    // (verdict unknown, or multiple with the map incomplete): why, in
    // Russian (UTF-8). Empty otherwise.
    std::string message;
    // The picture does not fit its own clues (lines not derived from it);
    // "other" then means other than the picture all the same.
    bool pictureFits = true;
    double seconds = 0;           // wall clock, the whole check
    double verdictSeconds = 0;    // wall clock until the verdict was known
    double cpuSeconds = 0;        // processor time of every thread of the check
    double verdictCpuSeconds = 0; // the same until the verdict was known
    double logicCpuSeconds = 0;   // of it, the line logic the check ran itself
    // Size of the search problem, for benchmarks.
    long long clauses = 0;
    long long literals = 0;
    int variables = 0;
    int solverCalls = 0;
    // How the map's last stage asked its chunks of cells.
    ChunkCounts mapChunks;
};

// The growth of the ambiguity map since the last report.
struct MapGrowth {
    std::vector<std::size_t> cells; // found ambiguous since the last report, ascending
    long long decided = 0;          // cells decided so far, ambiguous or not
    long long total = 0;            // cells to decide in all
};

// For a caller that shows each answer as soon as it is known. The callbacks
// run on the thread that runs the check.
struct UniquenessStages {
    // Once, when the verdict is known (unique, multiple with otherSolution
    // and the cells known ambiguous so far, none), before the map stage; or
    // at the end of a check that stopped before it (unknown).
    std::function<void(const UniquenessResult&)> verdict;
    // While the map stage runs, whenever it has found more ambiguous cells
    // (at most about every progressInterval), and once at its end.
    std::function<void(const MapGrowth&)> map;
    // Set (from any thread) to end the map stage only: the verdict stays,
    // the map is the part found so far.
    const std::atomic<bool>* stopMap = nullptr;
};

UniquenessResult checkUniqueness(const Puzzle& puzzle, const UniquenessOptions& options = {},
                                 const AnalysisControl& control = {},
                                 const UniquenessStages& stages = {});

// The verdict in one Russian sentence (UTF-8) for reports: unique, several
// solutions with the number of ambiguous cells, stopped (and where), or the
// message of none.
std::string uniquenessText(const UniquenessResult& result);

} // namespace vek2
