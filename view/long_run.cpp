#include "long_run.h"

#include "clock.h"
#include "key_state.h"

#include <wx/app.h>
#include <wx/progdlg.h>
#include <wx/window.h>

#include <algorithm>

namespace vek2 {

LongRun::LongRun(const RunWindow& window, LongRunSettings settings)
    : window_(window), settings_(std::move(settings)), started_(now()) {}

LongRun::~LongRun() = default;

double LongRun::now() const {
    if (window_.clock)
        return window_.clock->now();
    return SteadyClock().now();
}

bool LongRun::poll() {
    if (stop_)
        return true;
    const double time = now();
    // Asking for the keyboard costs a round trip to the display: not at
    // every pass of a solving loop.
    if (window_.keys && (!polled_ || time - lastPoll_ >= kProgressInterval)) {
        polled_ = true;
        lastPoll_ = time;
        if (window_.keys->isDown(Key::Escape))
            stop_ = true;
    }
    if (!limitHandedOver_ && settings_.timeLimit > 0 && time - started_ >= settings_.timeLimit) {
        timedOut_ = true;
        stop_ = true;
    }
    return stop_;
}

bool LongRun::report(const RunStatus& status) {
    if (poll())
        return true;
    if (!dialog_ && !delayPassed())
        return false;
    if (!dialog_)
        open(status.stage);
    ++reports_;
    // The gauge shows the share of the stage done where it is known, and
    // only that something happens where it is not.
    const int value = status.total > 0
                          ? static_cast<int>(std::clamp(99 * status.done / status.total, 0LL, 99LL))
                          : reports_ % 100;
    bool skipped = false;
    const wxSize before = dialog_->GetSize();
    dialog_->Update(value, status.stage, &skipped);
    // A longer text widens the dialog: it keeps to the corner.
    if (dialog_ && dialog_->GetSize() != before)
        placeAtCorner();
    if (skipped)
        stop_ = true;
    return stop_;
}

void LongRun::partial(const std::function<void()>& show) {
    show();
    if (window_.canvas) {
        window_.canvas->Refresh(false);
        window_.canvas->Update();
    }
}

AnalysisControl
LongRun::analysisControl(std::function<wxString(const AnalysisProgress&)> stageText) {
    limitHandedOver_ = true;
    AnalysisControl control;
    control.stop = &stop_;
    control.timeLimit = settings_.timeLimit;
    control.progressInterval = kProgressInterval;
    control.progress = [this, text = std::move(stageText)](const AnalysisProgress& progress) {
        return report(RunStatus{text(progress), progress.done, progress.total});
    };
    return control;
}

void LongRun::open(const wxString& text) {
    dialog_ = std::make_unique<wxProgressDialog>(settings_.title, text, 100, window_.canvas,
                                                 wxPD_CAN_SKIP | wxPD_ELAPSED_TIME |
                                                     wxPD_AUTO_HIDE | wxPD_APP_MODAL);
    // Escape in the dialog stops the work as Skip does; the dialog itself
    // would do nothing with it, and the frame must not see it (it closes).
    dialog_->Bind(wxEVT_CHAR_HOOK, &LongRun::onDialogKey, this);
    placeAtCorner();
    // The keyboard goes to the dialog (for Escape) also where no window
    // manager hands it over.
    dialog_->Raise();
}

void LongRun::placeAtCorner() {
    if (!window_.canvas || !dialog_)
        return;
    const wxPoint corner = window_.canvas->GetScreenPosition() + window_.canvas->GetSize();
    dialog_->Move(corner - dialog_->GetSize() - wxSize(1, 1));
}

void LongRun::onDialogKey(wxKeyEvent& event) {
    if (event.GetKeyCode() == WXK_ESCAPE)
        stop_ = true;
    else
        event.Skip();
}

void LongRun::close() {
    if (!dialog_)
        return;
    dialog_->Hide();
    wxYieldIfNeeded();
    dialog_.reset();
}

bool LongRun::escapeHeld() const {
    return window_.keys && window_.keys->isDown(Key::Escape);
}

} // namespace vek2
