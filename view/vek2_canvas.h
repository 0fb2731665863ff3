#pragma once
// The scrolled window in the middle of the main frame on which the current
// view draws the field. At every change of the view, its document or the
// window's size it lays the view out, sizes the scrollable area and shows
// the preview; a repaint only lets the view paint.
#include <wx/scrolwin.h>

class wxDocParentFrame;

namespace vek2 {

class PreviewPane;
class Vek2View;

class Vek2Canvas : public wxScrolledWindow {
public:
    static constexpr int kScrollUnit = 20; // pixels per scroll unit

    explicit Vek2Canvas(wxDocParentFrame* frame);

    void OnDraw(wxDC& dc) override;
    // The current view or its document changed: lay it out and repaint.
    void showView();
    // The view is going or gone: a blank canvas and no preview.
    void showNoView();

    // The pane on the frame's right that shows the view's preview image.
    PreviewPane* previewPane() const { return previewPane_; }
    Vek2View* currentView() const;
    // The client area the canvas has without scroll bars: the area a fitted
    // drawing gets once the bars of a larger zoom have gone.
    wxSize fitArea() const;

private:
    void onMouse(wxMouseEvent& event);
    void onSize(wxSizeEvent& event);
    void layoutView();
    // Ctrl and the wheel: the frame's zoom a step a notch, keeping the
    // point under the pointer where it is.
    void zoomAround(wxPoint pointer, int notches);

    wxDocParentFrame* frame_;
    PreviewPane* previewPane_;
    wxSize virtualSize_;
};

} // namespace vek2
