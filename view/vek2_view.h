#pragma once
// The view of a crossword document: zoom and editing state, the drawing of
// the field with its clues, grid and editing previews, and the small preview
// image beside the canvas. It reaches its window only through the host it
// was created with.
#include "cell_block.h"
#include "crossword.h"
#include "document_change.h"
#include "editing_state.h"
#include "field_geometry.h"
#include "field_painter.h"
#include "repair_search.h"

#include <wx/bitmap.h>
#include <wx/docview.h>
#include <wx/gdicmn.h>

#include <cstdint>
#include <unordered_set>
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
    // window to show it again (who else cares hears it from the document).
    void OnUpdate(wxView* sender, wxObject* hint = nullptr) override;
    // The framework's news of a new file name goes to the host, which words
    // the title.
    void OnChangeFilename() override;

    Vek2Doc* document() const;
    const Crossword& crossword() const;

    // --- zoom and geometry ---
    // Lays the drawing out for a canvas whose client area without scroll
    // bars is fitArea: at the window's zoom, or fitted, with the clue
    // numbers as the window shows them. The window does this at every
    // change of the document, its tools or its own size.
    void layout(wxSize fitArea);
    const FieldGeometry& geometry() const { return geometry_; }
    // The clue areas keep one column and one row to spare and only grow
    // while the author draws, so an edit that adds a number to a line does
    // not move the field under the pointer; the window lets them fit the
    // numbers again where the field moves anyway (a new document, a zoom,
    // the numbers switched on).
    void fitClueAreas();
    // The cell size at which the drawing, with the clue areas it would
    // have, fits a canvas whose client area without scroll bars is fitArea.
    int fittedCellSize(wxSize fitArea, bool showDigits) const;
    // Pixels per cell in use.
    int cellSize() const { return geometry_.cell; }

    // --- editing ---
    // The pending edit and the selection; the tool and colour are the
    // window's (ViewHost::tools).
    const EditingState& editing() const { return editing_; }
    // What the check before publishing refuses in the picture on show.
    const PublicationProblem& problem() const { return problem_; }
    // Selects the area in cells, as a drag of the area tool does.
    void select(const wxRect& area);
    // The window's tool changed: a pending edit of another tool is dropped.
    void toolChanged();

    // Mouse entry of the canvas: presses, drags and releases, with the
    // scroll offset of the canvas in pixels. A press over the field starts
    // an edit of the window's tool, the release carries it out as one edit:
    // the pen's cells, a line, a rectangle, a flood fill (also Shift at the
    // release; Ctrl keeps the outline), or, with the area tool, a new
    // selection or a move of the selected area. The left button draws in
    // the window's colour, the right one in the background.
    void mouseEvent(const wxMouseEvent& event, int scrollX, int scrollY);
    // Moves the selected area by whole cells, kept inside the field, as one
    // undoable edit (also for an offset of 0). A selection that no longer
    // lies inside the field is left alone.
    void moveSelection(int dx, int dy);
    // The arrow keys: the same move, but one that changes no cell (nothing
    // selected, the area at the border, background over background) is no
    // edit; the selection still follows the offset that was possible.
    void nudgeSelection(int dx, int dy);

    // --- the clipboard (selection_editing.cpp) ---
    // An area is selected and lies inside the field.
    bool selectionInsideField() const;
    // The selected cells (the pasted ones while they float); empty without
    // a selection inside the field.
    CellBlock selectedCells() const;
    // Empties the selected area as one edit named by reason (cut, erase);
    // pasted cells still floating go, and what they covered shows again.
    void eraseSelection(edits::PutReason reason);
    // Lays the block over the field with its top-left cell at `at` (cut to
    // the field) as one edit and selects it; the cells float there until
    // something else changes the picture or another area is selected, so
    // that moving them on leaves the cells they covered as they were.
    void pasteCells(const CellBlock& block, wxPoint at);

    // --- the keyboard's cell cursor (cell_cursor.cpp) ---
    // Where it is, inside the field, and whether it is shown (the pen's
    // frame); a press of the pen puts it where it was pressed.
    wxPoint cursorCell() const;
    bool cursorShown() const { return editing_.cursorShown; }
    void showCursor(wxPoint cell);
    // Moves it by whole cells, kept inside the field, and shows it.
    void moveCursor(int dx, int dy);
    // Paints its cell in the window's colour, or with clear in the
    // background, as one edit (none when the cell has that colour already).
    void paintCursorCell(bool clear);

    // --- suggested changes ---
    // Cells drawn over the field in their new colour, framed; the picture
    // itself stays as it is. Empty: none.
    const std::vector<CellChange>& changePreview() const { return changePreview_; }
    void setChangePreview(std::vector<CellChange> changes);

    // --- a step of the solution ---
    // Cells (board indices) hatched over the field as the step on show
    // decided them. Empty: none.
    const std::vector<std::size_t>& stepCells() const { return stepCells_; }
    void setStepCells(std::vector<std::size_t> cells);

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
    // Limits a move of the selection to the field; false when the selection
    // no longer lies inside it.
    bool limitMove(int& dx, int& dy) const;
    void press(bool inside, bool rightButton);
    // The pointer moved to dragCell with a button down.
    void drag();
    void release(bool shiftDown);
    void drawRectangle();
    void drawStroke();
    void fillFromDragCell();
    // Adds the cells from the stroke's last cell to dragCell to the stroke.
    void extendStroke();
    // The view's own state changed: show it.
    void changed();
    // Moves the area as one edit, the selection going with it.
    void applyMove(const wxRect& area, int dx, int dy);
    // The arrows' move of pasted cells that float: no edit when no cell
    // changes.
    void nudgeFloating(int dx, int dy);
    bool hasField() const;
    // Widens the clue areas of geometry to what the view keeps, growing that.
    void reserveClueAreas(FieldGeometry& geometry);

    ViewHost& host_;
    FieldGeometry geometry_;
    wxSize clueReserve_;           // clue columns and rows the field keeps beside it
    bool movingSelection_ = false; // the selection's own move is being applied
    PublicationProblem problem_;   // of the picture on show
    EditingState editing_;
    FieldPainter painter_;
    wxBitmap previewBitmap_; // last result of previewImage, made for:
    std::uint64_t previewRevision_ = 0;
    wxSize previewPane_;
    std::vector<CellChange> changePreview_;
    std::vector<std::size_t> stepCells_;
    std::unordered_set<std::int64_t> strokeSeen_; // the cells the pen's stroke holds
    wxPoint strokeEnd_;                           // where the pointer was at its last event

    wxDECLARE_CLASS(Vek2View);
};

} // namespace vek2
