#include "vek2_frm.h"

#include "app_info.h"
#include "vek2_doc.h"

#include <wx/filename.h>

Vek2Frm::Vek2Frm(wxDocManager* manager)
    : wxDocParentFrame(manager, nullptr, wxID_ANY, kAppTitle, wxDefaultPosition, wxDefaultSize,
                       wxDEFAULT_FRAME_STYLE, "frame"),
      docManager_(manager) {
    Bind(wxEVT_CLOSE_WINDOW, &Vek2Frm::OnClose, this);
    Centre();
    Show();
    Maximize();
}

void Vek2Frm::updateTitle() {
    auto* doc = dynamic_cast<Vek2Doc*>(docManager_->GetCurrentDocument());
    if (!doc) {
        // No document is open (any more): do not name one that was closed.
        SetTitle(kAppTitle);
        return;
    }
    SetTitle(wxFileName(doc->GetFilename()).GetFullName() + " -- " + kAppTitle);
    doc->crossword().undoList.clear();
    doc->crossword().redoList.clear();
    Refresh();
}

void Vek2Frm::OnClose(wxCloseEvent& event) {
    if (!docManager_->Clear(!event.CanVeto())) {
        event.Veto();
        return;
    }
    Destroy();
}
