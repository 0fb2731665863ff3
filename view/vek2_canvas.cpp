/*
 * Keeps the window in step with the current view and sorts mouse input into edits and scrolling.
 * Showing a view and resizing the window both lead to layoutView, which has the view compute its
 * geometry, passes the resulting size to the scrolled window and fetches the preview. OnDraw then
 * paints from that stored geometry, so a layout must come before the repaint. The view is looked
 * up through the frame's document manager at each use, and every caller handles null.
 */
#include "vek2_canvas.h"

#include "preview_pane.h"
#include "vek2_view.h"

#include <wx/docview.h>

#include <algorithm>

namespace vek2 {

Vek2Canvas::Vek2Canvas(wxDocParentFrame* frame)
    : wxScrolledWindow(frame, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxScrolledWindowStyle),
      frame_(frame) {
    SetDoubleBuffered(true);
    // The pane belongs to the frame, which docks it beside the canvas.
    previewPane_ = new PreviewPane(frame);
    for (const auto& type : {wxEVT_LEFT_DOWN, wxEVT_LEFT_UP, wxEVT_RIGHT_DOWN, wxEVT_RIGHT_UP,
                             wxEVT_MOTION, wxEVT_MOUSEWHEEL})
        Bind(type, &Vek2Canvas::onMouse, this);
    Bind(wxEVT_SIZE, &Vek2Canvas::onSize, this);
}

Vek2View* Vek2Canvas::currentView() const {
    wxDocManager* manager = frame_->GetDocumentManager();
    return manager ? dynamic_cast<Vek2View*>(manager->GetCurrentView()) : nullptr;
}

wxSize Vek2Canvas::fitArea() const {
    // GetSize includes the space scroll bars take, so the fit does not change when bars appear or
    // vanish.
    return GetSize() - GetWindowBorderSize();
}

void Vek2Canvas::showView() {
    layoutView();
    Refresh(false);
}

void Vek2Canvas::showNoView() {
    previewPane_->setBitmap(wxNullBitmap);
    Refresh();
}

void Vek2Canvas::layoutView() {
    Vek2View* view = currentView();
    if (!view) {
        previewPane_->setBitmap(wxNullBitmap);
        return;
    }
    view->layout(fitArea());
    const wxSize virtualSize = view->geometry().virtualSize();
    // A new virtual size can toggle scroll bars and so resize the client area, which leads back
    // here through onSize. Storing the size before the call lets that nested pass find it
    // unchanged and stop.
    if (virtualSize != virtualSize_) {
        virtualSize_ = virtualSize;
        SetVirtualSize(virtualSize);
    }
    const wxSize pane = previewPane_->GetClientSize();
    previewPane_->setBitmap(view->previewImage(pane.x, pane.y));
}

void Vek2Canvas::onSize(wxSizeEvent& event) {
    // A fitted drawing follows the window.
    layoutView();
    event.Skip();
}

void Vek2Canvas::OnDraw(wxDC& dc) {
    if (Vek2View* view = currentView()) {
        view->OnDraw(&dc);
        return;
    }
    // Blank, also right after a document was closed.
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
}

void Vek2Canvas::onMouse(wxMouseEvent& event) {
    Vek2View* view = currentView();
    if (!view)
        return;
    const bool button = event.ButtonDown() || event.ButtonUp();
    const bool drag = event.GetEventType() == wxEVT_MOTION && event.ButtonIsDown(wxMOUSE_BTN_ANY);
    if (button || drag) {
        // GetViewStart counts scroll units, while the view expects pixels: a start of 3 becomes
        // 60.
        const wxPoint start = GetViewStart();
        view->mouseEvent(event, start.x * kScrollUnit, start.y * kScrollUnit);
    }
    if (event.GetEventType() == wxEVT_MOUSEWHEEL && event.GetWheelRotation() != 0 &&
        event.GetWheelDelta() != 0) {
        // Turning the wheel towards the user gives negative notches: rotation -240 at delta 120 is
        // -2, so a vertical start of 5 becomes 7. Horizontal wheels count the other way, hence the
        // plus there.
        const int notches = event.GetWheelRotation() / event.GetWheelDelta();
        const wxPoint start = GetViewStart();
        if (event.GetWheelAxis() == wxMOUSE_WHEEL_HORIZONTAL)
            Scroll(std::max(0, start.x + notches), start.y);
        else if (event.ShiftDown())
            Scroll(std::max(0, start.x - notches), start.y);
        else
            Scroll(start.x, std::max(0, start.y - notches));
        Refresh(false);
    }
    // Not skipped: the scrolled window must not scroll by the wheel again.
}

} // namespace vek2
