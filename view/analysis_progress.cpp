#include "analysis_progress.h"

#include "clock.h"
#include "key_state.h"

#include <wx/progdlg.h>
#include <wx/window.h>

namespace vek2 {

AnalysisProgressDialog::AnalysisProgressDialog(wxWindow* window, wxString title, const Clock& clock,
                                               const KeyState& keys)
    : window_(window), title_(std::move(title)), clock_(clock), keys_(keys), started_(clock.now()) {
    control_.progressInterval = kProgressInterval;
    control_.progress = [this](const AnalysisProgress& progress) { return update(progress); };
}

AnalysisProgressDialog::~AnalysisProgressDialog() = default;

void AnalysisProgressDialog::open() {
    dialog_ = std::make_unique<wxProgressDialog>(title_, wxString(), 100, window_,
                                                 wxPD_CAN_SKIP | wxPD_ELAPSED_TIME |
                                                     wxPD_AUTO_HIDE | wxPD_APP_MODAL);
    placeAtCorner();
}

void AnalysisProgressDialog::placeAtCorner() {
    if (!window_ || !dialog_)
        return;
    const wxPoint corner = window_->GetScreenPosition() + window_->GetSize();
    dialog_->Move(corner - dialog_->GetSize() - wxSize(1, 1));
}

void AnalysisProgressDialog::close() {
    dialog_.reset();
}

bool AnalysisProgressDialog::update(const AnalysisProgress& progress) {
    if (keys_.isDown(Key::Escape))
        return true;
    if (!dialog_ && clock_.now() - started_ < kProgressDelay)
        return false;
    if (!dialog_)
        open();
    ++updates_;
    // The gauge shows the share of cells decided while the map is made,
    // and only that something happens before.
    const int value =
        progress.total > 0 ? static_cast<int>(99 * progress.done / progress.total) : updates_ % 100;
    bool skipped = false;
    const wxSize before = dialog_->GetSize();
    dialog_->Update(value, progressText(progress), &skipped);
    // A longer text widens the dialog: it keeps to the corner.
    if (dialog_ && dialog_->GetSize() != before)
        placeAtCorner();
    return skipped;
}

wxString progressText(const AnalysisProgress& progress) {
    switch (progress.stage) {
    case AnalysisStage::lineLogic:
        return _(L"Логика строк");
    case AnalysisStage::encoding:
        return _(L"Подготовка поиска");
    case AnalysisStage::otherSolution:
        return _(L"Поиск другого решения");
    case AnalysisStage::ambiguityMap:
        return wxString::Format(_(L"Неоднозначные клетки: проверено %lld из %lld"), progress.done,
                                progress.total);
    case AnalysisStage::repairSearch:
    case AnalysisStage::done:
        break;
    }
    return wxString();
}

} // namespace vek2
