#pragma once
// The solving and analysis commands of the main frame: the solve (Enter),
// the solving options, the uniqueness check and the other solution it
// found. Each long one runs under a LongRun over the canvas; what it found
// goes to the document, and a box tells the result.
class wxMenu;

namespace vek2 {

class Vek2Frm;

class SolveCommands {
public:
    explicit SolveCommands(Vek2Frm& frame);

    void appendAnalysisItems(wxMenu& menu);
    void solve();
    void checkUniqueness();

private:
    void solveOption(int id);
    void showOtherSolution();

    Vek2Frm& frame_;
};

} // namespace vek2
