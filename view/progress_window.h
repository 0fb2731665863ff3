#pragma once
// The progress of the work the author waits for, at the canvas's bottom
// right: the stage, a gauge, the time so far and Skip. It only shows what it
// is told; Skip and Escape typed in it ask its owner to stop the work.
#include <wx/dialog.h>

#include <functional>

class wxGauge;
class wxStaticText;

namespace vek2 {

class ProgressWindow : public wxDialog {
public:
    ProgressWindow(wxWindow* canvas, const wxString& title, std::function<void()> skip);

    // done of total (total 0: only a pulse), after seconds of work.
    void show(const wxString& stage, long long done, long long total, double seconds);
    wxString stage() const;
    // Keeps to the canvas's corner, also after it or the text changed size.
    void placeAtCorner();

private:
    void onKey(wxKeyEvent& event);

    wxWindow* canvas_;
    std::function<void()> skip_;
    wxStaticText* stage_;
    wxGauge* gauge_;
    wxStaticText* elapsed_;
    int pulses_ = 0;
};

} // namespace vek2
