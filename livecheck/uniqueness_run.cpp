/*
 * Carries one uniqueness check from the crossword to the screen. A job pairs the puzzle with the
 * revision it was taken at, the staged check works on that job alone, and its result becomes a
 * verdict stamped with the same revision, which Crossword::setLiveVerdict compares with its own to
 * turn away answers for a changed picture.
 */
#include "uniqueness_run.h"

#include "crossword.h"

namespace vek2 {

UniquenessJob uniquenessJobOf(const Crossword& crossword) {
    return UniquenessJob{puzzleOf(crossword), crossword.revision()};
}

UniquenessResult runUniquenessJob(const UniquenessJob& job, const AnalysisControl& control,
                                  const UniquenessStages& stages) {
    return checkUniqueness(job.puzzle, UniquenessOptions{}, control, stages);
}

LiveVerdict liveVerdictOf(std::uint64_t revision, const UniquenessResult& result) {
    LiveVerdict verdict;
    verdict.revision = revision;
    switch (result.verdict) {
    case Verdict::unique:
        verdict.state =
            result.solvedByLogic ? LiveVerdict::State::logic : LiveVerdict::State::search;
        break;
    case Verdict::multiple:
        verdict.state = LiveVerdict::State::ambiguous;
        verdict.ambiguous = result.ambiguous;
        verdict.ambiguousCount = result.ambiguousCount;
        verdict.otherSolution = result.otherSolution;
        // The verdict's own report comes before the map stage; the result
        // at the end says whether the map was finished.
        verdict.mapComplete = result.mapComplete && result.stage == AnalysisStage::done;
        break;
    case Verdict::none:
        verdict.state = LiveVerdict::State::noSolution;
        break;
    case Verdict::unknown:
        verdict.state = LiveVerdict::State::unknown;
        break;
    }
    return verdict;
}

void addMapGrowth(LiveVerdict& verdict, const MapGrowth& growth) {
    if (verdict.state != LiveVerdict::State::ambiguous)
        return;
    // A cell already marked or beyond the map is skipped, so the count rises only with new marks:
    // growth of cells 3, 3 and 5 where 5 is marked already adds one.
    for (std::size_t cell : growth.cells)
        if (cell < verdict.ambiguous.size() && !verdict.ambiguous[cell]) {
            verdict.ambiguous[cell] = 1;
            ++verdict.ambiguousCount;
        }
}

} // namespace vek2
