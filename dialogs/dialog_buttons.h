#pragma once
// The confirm and cancel buttons of the program's small dialogs, labelled in
// the program's language whatever GTK's stock labels would say: Enter
// confirms, Escape and the close box cancel.
class wxDialog;
class wxSizer;

namespace vek2 {

// Creates "ОК" (the default button) and "Отмена" in a row; the caller adds
// the row to the dialog's sizer.
wxSizer* confirmButtons(wxDialog& dialog);

} // namespace vek2
