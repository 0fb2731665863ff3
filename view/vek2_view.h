#pragma once
// The view of a crossword document: zoom and editing state, the drawing of
// the field with its clues, grid and editing previews, and the small preview
// image beside the canvas.
#include <wx/bitmap.h>
#include <wx/docview.h>
#include <wx/gdicmn.h>

#include <cstdint>
#include <memory>

class wxColour;
class wxDC;
class wxMouseEvent;

namespace vek2 {

class DigitTiles;
class Vek2Doc;
class Crossword;

class Vek2View : public wxView {
public:
    Vek2View();
    ~Vek2View() override;

    bool OnCreate(wxDocument* doc, long flags) override;
    void OnDraw(wxDC* dc) override;
    void OnUpdate(wxView* sender, wxObject* hint = nullptr) override;
    // The frame keeps its own title; file name changes must not overwrite it.
    void OnChangeFilename() override {}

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

    // The picture in small, with orange marker strips right of and below it
    // that show a white gap beside every empty or solid line, enlarged to fit
    // a pane of the given size. Kept unchanged while a solving run is shown.
    const wxBitmap& previewImage(int paneWidth, int paneHeight);

    Vek2Doc* document() const;
    Crossword& crossword() const;

    int scale = 0;                  // zoom in pixels per cell, 0 = fit to the window
    int cellSize = 0;               // pixels per cell in use
    std::uint8_t currentColour = 1; // chosen with the colour tools
    bool selectMode = false;        // area tool on
    bool fillMode = false;          // fill tool on
    wxPoint dragStart{-1, -1};      // cell of the pending press; x = -1: none
    wxPoint dragCell{-1, -1};       // cell under the mouse at the last event
    std::uint8_t drawColour = 0;    // what the pending press applies
    wxRect selection{0, 0, 0, 0};   // selected area in cells
    wxBitmap previewBitmap;         // last result of previewImage
    bool adopted = false;           // the frame has given it its zoom and title

private:
    // Sets dragCell to the field cell under the pixel, clamped into the
    // field; false when the pixel is not over the field.
    bool cellUnderMouse(wxPoint position, int scrollX, int scrollY);
    void press(bool inside, bool rightButton);
    void release(bool shiftDown);
    void drawRectangle();
    void fillFromDragCell();

    void drawDigit(wxDC& dc, int x, int y, const wxColour& colour, int number, bool mono);

    std::unique_ptr<DigitTiles> digitTiles_; // clue numbers rendered once per font

    wxDECLARE_DYNAMIC_CLASS(Vek2View);
};

} // namespace vek2
