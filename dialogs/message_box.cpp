#include "message_box.h"

#include "caption_width.h"

#include <wx/msgdlg.h>

#include <wx/display.h>
#include <wx/generic/msgdlgg.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <algorithm>

namespace vek2 {

namespace {

// A line of text no wider than this reads well; a narrower screen takes
// less.
constexpr int kReadableTextWidth = 640;
// What the box needs beside its text: the icon, the borders and the window
// frame.
constexpr int kBoxRoom = 120;

// The widest a box may be on the screen of `window` (the primary one when
// there is none).
int screenWidthFor(const wxWindow* window) {
    const int index = window ? wxDisplay::GetFromWindow(window) : wxNOT_FOUND;
    const wxDisplay display(index == wxNOT_FOUND ? 0u : static_cast<unsigned>(index));
    return display.GetClientArea().width;
}

class ProgramMessageDialog : public wxGenericMessageDialog {
public:
    using wxGenericMessageDialog::wxGenericMessageDialog;

protected:
    // Called while the box is laid out, after its text: the toolkit's box
    // puts each paragraph on one line, however long, and would grow past
    // the screen; then a strut as wide as the caption needs.
    void AddMessageDialogDetails(wxSizer* sizer) override {
        for (wxWindow* child : GetChildren())
            if (auto* text = dynamic_cast<wxStaticText*>(child))
                text->Wrap(messageTextWidth(this));
        sizer->Add(captionWidth(*this, GetTitle()), 0);
    }
};

} // namespace

int messageTextWidth(const wxWindow* window) {
    return std::max(1, std::min(kReadableTextWidth, screenWidthFor(window) - kBoxRoom));
}

int showMessage(const wxString& message, const wxString& caption, long style, wxWindow* parent) {
    ProgramMessageDialog dialog(parent, message, caption, style | wxCENTRE);
    if (style & wxYES_NO)
        dialog.SetYesNoCancelLabels(_(L"Да"), _(L"Нет"), _(L"Отмена"));
    else
        dialog.SetOKCancelLabels(_(L"ОК"), _(L"Отмена"));
    switch (dialog.ShowModal()) {
    case wxID_YES:
        return wxYES;
    case wxID_NO:
        return wxNO;
    case wxID_CANCEL:
        return wxCANCEL;
    default:
        return wxOK;
    }
}

} // namespace vek2
