/*
 * Closes a floating change list, gives the keyboard back to the frame if the list had it, and
 * clears the view's preview.
 */
#include "change_list_close.h"

#include "vek2_view.h"

#include <wx/dialog.h>
#include <wx/frame.h>

namespace vek2 {

void closeChangeList(wxDialog& list, const WindowParts& parts, bool viewGoing) {
    // Asked before Destroy, which may take the activity away from the list.
    const bool hadKeyboard = list.IsActive();
    list.Destroy();
    if (hadKeyboard && !parts.window.IsBeingDeleted()) {
        parts.window.Raise();
        parts.signals.focusCanvas();
    }
    if (Vek2View* view = parts.current.currentView(); view && !viewGoing)
        view->setChangePreview({});
}

} // namespace vek2
