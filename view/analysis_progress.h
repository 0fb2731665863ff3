#pragma once
// A long analysis (the uniqueness check) shown in the window: it runs on the
// thread of the window, which stays alive because the analysis calls back
// about every kProgressInterval seconds. A run that lasts longer than
// kProgressDelay gets a progress dialog at the window's bottom right, like a
// solving run; its Skip button and a held Escape stop the analysis.
#include "analysis_control.h"

#include <wx/string.h>

#include <memory>

class wxProgressDialog;
class wxWindow;

namespace vek2 {

class Clock;
class KeyState;

class AnalysisProgressDialog {
public:
    // window: the parent of the dialog, whose corner it sits at (may be
    // null); clock: the time that decides when the dialog opens; keys: asked
    // for Escape at every call back.
    AnalysisProgressDialog(wxWindow* window, wxString title, const Clock& clock,
                           const KeyState& keys);
    ~AnalysisProgressDialog();
    AnalysisProgressDialog(const AnalysisProgressDialog&) = delete;
    AnalysisProgressDialog& operator=(const AnalysisProgressDialog&) = delete;

    static constexpr double kProgressDelay = 0.3;
    static constexpr double kProgressInterval = 0.05;

    // The control to hand to the analysis; valid while this object lives.
    const AnalysisControl& control() const { return control_; }

    // The analysis's call back: opens or moves the dialog and lets the
    // toolkit handle pending events. True: stop (Skip or Escape).
    bool update(const AnalysisProgress& progress);

    wxProgressDialog* dialog() const { return dialog_.get(); }
    void open();
    // Takes the dialog away (the analysis has returned).
    void close();

private:
    void placeAtCorner();

    wxWindow* window_;
    wxString title_;
    const Clock& clock_;
    const KeyState& keys_;
    double started_;
    int updates_ = 0;
    std::unique_ptr<wxProgressDialog> dialog_;
    AnalysisControl control_;
};

// The text the dialog shows for the stage the analysis is in (Russian).
wxString progressText(const AnalysisProgress& progress);

} // namespace vek2
