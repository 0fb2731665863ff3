#pragma once
// Title bars cut a caption that is wider than their window: a dialog made
// at least as wide as its caption needs keeps it whole.
#include <wx/string.h>

class wxTopLevelWindow;
class wxWindow;

namespace vek2 {

// The width a window needs for the caption in its title bar, the window
// manager's buttons and margins included, at most the width of its screen.
int captionWidth(const wxWindow& window, const wxString& caption);

// Widens the window (and its minimum size) to captionWidth of its title
// when it is narrower; call it after the window got its fitted size.
void keepCaptionWhole(wxTopLevelWindow& window);

} // namespace vek2
