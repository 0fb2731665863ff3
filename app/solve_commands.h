#pragma once
// The solving and analysis commands of the main frame: the solve (Enter),
// the solving options, the uniqueness check and the other solution it
// found. Each long one runs under a LongRun over the canvas; what it found
// goes to the document, and a box tells the result.
#include "picture_findings.h"
#include "uniqueness_check.h"

class wxMenu;

namespace vek2 {

class Vek2Doc;
class Vek2Frm;
struct UniquenessJob;

class SolveCommands {
public:
    explicit SolveCommands(Vek2Frm& frame);

    void appendAnalysisItems(wxMenu& menu);
    void solve();
    void checkUniqueness();

private:
    void solveOption(int id);
    void showOtherSolution();
    // The check of the job under a long run: the verdict and the growing
    // ambiguity map go onto the field (with findings, as the check starts)
    // while the map is searched.
    UniquenessResult runCheck(Vek2Doc& doc, const UniquenessJob& job, PictureFindings findings);

    Vek2Frm& frame_;
};

} // namespace vek2
