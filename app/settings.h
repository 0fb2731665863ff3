#pragma once
// The values the program keeps in the per-user settings store between runs:
// the zoom, the solving options and the recent-files list.
class wxConfigBase;
class wxFileHistory;

namespace vek2 {

class Settings {
public:
    // store: the toolkit's settings store, which outlives this object.
    explicit Settings(wxConfigBase& store);

    // Pixels per cell chosen with the zoom commands; 0 = fit to the window.
    // A damaged stored value means fit.
    int userscale() const { return userscale_; }
    void setUserscale(int scale) { userscale_ = scale; }

    bool solveWithTrials() const { return solveWithTrials_; }
    bool solveWithEdgeTests() const { return solveWithEdgeTests_; }
    // The solving options are written at once: a crash must not lose them.
    void setSolveWithTrials(bool on);
    void setSolveWithEdgeTests(bool on);

    void loadRecentFiles(wxFileHistory& history) const;
    // Writes the zoom and the list, keeping only crossword files in it.
    void saveOnClose(wxFileHistory* history);

private:
    wxConfigBase& store_;
    int userscale_ = 0;
    bool solveWithTrials_ = false;
    bool solveWithEdgeTests_ = false;
};

} // namespace vek2
