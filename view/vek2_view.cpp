#include "vek2_view.h"

#include "cell_cursor.h"
#include "change_preview.h"
#include "crossword.h"
#include "preview_image.h"
#include "scale.h"
#include "step_overlay.h"
#include "vek2_doc.h"
#include "view_host.h"

#include <algorithm>

namespace vek2 {

wxIMPLEMENT_CLASS(Vek2View, wxView);

Vek2View::Vek2View(ViewHost& host) : host_(host) {}

Vek2View::~Vek2View() {
    // The window must not keep showing a document that is gone.
    if (Vek2Doc* doc = document(); doc && doc->events())
        doc->events()->shown(nullptr);
}

bool Vek2View::OnCreate(wxDocument* doc, long flags) {
    if (!wxView::OnCreate(doc, flags))
        return false;
    // One frame shows the one document: the view draws into it and becomes
    // the manager's current view at once.
    SetFrame(host_.viewFrame());
    Activate(true);
    document()->tellShown();
    return true;
}

void Vek2View::OnDraw(wxDC* dc) {
    if (!dc)
        return;
    painter_.paint(*dc, crossword(), editing_, host_.tools().tool, geometry_, &problem_);
    if (!changePreview_.empty())
        drawChangePreview(*dc, geometry_, changePreview_);
    if (!stepCells_.empty())
        drawStepCells(*dc, geometry_, stepCells_);
    if (editing_.cursorShown && host_.tools().tool == EditTool::pen)
        drawCellCursor(*dc, geometry_, cursorCell());
}

void Vek2View::OnUpdate(wxView*, wxObject* hint) {
    // A selection outlines cells of the picture it was made on: any other
    // change of the picture than its own move leaves nothing to outline.
    if (changeOf(hint) == DocumentChange::Picture && !movingSelection_) {
        editing_.selection = wxRect(0, 0, 0, 0);
        editing_.floating.reset();
    }
    // What the check before publishing says of the picture is worked out
    // once for each picture, not at every repaint.
    if (changeOf(hint) == DocumentChange::Picture)
        problem_ =
            crossword().cells().empty() ? PublicationProblem{} : crossword().publicationProblem();
    host_.viewChanged(*this);
}

void Vek2View::layout(wxSize fitArea) {
    const Crossword& cw = crossword();
    const WindowTools& tools = host_.tools();
    // A fitted field is fitted with the clue areas it keeps.
    FieldGeometry g = FieldGeometry::of(cw, tools.scale, tools.showDigits);
    reserveClueAreas(g);
    if (tools.scale == 0)
        g.cell = fittedCellSize(fitArea, tools.showDigits);
    geometry_ = g;
}

int Vek2View::fittedCellSize(wxSize fitArea, bool showDigits) const {
    const Crossword& cw = crossword();
    if (cw.sizex() == 0 || cw.sizey() == 0)
        return 0;
    FieldGeometry g = FieldGeometry::of(cw, 1, showDigits);
    if (showDigits) {
        g.clueColumns = g.clueColumns > clueReserve_.x ? g.clueColumns + 1 : clueReserve_.x;
        g.clueRows = g.clueRows > clueReserve_.y ? g.clueRows + 1 : clueReserve_.y;
    }
    const wxSize cells = g.drawingCells();
    // Never below a pixel a cell: a field larger than the window scrolls.
    return std::max(1, std::min(fitArea.x / cells.x, fitArea.y / cells.y));
}

void Vek2View::reserveClueAreas(FieldGeometry& geometry) {
    if (!host_.tools().showDigits)
        return;
    // Grown only when the numbers need more than is kept, then again with
    // one to spare.
    if (geometry.clueColumns > clueReserve_.x)
        clueReserve_.x = geometry.clueColumns + 1;
    if (geometry.clueRows > clueReserve_.y)
        clueReserve_.y = geometry.clueRows + 1;
    geometry.clueColumns = clueReserve_.x;
    geometry.clueRows = clueReserve_.y;
}

void Vek2View::fitClueAreas() {
    clueReserve_ = wxSize(0, 0);
}

void Vek2View::OnChangeFilename() {
    host_.documentNamed(*this);
}

void Vek2View::changed() {
    host_.viewChanged(*this);
}

Vek2Doc* Vek2View::document() const {
    return static_cast<Vek2Doc*>(GetDocument());
}

const Crossword& Vek2View::crossword() const {
    return document()->crossword();
}

const wxBitmap& Vek2View::previewImage(int paneWidth, int paneHeight) {
    const Crossword& cw = crossword();
    const wxSize pane(paneWidth, paneHeight);
    // The cached bitmap is reused only while both the crossword's revision and the pane size match
    // those it was made for.
    if (previewBitmap_.IsOk() && previewRevision_ == cw.revision() && previewPane_ == pane)
        return previewBitmap_;
    const wxBitmap image = vek2::previewImage(cw, paneWidth, paneHeight);
    // On failure the old bitmap and its key stay, so the next call with the new revision or pane
    // tries again.
    if (image.IsOk()) {
        previewBitmap_ = image;
        previewRevision_ = cw.revision();
        previewPane_ = pane;
    }
    return previewBitmap_;
}

void Vek2View::setChangePreview(std::vector<CellChange> changes) {
    changePreview_ = std::move(changes);
    changed();
}

void Vek2View::setStepCells(std::vector<std::size_t> cells) {
    stepCells_ = std::move(cells);
    changed();
}

void Vek2View::toolChanged() {
    editing_.dragStart.x = -1;
    editing_.stroke.clear();
    changed();
}

void Vek2View::select(const wxRect& area) {
    editing_.selection = area;
    editing_.floating.reset();
    changed();
}

} // namespace vek2
