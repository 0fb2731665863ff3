#include "progress_window.h"

#include <wx/button.h>
#include <wx/frame.h>
#include <wx/gauge.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <algorithm>

namespace vek2 {

ProgressWindow::ProgressWindow(wxWindow* canvas, const wxString& title, std::function<void()> skip)
    : wxDialog(wxGetTopLevelParent(canvas), wxID_ANY, title, wxDefaultPosition, wxDefaultSize,
               wxCAPTION | wxFRAME_FLOAT_ON_PARENT | wxFRAME_TOOL_WINDOW),
      canvas_(canvas), skip_(std::move(skip)) {
    auto* sizer = new wxBoxSizer(wxVERTICAL);
    stage_ = new wxStaticText(this, wxID_ANY, wxString());
    gauge_ = new wxGauge(this, wxID_ANY, 100, wxDefaultPosition, wxSize(FromDIP(300), -1));
    elapsed_ = new wxStaticText(this, wxID_ANY, wxString());
    auto* skipButton = new wxButton(this, wxID_ANY, _(L"Пропустить"));
    sizer->Add(stage_, 0, wxALL | wxEXPAND, FromDIP(8));
    sizer->Add(gauge_, 0, wxLEFT | wxRIGHT | wxEXPAND, FromDIP(8));
    sizer->Add(elapsed_, 0, wxALL, FromDIP(8));
    sizer->Add(skipButton, 0, wxALL | wxALIGN_RIGHT, FromDIP(8));
    SetSizerAndFit(sizer);
    skipButton->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { skip_(); });
    // Escape stops the work as Skip does; the frame must not see it (it
    // closes the window).
    Bind(wxEVT_CHAR_HOOK, &ProgressWindow::onKey, this);
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) { skip_(); });
    placeAtCorner();
}

void ProgressWindow::show(const wxString& stage, long long done, long long total, double seconds) {
    if (stage_->GetLabel() != stage) {
        stage_->SetLabel(stage);
        // A longer text widens the dialog: it keeps to the corner.
        const wxSize before = GetSize();
        Fit();
        if (GetSize() != before)
            placeAtCorner();
    }
    // The gauge shows the share of the stage done where it is known, and
    // only that something happens where it is not.
    gauge_->SetValue(total > 0 ? static_cast<int>(std::clamp(99 * done / total, 0LL, 99LL))
                               : ++pulses_ % 100);
    const long whole = static_cast<long>(seconds);
    elapsed_->SetLabel(wxString::Format(_(L"Прошло времени: %ld:%02ld:%02ld"), whole / 3600,
                                        whole / 60 % 60, whole % 60));
}

wxString ProgressWindow::stage() const {
    return stage_->GetLabel();
}

void ProgressWindow::placeAtCorner() {
    const wxPoint corner = canvas_->GetScreenPosition() + canvas_->GetSize();
    Move(corner - GetSize() - wxSize(1, 1));
}

void ProgressWindow::onKey(wxKeyEvent& event) {
    if (event.GetKeyCode() == WXK_ESCAPE)
        skip_();
    else
        event.Skip();
}

} // namespace vek2
