#pragma once
// The view of a crossword document: zoom and editing state, the drawing of
// the field with its clues, grid and editing previews, and the small preview
// image beside the canvas. It reaches its window only through the host it
// was created with.
#include "document_change.h"
#include "editing_state.h"
#include "field_geometry.h"
#include "field_painter.h"
#include "repair_search.h"

#include <wx/bitmap.h>
#include <wx/docview.h>
#include <wx/gdicmn.h>

#include <cstdint>
#include <vector>

class wxDC;
class wxMouseEvent;

namespace vek2 {

class Crossword;
class Vek2Doc;
class ViewHost;

class Vek2View : public wxView {
public:
    explicit Vek2View(ViewHost& host);
    ~Vek2View() override;

    bool OnCreate(wxDocument* doc, long flags) override;
    // Paints the document with the geometry laid out last, and nothing else.
    void OnDraw(wxDC* dc) override;
    // Every change of the document arrives here; the view only asks its
    // window to show it.
    void OnUpdate(wxView* sender, wxObject* hint = nullptr) override;
    // The framework's news of a new file name goes to the host, which words
    // the title.
    void OnChangeFilename() override;

    Vek2Doc* document() const;
    const Crossword& crossword() const;

    // --- zoom and geometry ---
    // Pixels per cell chosen by the author; 0 = fit to the window.
    int scale() const { return scale_; }
    void setScale(int scale);
    // Lays the drawing out for a canvas whose client area without scroll
    // bars is fitArea: at the author's scale, or fitted. The window does this
    // at every change of the document, the view or its own size.
    void layout(wxSize fitArea);
    // Lays the drawing out at cellSize pixels per cell.
    void setCellSize(int cellSize);
    const FieldGeometry& geometry() const { return geometry_; }
    // Pixels per cell in use.
    int cellSize() const { return geometry_.cell; }
    // A view the frame has not seen yet starts with the stored zoom and an
    // empty history; a view that stayed open keeps both.
    bool adopted() const { return adopted_; }
    void adopt(int userscale);

    // --- editing tools ---
    const EditingState& editing() const { return editing_; }
    void setColour(std::uint8_t colour);
    void setSelectMode(bool on);
    void setFillMode(bool on);
    // Selects the area in cells, as a drag of the area tool does.
    void select(const wxRect& area);

    // Mouse entry of the canvas: presses, releases and drags, with the scroll
    // offset of the canvas in pixels. A press over the field starts an edit,
    // the release carries it out: a rectangle in drawColour, a flood fill
    // (Shift at the release or the fill tool; Ctrl keeps the outline), or,
    // with the area tool, a new selection or a move of the selected area.
    void mouseEvent(const wxMouseEvent& event, int scrollX, int scrollY);
    // Moves the selected area by whole cells, kept inside the field, as one
    // undoable edit (also for an offset of 0). A selection that no longer
    // lies inside the field is left alone.
    void moveSelection(int dx, int dy);

    // --- suggested changes ---
    // Cells drawn over the field in their new colour, framed; the picture
    // itself stays as it is. Empty: none.
    const std::vector<CellChange>& changePreview() const { return changePreview_; }
    void setChangePreview(std::vector<CellChange> changes);

    // The picture in small, with orange marker strips right of and below it
    // that show a white gap beside every empty or solid line, enlarged to fit
    // a pane of the given size; made again only for another revision or pane.
    const wxBitmap& previewImage(int paneWidth, int paneHeight);

private:
    // Sets dragCell to the field cell under the pixel, clamped into the
    // field; false when the pixel is not over the field.
    bool cellUnderMouse(wxPoint position, int scrollX, int scrollY);
    // A right click on the clues (clue_marks.cpp): hides or shows the number
    // under the pixel, or with lineWide toggles its line's mixed flag. False
    // when the pixel is over no number (over no clue area with lineWide).
    bool toggleClueMark(wxPoint position, int scrollX, int scrollY, bool lineWide);
    void press(bool inside, bool rightButton);
    void release(bool shiftDown);
    void drawRectangle();
    void fillFromDragCell();
    // The view's own state changed: show it.
    void changed();

    ViewHost& host_;
    int scale_ = 0;
    FieldGeometry geometry_;
    bool adopted_ = false;
    EditingState editing_;
    FieldPainter painter_;
    wxBitmap previewBitmap_; // last result of previewImage, made for:
    std::uint64_t previewRevision_ = 0;
    wxSize previewPane_;
    std::vector<CellChange> changePreview_;

    wxDECLARE_CLASS(Vek2View);
};

} // namespace vek2
