#pragma once
// The pane beside the canvas: shows one bitmap at its top-left corner on
// white; whatever does not fit is cut off.
#include <wx/bitmap.h>
#include <wx/window.h>

namespace vek2 {

// The pane's size when it is docked beside the canvas.
inline constexpr int kPreviewPaneWidth = 200;
inline constexpr int kPreviewPaneHeight = 222;

class PreviewPane : public wxWindow {
public:
    explicit PreviewPane(wxWindow* parent);

    // Shows the bitmap (repainting only when it changed).
    void setBitmap(const wxBitmap& bitmap);
    const wxBitmap& bitmap() const { return bitmap_; }

private:
    void onPaint(wxPaintEvent& event);

    wxBitmap bitmap_;
};

} // namespace vek2
