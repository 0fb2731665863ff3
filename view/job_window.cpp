/*
 * Runs one job at a time on the runner's foreground lane and watches it from a timer. The work and
 * its finishing step share a failure text: the first fills it when an exception is caught, the
 * second then shows a box instead of calling done. Between them each tick looks at Escape, opens
 * the progress window once the delay has passed and copies the runner's latest progress into it.
 */
#include "job_window.h"

#include "clock.h"
#include "key_state.h"
#include "message_box.h"
#include "progress_window.h"

#include <wx/window.h>

#include <exception>

namespace vek2 {

JobWindow::JobWindow(JobRunner::ToWindow toWindow, RunWindow window)
    : window_(std::move(window)), runner_(std::make_unique<JobRunner>(std::move(toWindow))) {
    ticks_.Bind(wxEVT_TIMER, [this](wxTimerEvent&) { onTick(); });
}

JobWindow::~JobWindow() {
    ticks_.Stop();
    // The finishing step uses members declared after runner_, which would be destroyed before it,
    // so the runner is taken down here while they still exist.
    runner_.reset();
    closeProgress();
}

double JobWindow::now() const {
    if (const Clock* clock = window_.clock ? window_.clock() : nullptr)
        return clock->now();
    return SteadyClock().now();
}

void JobWindow::start(JobSettings settings, std::function<void(JobContext&)> work,
                      std::function<void()> done) {
    closeProgress();
    settings_ = std::move(settings);
    auto failure = std::make_shared<std::optional<std::string>>();
    Job job;
    job.work = [work = std::move(work), failure](JobContext& context) {
        try {
            work(context);
        } catch (const std::exception& e) {
            *failure = e.what();
        }
    };
    job.finished = [this, done = std::move(done), failure] {
        ticks_.Stop();
        // Read before closeProgress, which clears the pointer.
        const bool hadKeyboard = progress_ && progress_->IsActive();
        closeProgress();
        if (onEnd_)
            onEnd_(JobEnd{escapeHeld(), hadKeyboard});
        if (*failure)
            showMessage(wxString::FromUTF8(**failure), settings_.title, wxOK | wxICON_ERROR,
                        window_.canvas ? wxGetTopLevelParent(window_.canvas) : nullptr);
        else
            done();
    };
    started_ = now();
    // Escape held as the work starts stops it at its first look.
    job.stopped = escapeHeld();
    runner_->start(JobLane::foreground, std::move(job));
    // The timer takes milliseconds: 0.05 s gives a tick every 50 ms, so a delay of 0.3 s is
    // noticed at the first tick at or after it.
    ticks_.Start(static_cast<int>(kProgressInterval * 1000));
}

bool JobWindow::busy() const {
    return runner_->busy(JobLane::foreground);
}

void JobWindow::stop() {
    runner_->stop(JobLane::foreground);
}

void JobWindow::cancel() {
    // The work may read what its owner is about to close: it has returned
    // before the owner goes on (it stops within a fraction of a second).
    runner_->cancelAndWait(JobLane::foreground);
    // A cancelled job never reaches its finishing step, so the timer and the progress window are
    // ended here; onEnd_ is not called.
    ticks_.Stop();
    closeProgress();
}

bool JobWindow::escapeHeld() const {
    const KeyState* keys = window_.keys ? window_.keys() : nullptr;
    return keys && keys->isDown(Key::Escape);
}

void JobWindow::onTick() {
    if (!busy()) {
        ticks_.Stop();
        closeProgress();
        return;
    }
    if (escapeHeld())
        stop();
    const double time = now();
    if (!progress_ && time - started_ >= settings_.progressDelay)
        openProgress();
    if (progress_) {
        const std::optional<JobProgress> p = runner_->progress(JobLane::foreground);
        // Before the first report the window keeps its present stage text, with 0 of 0 done.
        progress_->show(p ? wxString::FromUTF8(p->stage) : progress_->stage(), p ? p->done : 0,
                        p ? p->total : 0, time - started_);
    }
}

void JobWindow::openProgress() {
    // Without a canvas progress_ stays null, so later ticks try again.
    if (!window_.canvas)
        return;
    progress_ = new ProgressWindow(window_.canvas, settings_.title, [this] { stop(); });
    progress_->Show();
    // The keyboard goes to the progress window (for Escape) also where no
    // window manager hands it over.
    progress_->Raise();
    progress_->SetFocus();
}

void JobWindow::closeProgress() {
    if (!progress_)
        return;
    progress_->Destroy();
    progress_ = nullptr;
}

// The control points into context, so it must not be used after the job's context is gone.
AnalysisControl
JobWindow::analysisControl(JobContext& context, double timeLimit,
                           std::function<wxString(const AnalysisProgress&)> stageText) {
    AnalysisControl control;
    control.stop = &context.stopFlag();
    control.timeLimit = timeLimit;
    control.progressInterval = kProgressInterval;
    control.progress = [&context, text = std::move(stageText)](const AnalysisProgress& progress) {
        // The text crosses to the window's thread as a UTF-8 std::string; onTick turns it back
        // into a wxString.
        context.report(
            JobProgress{std::string(text(progress).utf8_str()), progress.done, progress.total});
        return context.stopRequested();
    };
    return control;
}

} // namespace vek2
