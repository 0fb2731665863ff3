#include "preview_pane.h"

#include <wx/dcbuffer.h>

namespace vek2 {

PreviewPane::PreviewPane(wxWindow* parent)
    : wxWindow(parent, wxID_ANY, wxPoint(0, 0), wxSize(kPreviewPaneWidth, kPreviewPaneHeight), 0) {
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    SetBackgroundColour(*wxWHITE);
    SetDoubleBuffered(true);
    Bind(wxEVT_PAINT, &PreviewPane::onPaint, this);
}

void PreviewPane::setBitmap(const wxBitmap& bitmap) {
    // The canvas hands over the view's bitmap at every repaint; bitmaps share
    // their data, so an unchanged picture is recognised cheaply.
    if (bitmap.IsSameAs(bitmap_))
        return;
    bitmap_ = bitmap;
    Refresh(false);
}

void PreviewPane::onPaint(wxPaintEvent&) {
    wxAutoBufferedPaintDC dc(this);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    if (bitmap_.IsOk())
        dc.DrawBitmap(bitmap_, 0, 0);
}

} // namespace vek2
