#pragma once
// Gives the keyboard back to the canvas after every modal dialog: the window
// system leaves it nowhere in particular, and the frame's keys (zoom, undo,
// the arrows, Escape) would do nothing until the author clicked or pressed Tab.
#include <wx/modalhook.h>

namespace vek2 {

class Vek2Frm;

class FocusAfterDialogs : public wxModalDialogHook {
public:
    explicit FocusAfterDialogs(Vek2Frm& frame);
    ~FocusAfterDialogs() override;

protected:
    int Enter(wxDialog* dialog) override;
    void Exit(wxDialog* dialog) override;

private:
    Vek2Frm& frame_;
};

} // namespace vek2
