#pragma once
// The scrolled window in the middle of the main frame on which the current
// view draws the field. At every repaint it decides the cell size, sizes the
// scrollable area, lets the view draw, refreshes the preview pane and brings
// the history and editing tools and the status bar in line.
#include <wx/scrolwin.h>

#include <functional>

class wxAuiToolBar;
class wxDocParentFrame;

namespace vek2 {

class PreviewPane;
class Vek2View;

class Vek2Canvas : public wxScrolledWindow {
public:
    static constexpr int kScrollUnit = 20; // pixels per scroll unit

    // updateStatus rewrites the frame's status bar; it is called at the end
    // of every repaint.
    Vek2Canvas(wxDocParentFrame* frame, wxAuiToolBar* toolbar, std::function<void()> updateStatus);

    void OnDraw(wxDC& dc) override;

    // The pane on the frame's right that shows the view's preview image.
    PreviewPane* previewPane() const { return previewPane_; }
    Vek2View* currentView() const;
    // The client area the canvas has without scroll bars: the area a fitted
    // drawing gets once the bars of a larger zoom have gone.
    wxSize fitArea() const;

private:
    void onMouse(wxMouseEvent& event);
    void updateTools(const Vek2View* view);

    wxDocParentFrame* frame_;
    wxAuiToolBar* toolbar_;
    PreviewPane* previewPane_;
    std::function<void()> updateStatus_;
    wxSize virtualSize_;
};

} // namespace vek2
