/*
 * Holds the zoom, the editing state and the laid-out geometry of one document, and tells the host
 * when something visible changes. Most setters store their value and call changed; document
 * updates reach the host through OnUpdate instead. The host is expected to call layout before
 * OnDraw, since painting uses whatever geometry was stored last.
 */
#include "vek2_view.h"

#include "change_preview.h"
#include "crossword.h"
#include "preview_image.h"
#include "scale.h"
#include "vek2_doc.h"
#include "view_host.h"

namespace vek2 {

wxIMPLEMENT_CLASS(Vek2View, wxView);

Vek2View::Vek2View(ViewHost& host) : host_(host) {}

Vek2View::~Vek2View() {
    // The canvas must not keep showing a document that is gone.
    host_.viewClosed(*this);
}

bool Vek2View::OnCreate(wxDocument* doc, long flags) {
    if (!wxView::OnCreate(doc, flags))
        return false;
    // One frame shows the one document: the view draws into it and becomes
    // the manager's current view at once.
    SetFrame(host_.viewFrame());
    Activate(true);
    return true;
}

void Vek2View::OnDraw(wxDC* dc) {
    if (!dc)
        return;
    painter_.paint(*dc, crossword(), editing_, geometry_);
    // Drawn after the field, because the suggested cells have to cover it.
    if (!changePreview_.empty())
        drawChangePreview(*dc, geometry_, changePreview_);
}

void Vek2View::OnUpdate(wxView*, wxObject* hint) {
    host_.documentChanged(*this, changeOf(hint));
}

void Vek2View::layout(wxSize fitArea) {
    const Crossword& cw = crossword();
    // Only the geometry takes the fitted size; scale_ stays 0, so the next layout fits again.
    setCellSize(scale_ == 0 ? fitCellSize(fitArea.x, fitArea.y, cw) : scale_);
}

void Vek2View::setCellSize(int cellSize) {
    geometry_ = FieldGeometry::of(crossword(), cellSize);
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

void Vek2View::setScale(int scale) {
    scale_ = scale;
    changed();
}

// The flag and the zoom are set before changed, so the host already sees an adopted view at its
// stored scale when it is called.
void Vek2View::adopt(int userscale) {
    document()->forgetHistory();
    scale_ = userscale;
    adopted_ = true;
    changed();
}

// Unlike the other setters this does not notify the host; the colour is just kept in the editing
// state.
void Vek2View::setColour(std::uint8_t colour) {
    editing_.currentColour = colour;
}

void Vek2View::setSelectMode(bool on) {
    editing_.selectMode = on;
    changed();
}

void Vek2View::setFillMode(bool on) {
    editing_.fillMode = on;
    changed();
}

void Vek2View::select(const wxRect& area) {
    editing_.selection = area;
    changed();
}

} // namespace vek2
