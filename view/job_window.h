#pragma once
// The window's side of the job runner: the work the author asked for runs on
// the runner's foreground lane while the window stays free; once it has run
// for the progress delay a progress window opens at the canvas's bottom
// right and shows the stage the work reports. Skip, Escape typed in that
// window and Escape held (looked at every kProgressInterval) stop the work;
// its end comes back to the window's thread as `done`, also after a stop,
// never after a cancel (a closed document, the window's end).
#include "analysis_control.h"
#include "job_runner.h"

#include <wx/string.h>
#include <wx/timer.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>

class wxWindow;

namespace vek2 {

class Clock;
class KeyState;
class ProgressWindow;

// The window long work runs over. The clock and the keys are asked for at
// each look: the application may put others in their place.
struct RunWindow {
    wxWindow* canvas = nullptr; // parent of the progress window, which sits at its corner
    // Decides when the progress opens; none: a steady clock.
    std::function<const Clock*()> clock;
    // Asked for Escape held; none: not watched.
    std::function<const KeyState*()> keys;
};

struct JobSettings {
    wxString title;             // the progress window's title, and of a failure's box
    double progressDelay = 0.3; // seconds before the progress window opens
};

class JobWindow {
public:
    static constexpr double kProgressDelay = 0.3;
    static constexpr double kProgressInterval = 0.05;

    // toWindow takes a step to the window's thread (the frame's events).
    JobWindow(JobRunner::ToWindow toWindow, RunWindow window);
    // The canvas, once the window has one.
    void setCanvas(wxWindow* canvas) { window_.canvas = canvas; }
    ~JobWindow();
    JobWindow(const JobWindow&) = delete;
    JobWindow& operator=(const JobWindow&) = delete;

    JobRunner& runner() { return *runner_; }

    // Runs work on the foreground lane (cancelling the job there) and hands
    // its result to done on the window's thread. An exception that leaves
    // the work is told in a box instead.
    template <class Result>
    void run(JobSettings settings, std::function<Result(JobContext&)> work,
             std::function<void(Result)> done) {
        auto result = std::make_shared<std::optional<Result>>();
        start(
            std::move(settings),
            [work = std::move(work), result](JobContext& context) { *result = work(context); },
            [done = std::move(done), result] {
                if (*result)
                    done(std::move(**result));
            });
    }

    // The author's work runs (from its start until done was called).
    bool busy() const;
    // As Skip: the work ends early and is done with what it has.
    void stop();
    // Drops the work and waits until it has returned: done never comes.
    void cancel();
    // The progress window, while it is open.
    ProgressWindow* progressWindow() const { return progress_; }
    // How the author's work ended, for the frame: Escape held at the end
    // repeats, and the keyboard goes back from the progress window.
    struct JobEnd {
        bool escapeHeld = false;
        bool progressHadKeyboard = false;
    };
    // Called after every end of the author's work, before its done.
    void setOnEnd(std::function<void(const JobEnd&)> onEnd) { onEnd_ = std::move(onEnd); }

    // The control to hand to an analysis the work runs: the job's stop
    // flag, the time limit (which the analysis words itself) and progress,
    // worded by stageText on the work's thread.
    static AnalysisControl
    analysisControl(JobContext& context, double timeLimit,
                    std::function<wxString(const AnalysisProgress&)> stageText);

private:
    void start(JobSettings settings, std::function<void(JobContext&)> work,
               std::function<void()> done);
    double now() const;
    void onTick();
    void openProgress();
    void closeProgress();
    bool escapeHeld() const;

    RunWindow window_;
    std::unique_ptr<JobRunner> runner_;
    JobSettings settings_;
    double started_ = 0;
    wxTimer ticks_;
    ProgressWindow* progress_ = nullptr; // owned by the toolkit as a window
    std::function<void(const JobEnd&)> onEnd_;
};

} // namespace vek2
