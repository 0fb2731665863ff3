#pragma once
// The end of a floating list of changes to the picture (repair suggestions,
// the changes that make it publishable): the list goes, the keyboard comes
// back to the frame, also where no window manager hands it back, and the
// field stops previewing a change.
#include "window_parts.h"

class wxDialog;

namespace vek2 {

// viewGoing: the view is being closed, and its preview goes with it.
void closeChangeList(wxDialog& list, const WindowParts& parts, bool viewGoing);

} // namespace vek2
