#pragma once
// The program's message boxes and questions. They are the toolkit's generic
// boxes rather than GTK's: their buttons carry the program's own labels
// whatever the process locale says, and each is at least as wide as its
// caption, which a window manager would otherwise cut short.
#include <wx/string.h>

class wxWindow;

namespace vek2 {

// As wxMessageBox: style takes wxOK or wxYES_NO (with wxCANCEL) and an icon;
// returns wxOK, wxYES, wxNO or wxCANCEL.
// Its text is broken into lines of a readable width that fits the screen.
int showMessage(const wxString& message, const wxString& caption, long style,
                wxWindow* parent = nullptr);

// The widest a line of a box's text may be on the screen of `window`.
int messageTextWidth(const wxWindow* window);
} // namespace vek2
