#pragma once
// One long piece of work in the window (a solve, a uniqueness check, a repair
// search, the search for a picture from clues). The work runs on the
// window's thread and reports now and then; a run that lasts longer than the
// progress delay gets a progress dialog at the canvas's bottom right, which
// names the stage the work is in. Skip, Escape typed in the dialog, Escape
// held down and the time limit all set one stop flag, which the work polls
// (from any thread).
#include "analysis_control.h"

#include <wx/string.h>

#include <atomic>
#include <functional>
#include <memory>

class wxKeyEvent;
class wxProgressDialog;
class wxWindow;

namespace vek2 {

class Clock;
class KeyState;

// The window long work runs over.
struct RunWindow {
    wxWindow* canvas = nullptr;     // parent of the dialog, which sits at its corner
    const Clock* clock = nullptr;   // decides when the dialog opens; none: a steady clock
    const KeyState* keys = nullptr; // asked for Escape held; none: not watched
};

struct LongRunSettings {
    wxString title;             // the dialog's title
    double timeLimit = 0;       // seconds; 0: none
    double progressDelay = 0.3; // seconds before the dialog opens
};

// What the work is doing now.
struct RunStatus {
    wxString stage;      // shown as the dialog's text
    long long done = 0;  // units of the stage finished
    long long total = 0; // units of the stage in all; 0: the gauge only shows that work goes on
};

class LongRun {
public:
    LongRun(const RunWindow& window, LongRunSettings settings);
    ~LongRun();
    LongRun(const LongRun&) = delete;
    LongRun& operator=(const LongRun&) = delete;

    static constexpr double kProgressDelay = 0.3;
    static constexpr double kProgressInterval = 0.05;

    // The flag the work polls.
    const std::atomic<bool>& stopFlag() const { return stop_; }
    bool stopRequested() const { return stop_.load(); }
    // The time limit ended the run (rather than the author).
    bool timedOut() const { return timedOut_; }

    // Looks at Escape held and the time limit (the keyboard at most every
    // kProgressInterval). True: stop.
    bool poll();
    // The work's report: polls, opens the dialog once the progress delay has
    // passed, shows the status and lets the toolkit handle pending events
    // (Skip among them). True: stop.
    bool report(const RunStatus& status);
    // A partial result is ready: show stores it (through the document), the
    // canvas shows it at once, and the work goes on.
    void partial(const std::function<void()>& show);

    // The control to hand to an analysis, valid while this run lives: its
    // stop flag, its time limit (which the analysis words itself) and its
    // progress, worded by stageText.
    AnalysisControl analysisControl(std::function<wxString(const AnalysisProgress&)> stageText);

    // The progress delay has passed: the next report opens the dialog.
    bool delayPassed() const { return now() - started_ >= settings_.progressDelay; }
    // Opens the dialog now (a run does this itself once the delay passed).
    void open(const wxString& text = wxString());
    wxProgressDialog* dialog() const { return dialog_.get(); }
    // Takes the dialog away (the work has returned).
    void close();
    // Escape is down as the run ends: its repeats must not reach the frame.
    bool escapeHeld() const;

private:
    double now() const;
    void placeAtCorner();
    void onDialogKey(wxKeyEvent& event);

    RunWindow window_;
    LongRunSettings settings_;
    double started_;
    double lastPoll_ = 0;
    bool polled_ = false;
    bool limitHandedOver_ = false; // an analysis watches the time limit itself
    bool timedOut_ = false;
    int reports_ = 0;
    std::atomic<bool> stop_{false};
    std::unique_ptr<wxProgressDialog> dialog_;
};

} // namespace vek2
