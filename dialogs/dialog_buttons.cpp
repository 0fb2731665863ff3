/*
 * Builds the row of confirming and cancelling buttons for a dialog; the caller places the returned
 * sizer.
 */
#include "dialog_buttons.h"

#include <wx/button.h>
#include <wx/dialog.h>
#include <wx/sizer.h>

namespace vek2 {

wxSizer* confirmButtons(wxDialog& dialog) {
    auto* ok = new wxButton(&dialog, wxID_OK, _(L"ОК"));
    auto* cancel = new wxButton(&dialog, wxID_CANCEL, _(L"Отмена"));
    ok->SetDefault();
    dialog.SetAffirmativeId(wxID_OK);
    dialog.SetEscapeId(wxID_CANCEL);
    auto* row = new wxBoxSizer(wxHORIZONTAL);
    // Equal proportions let both buttons share the row's spare width.
    row->Add(ok, 1, wxEXPAND);
    row->AddSpacer(4);
    row->Add(cancel, 1, wxEXPAND);
    return row;
}

} // namespace vek2
