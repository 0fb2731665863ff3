#pragma once
// The view of a crossword document: zoom and editing state, and the drawing
// of the field with its clues.
#include <wx/docview.h>

class Vek2Doc;
class Crossword;

class Vek2View : public wxView {
public:
    Vek2View() = default;
    ~Vek2View() override = default;

    bool OnCreate(wxDocument* doc, long flags) override;
    void OnDraw(wxDC* dc) override;
    void OnUpdate(wxView* sender, wxObject* hint = nullptr) override;

    Vek2Doc* document() const;
    Crossword& crossword() const;

    int scale = 0;    // zoom in pixels per cell, 0 = fit to the window
    int cellSize = 0; // pixels per cell in use

private:
    wxDECLARE_DYNAMIC_CLASS(Vek2View);
};
