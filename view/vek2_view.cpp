#include "vek2_view.h"

#include "digit_tiles.h"
#include "vek2_doc.h"

#include <wx/app.h>
#include <wx/window.h>

namespace vek2 {

wxIMPLEMENT_DYNAMIC_CLASS(Vek2View, wxView);

Vek2View::Vek2View() = default;

Vek2View::~Vek2View() {
    // The canvas must not keep showing a document that is gone.
    if (wxWindow* top = wxTheApp ? wxTheApp->GetTopWindow() : nullptr)
        if (!top->IsBeingDeleted())
            top->Refresh();
}

bool Vek2View::OnCreate(wxDocument* doc, long flags) {
    if (!wxView::OnCreate(doc, flags))
        return false;
    // One frame shows the one document: the view draws into it and becomes
    // the manager's current view at once.
    SetFrame(wxTheApp->GetTopWindow());
    Activate(true);
    return true;
}

void Vek2View::OnUpdate(wxView*, wxObject*) {
    if (wxWindow* top = wxTheApp->GetTopWindow())
        top->Refresh(false);
}

Vek2Doc* Vek2View::document() const {
    return static_cast<Vek2Doc*>(GetDocument());
}

Crossword& Vek2View::crossword() const {
    return document()->crossword();
}

} // namespace vek2
