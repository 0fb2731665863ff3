#pragma once
// The solving and analysis commands of the main frame: the solve (Enter),
// the solving options, the uniqueness check and the other solution it
// found. Each long one runs as the window's job; what it found goes to the
// document as it comes, and a box tells the result at the end.
#include "grading.h"
#include "picture_findings.h"
#include "solve_run.h"
#include "uniqueness_check.h"
#include "verdict_memory.h"
#include "window_parts.h"

class wxMenu;

namespace vek2 {

class Vek2Doc;
struct UniquenessJob;

class SolveCommands {
public:
    SolveCommands(const WindowParts& parts, VerdictMemory& verdicts);

    void appendAnalysisItems(wxMenu& menu);
    void solve();
    void checkUniqueness();

private:
    void solveOption(int id);
    void showOtherSolution();
    // The check while drawing has another solution of the picture on show.
    static bool liveOtherSolution(const Vek2Doc& doc);
    // What a solving run found: its outcome and the grade of the picture
    // it solved (at that revision).
    struct Solved {
        SolveOutcome outcome;
        GradeReport grade;
        std::uint64_t revision = 0;
    };
    // The end of a solving run: the difficulty, the outcome and the grade go
    // to the document, the boxes tell them.
    void solved(Vek2Doc& doc, const Solved& solved);
    // The end of a uniqueness check: its map goes onto the field over the
    // findings it started from, a box tells the verdict.
    void checked(Vek2Doc& doc, const UniquenessResult& result, PictureFindings findings);

    WindowParts parts_;
    VerdictMemory& verdicts_;
};

} // namespace vek2
