/*
 * Connects the scrolled window to whichever view the document manager has current, looking it up
 * afresh each time instead of storing it. View changes and size events go through layoutView,
 * which gives the view its area and then takes the scroll range and the preview from the result,
 * so painting relies on a layout done before. Mouse buttons and drags go on to the view with the
 * scroll offset, while the wheel scrolls or, with Ctrl, zooms through the frame's command.
 */
#include "vek2_canvas.h"

#include "command_ids.h"
#include "preview_pane.h"
#include "vek2_view.h"

#include <wx/docview.h>

#include <algorithm>
#include <cmath>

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
    // The new size is stored before it is set: if scroll bars coming or going raise another size
    // event, the nested layout finds the size unchanged and does not set it again.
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
        // Event positions count from the visible corner, so the view also needs the scroll offset
        // in pixels: 3 units are 60.
        const wxPoint start = GetViewStart();
        view->mouseEvent(event, start.x * kScrollUnit, start.y * kScrollUnit);
    }
    if (event.GetEventType() == wxEVT_MOUSEWHEEL && event.GetWheelRotation() != 0 &&
        event.GetWheelDelta() != 0) {
        const int notches = event.GetWheelRotation() / event.GetWheelDelta();
        // Turning the wheel up gives positive notches, which lower the vertical position. The
        // positions below are kept at 0 or more because Scroll takes -1 as "leave this direction
        // alone".
        const wxPoint start = GetViewStart();
        if (event.ControlDown() && event.GetWheelAxis() == wxMOUSE_WHEEL_VERTICAL)
            zoomAround(event.GetPosition(), notches);
        else if (event.GetWheelAxis() == wxMOUSE_WHEEL_HORIZONTAL)
            Scroll(std::max(0, start.x + notches), start.y);
        else if (event.ShiftDown())
            Scroll(std::max(0, start.x - notches), start.y);
        else
            Scroll(start.x, std::max(0, start.y - notches));
        Refresh(false);
    }
    // Not skipped: the scrolled window must not scroll by the wheel again.
}

void Vek2Canvas::zoomAround(wxPoint pointer, int notches) {
    Vek2View* view = currentView();
    for (int i = 0; i < std::abs(notches) && view && view->cellSize() > 0; ++i) {
        // The point of the drawing under the pointer, in cells, stays under it.
        const wxPoint start = GetViewStart();
        // Measured before the zoom, since the command changes the cell size. With cells of 10, a
        // start of 5 units and the pointer at 100, x is (100 + 100) / 10 = 20 cells; at 11 pixels
        // a cell the new start is (220 - 100) / 20 = 6 units.
        const int before = view->cellSize();
        const double x = (start.x * kScrollUnit + pointer.x) / static_cast<double>(before);
        const double y = (start.y * kScrollUnit + pointer.y) / static_cast<double>(before);
        // The zoom is the frame's command, as from its menu.
        wxCommandEvent zoom(wxEVT_MENU, idOf(notches > 0 ? CommandId::ZoomIn : CommandId::ZoomOut));
        zoom.SetEventObject(this);
        frame_->GetEventHandler()->ProcessEvent(zoom);
        // The command may have changed the current view, so it is fetched again; an unchanged cell
        // size ends the loop, as further notches would do nothing either.
        view = currentView();
        if (!view || view->cellSize() == before)
            break;
        const auto unitAt = [](double cells, int cell, int at) {
            return std::max(0, static_cast<int>(std::lround((cells * cell - at) / kScrollUnit)));
        };
        Scroll(unitAt(x, view->cellSize(), pointer.x), unitAt(y, view->cellSize(), pointer.y));
    }
}

} // namespace vek2
