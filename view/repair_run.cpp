#include "repair_run.h"

#include "key_state.h"

#include <wx/app.h>
#include <wx/progdlg.h>
#include <wx/window.h>

#include <algorithm>
#include <string>

namespace vek2 {

std::wstring repairProgressText(long long tried, int found) {
    return wxString::Format(_(L"Проверено изменений: %lld\nНайдено правок: %d"), tried, found)
        .ToStdWstring();
}

RepairRun::RepairRun(wxWindow* window, RepairRunSettings settings)
    : window_(window), settings_(std::move(settings)) {}

RepairRun::~RepairRun() = default;

void RepairRun::openProgress() {
    progress_ = std::make_unique<wxProgressDialog>(
        _(L"Идет поиск правки"), repairProgressText(0, 0), 100, window_,
        wxPD_CAN_SKIP | wxPD_ELAPSED_TIME | wxPD_AUTO_HIDE | wxPD_APP_MODAL);
    // Escape in the dialog stops the search as Skip does; the dialog itself
    // would do nothing with it, and the frame must not see it (it closes).
    progress_->Bind(wxEVT_CHAR_HOOK, &RepairRun::onProgressKey, this);
    if (window_) {
        const wxPoint corner = window_->GetScreenPosition() + window_->GetSize();
        progress_->Move(corner - progress_->GetSize() - wxSize(1, 1));
    }
    // The keyboard goes to the dialog (for Escape) also where no window
    // manager hands it over.
    progress_->Raise();
}

void RepairRun::onProgressKey(wxKeyEvent& event) {
    if (event.GetKeyCode() == WXK_ESCAPE)
        stop_ = true;
    else
        event.Skip();
}

bool RepairRun::onProgress(const AnalysisProgress& progress) {
    if (settings_.keys && settings_.keys->isDown(Key::Escape))
        stop_ = true;
    if (!progress_ && progress.seconds >= settings_.progressDelay && !stop_)
        openProgress();
    if (progress_) {
        // Lets the toolkit handle pending events, the Skip button among them.
        bool skipped = false;
        const wxString text = repairProgressText(progress.done, progress.found);
        if (progress.stage == AnalysisStage::repairSearch && progress.total > 0) {
            const long long share = 100 * progress.done / progress.total;
            progress_->Update(static_cast<int>(std::clamp(share, 0LL, 99LL)), text, &skipped);
        } else {
            progress_->Pulse(text, &skipped);
        }
        if (skipped)
            stop_ = true;
    }
    return stop_.load();
}

RepairResult RepairRun::run(const Puzzle& puzzle) {
    AnalysisControl control;
    control.stop = &stop_;
    control.timeLimit = settings_.timeLimit;
    control.progressInterval = kRefreshInterval;
    control.progress = [this](const AnalysisProgress& progress) { return onProgress(progress); };
    RepairResult result = suggestRepairs(puzzle, settings_.options, control);
    if (progress_) {
        progress_->Hide();
        wxYieldIfNeeded();
        progress_.reset();
    }
    return result;
}

} // namespace vek2
