#include "focus_after_dialogs.h"

#include "vek2_frm.h"

namespace vek2 {

FocusAfterDialogs::FocusAfterDialogs(Vek2Frm& frame) : frame_(frame) {
    Register();
}

FocusAfterDialogs::~FocusAfterDialogs() {
    Unregister();
}

int FocusAfterDialogs::Enter(wxDialog*) {
    return wxID_NONE; // the dialog is shown as usual
}

void FocusAfterDialogs::Exit(wxDialog*) {
    // The dialog is still on screen here; the window system moves the focus
    // once it has gone.
    frame_.CallAfter([this] { frame_.focusCanvas(); });
}

} // namespace vek2
