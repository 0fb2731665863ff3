// The main frame's key hook: it sees every key pressed in the frame before
// the menus and the child windows do, so it must leave alone the keys meant
// for an open menu.
#include "edit_commands.h"
#include "job_window.h"
#include "key_state.h"
#include "preview_pane.h"
#include "scale.h"
#include "solve_commands.h"
#include "vek2_canvas.h"
#include "vek2_frm.h"
#include "view_commands.h"

#include <wx/aui/auibar.h>

namespace vek2 {

bool Vek2Frm::keyHookApplies() const {
    if (openMenus_ > 0)
        return false;
    // No focus at all happens between two dialogs; the keys still reach the
    // frame only while it is the active window.
    const wxWindow* focus = wxWindow::FindFocus();
    return !focus || focus == canvas_ || focus == this || focus == toolBar_ ||
           focus == canvas_->previewPane();
}

void Vek2Frm::onMenuOpen(wxMenuEvent& event) {
    ++openMenus_;
    event.Skip();
}

void Vek2Frm::onMenuClose(wxMenuEvent& event) {
    if (openMenus_ > 0)
        --openMenus_;
    event.Skip();
}

void Vek2Frm::onCharHook(wxKeyEvent& event) {
    if (!keyHookApplies()) {
        event.Skip();
        return;
    }
    const int key = event.GetKeyCode();
    // While the author's work runs, Escape stops it and the field only
    // zooms; nothing else may start or change anything under it.
    if (jobs_->busy() && key == WXK_ESCAPE) {
        jobs_->stop();
        return;
    }
    if (jobs_->busy() && key != '+' && key != '=' && key != WXK_NUMPAD_ADD && key != '-' &&
        key != WXK_NUMPAD_SUBTRACT && key != '0' && key != WXK_NUMPAD0 && key != WXK_NUMPAD_INSERT)
        return;
    switch (key) {
    case WXK_RETURN:
    case WXK_NUMPAD_ENTER:
        solving_->solve();
        return;
    case WXK_ESCAPE:
        // Escape held down to stop a solving run repeats after the run is
        // over; only a press after its release closes the window.
        if (!escapeHeldSinceRun_)
            Close();
        return;
    case '+':
    case '=':
    case WXK_NUMPAD_ADD:
        viewing_->zoom(ZoomStep::In);
        return;
    case '-':
    case WXK_NUMPAD_SUBTRACT:
        viewing_->zoom(ZoomStep::Out);
        return;
    case '0':
    case WXK_NUMPAD0:
    case WXK_NUMPAD_INSERT:
        viewing_->zoom(ZoomStep::Fit);
        return;
    case 'Z':
        if (event.ControlDown()) {
            if (event.ShiftDown())
                editing_->redo();
            else
                editing_->undo();
            return;
        }
        break;
    case 'Y':
        if (event.ControlDown()) {
            editing_->redo();
            return;
        }
        break;
    case WXK_LEFT:
        editing_->moveSelection(-1, 0);
        return;
    case WXK_UP:
        editing_->moveSelection(0, -1);
        return;
    case WXK_RIGHT:
        editing_->moveSelection(1, 0);
        return;
    case WXK_DOWN:
        editing_->moveSelection(0, 1);
        return;
    default:
        break;
    }
    // The tools and colours have keys of their own, without a modifier.
    if (!event.HasAnyModifiers() && toolKey(key))
        return;
    event.Skip();
}

bool Vek2Frm::toolKey(int key) {
    if (key >= '1' && key <= '8') {
        setColour(static_cast<std::uint8_t>(key - '0'));
        return true;
    }
    switch (key) {
    case 'P':
        setTool(EditTool::pen);
        return true;
    case 'L':
        setTool(EditTool::line);
        return true;
    case 'R':
        setTool(EditTool::rectangle);
        return true;
    case 'F':
        setTool(EditTool::fill);
        return true;
    case 'S':
        setTool(EditTool::area);
        return true;
    case 'D':
        viewing_->showDigits();
        return true;
    default:
        return false;
    }
}

} // namespace vek2
