#include "message_box.h"

#include <wx/msgdlg.h>

#include <wx/generic/msgdlgg.h>
#include <wx/settings.h>
#include <wx/sizer.h>

namespace vek2 {

namespace {

// Room in a title bar beside the caption: the window manager's buttons and
// margins.
constexpr int kTitleBarRoom = 140;

class ProgramMessageDialog : public wxGenericMessageDialog {
public:
    using wxGenericMessageDialog::wxGenericMessageDialog;

protected:
    // Called while the box is laid out: a strut as wide as the caption needs.
    void AddMessageDialogDetails(wxSizer* sizer) override {
        wxFont font = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
        font.MakeBold();
        font.Scale(1.2f);
        int width = 0;
        int height = 0;
        GetTextExtent(GetTitle(), &width, &height, nullptr, nullptr, &font);
        sizer->Add(width + kTitleBarRoom, 0);
    }
};

} // namespace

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
