#pragma once
// The main window: the parent frame of the document/view framework.
#include <wx/docview.h>

class Vek2Frm : public wxDocParentFrame {
public:
    explicit Vek2Frm(wxDocManager* manager);

    // Title, history and zoom for the document just created, opened or
    // imported; does nothing while no document is open.
    void updateTitle();

private:
    void OnClose(wxCloseEvent& event);

    wxDocManager* docManager_;
};
