// The main frame's key hook: it sees every key pressed in the frame before
// the menus and the child windows do, so it must leave alone the keys meant
// for an open menu.
#include "cursor_commands.h"
#include "edit_commands.h"
#include "job_window.h"
#include "key_state.h"
#include "preview_pane.h"
#include "scale.h"
#include "solve_commands.h"
#include "vek2_canvas.h"
#include "vek2_frm.h"
#include "view_commands.h"
#include "window_keys.h"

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
    const std::optional<PressedKey> pressed =
        windowKeyOf(event.GetKeyCode(), event.ControlDown(), event.ShiftDown(),
                    event.AltDown() || event.MetaDown());
    // While the author's work runs, Escape stops it and the field only
    // zooms; nothing else may start or change anything under it.
    if (jobs_->busy()) {
        if (pressed && pressed->action == WindowKeyAction::escape)
            jobs_->stop();
        else if (pressed && pressed->whileBusy)
            onWindowKey(*pressed);
        return;
    }
    if (!pressed) {
        event.Skip();
        return;
    }
    onWindowKey(*pressed);
}

void Vek2Frm::onWindowKey(const PressedKey& key) {
    using A = WindowKeyAction;
    switch (key.action) {
    case A::solve:
        solving_->solve();
        return;
    case A::escape:
        // Escape held down to stop a solving run repeats after the run is
        // over; only a press after its release closes the window.
        if (!escapeHeldSinceRun_)
            Close();
        return;
    case A::zoomIn:
        viewing_->zoom(ZoomStep::In);
        return;
    case A::zoomOut:
        viewing_->zoom(ZoomStep::Out);
        return;
    case A::zoomFit:
        viewing_->zoom(ZoomStep::Fit);
        return;
    case A::undo:
        editing_->undo();
        return;
    case A::redo:
        editing_->redo();
        return;
    case A::moveLeft:
        moveBy(-1, 0);
        return;
    case A::moveUp:
        moveBy(0, -1);
        return;
    case A::moveRight:
        moveBy(1, 0);
        return;
    case A::moveDown:
        moveBy(0, 1);
        return;
    case A::penTool:
        setTool(EditTool::pen);
        return;
    case A::lineTool:
        setTool(EditTool::line);
        return;
    case A::rectangleTool:
        setTool(EditTool::rectangle);
        return;
    case A::fillTool:
        setTool(EditTool::fill);
        return;
    case A::areaTool:
        setTool(EditTool::area);
        return;
    case A::colour:
        setColour(static_cast<std::uint8_t>(key.colour));
        return;
    case A::clueNumbers:
        viewing_->showDigits();
        return;
    case A::paintCursorCell:
        cursor_->paint(false);
        return;
    case A::clearCursorCell:
        cursor_->paint(true);
        return;
    }
}

void Vek2Frm::moveBy(int dx, int dy) {
    // A selected area moves; without one the pen's cursor does.
    if (!editing_->moveSelection(dx, dy))
        cursor_->move(dx, dy);
}

} // namespace vek2
