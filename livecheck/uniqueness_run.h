#pragma once
// The one uniqueness check of the editor, run both while the author draws
// (on a worker thread) and when asked (on the window's thread): the puzzle
// of one revision, copied from the document so that the check never reads
// the document itself, and the staged check on it. Plain C++: the window
// decides only where the answers are shown.
#include "live_verdict.h"
#include "puzzle.h"
#include "uniqueness_check.h"

#include <cstdint>

namespace vek2 {

class Crossword;

struct UniquenessJob {
    Puzzle puzzle;
    std::uint64_t revision = 0;
};

// The crossword's puzzle at its revision; its clue lines must be current.
UniquenessJob uniquenessJobOf(const Crossword& crossword);

// Runs the staged check on the job (see checkUniqueness).
UniquenessResult runUniquenessJob(const UniquenessJob& job, const AnalysisControl& control,
                                  const UniquenessStages& stages);

// What the status bar and the live hatch show of a verdict, made at the
// job's revision; map growth adds to it as it comes.
LiveVerdict liveVerdictOf(std::uint64_t revision, const UniquenessResult& result);
void addMapGrowth(LiveVerdict& verdict, const MapGrowth& growth);

} // namespace vek2
