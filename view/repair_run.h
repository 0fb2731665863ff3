#pragma once
// One repair search shown in the window. The search runs on this thread with
// its pool of workers; its progress callback keeps the window alive. A search
// that lasts longer than the progress delay gets a progress dialog at the
// canvas's bottom right; Skip, Escape pressed in that dialog and Escape held
// down stop it, and it returns the suggestions verified until then.
#include "repair_search.h"

#include <atomic>
#include <memory>

class wxKeyEvent;
class wxProgressDialog;
class wxWindow;

namespace vek2 {

class KeyState;

struct RepairRunSettings {
    RepairOptions options;
    double timeLimit = 30; // seconds
    double progressDelay = 0.3;
    const KeyState* keys = nullptr; // none: Escape held is not watched
};

class RepairRun {
public:
    // window: the canvas, parent of the progress dialog.
    RepairRun(wxWindow* window, RepairRunSettings settings);
    ~RepairRun();
    RepairRun(const RepairRun&) = delete;
    RepairRun& operator=(const RepairRun&) = delete;

    RepairResult run(const Puzzle& puzzle);

    static constexpr double kRefreshInterval = 0.05;

private:
    // The search's progress callback: true asks it to stop.
    bool onProgress(const AnalysisProgress& progress);
    void openProgress();
    void onProgressKey(wxKeyEvent& event);

    wxWindow* window_;
    RepairRunSettings settings_;
    std::unique_ptr<wxProgressDialog> progress_;
    std::atomic<bool> stop_{false};
};

// The progress dialog's text for a search that tried `tried` changed
// pictures and verified `found` suggestions.
std::wstring repairProgressText(long long tried, int found);

} // namespace vek2
