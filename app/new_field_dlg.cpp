/*
 * Builds a small dialog with two text fields and turns what is typed there into a field size. The
 * fields are not kept as members: fieldSize finds them again by their ids and parses their text on
 * each call. Validate asks sizeProblem, which tries that size as an edit, and lets the dialog
 * close only when no problem comes back.
 */
#include "new_field_dlg.h"

#include "caption_width.h"
#include "crossword.h"
#include "dialog_buttons.h"
#include "field_edit.h"
#include "message_box.h"
#include "number_text.h"

#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace vek2 {

NewFieldDlg::NewFieldDlg(wxWindow* parent, const wxString& title, Size offered)
    : wxDialog(parent, wxID_ANY, title, wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE,
               "dialog") {
    // A side of 0 is shown as an empty text, which is how the constructor without a size offers
    // none.
    const auto shown = [](std::uint16_t side) {
        return side > 0 ? wxString::Format("%u", static_cast<unsigned>(side)) : wxString();
    };
    auto* sizeLabel = new wxStaticText(this, wxID_ANY, _(L"Размер: "));
    auto* width = new wxTextCtrl(this, kWidthId, shown(offered.width), wxDefaultPosition,
                                 wxDefaultSize, wxTE_RIGHT);
    auto* times = new wxStaticText(this, wxID_ANY, "X");
    auto* height = new wxTextCtrl(this, kHeightId, shown(offered.height));

    auto* row = new wxBoxSizer(wxHORIZONTAL);
    row->AddSpacer(4);
    row->Add(sizeLabel, 0, wxALIGN_CENTER_VERTICAL);
    row->AddSpacer(4);
    row->Add(width, 1);
    row->AddSpacer(4);
    row->Add(times, 0, wxALIGN_CENTER_VERTICAL);
    row->AddSpacer(4);
    row->Add(height, 1);
    row->AddSpacer(4);

    auto* outer = new wxBoxSizer(wxVERTICAL);
    outer->AddSpacer(4);
    outer->Add(row, 1, wxEXPAND);
    outer->AddSpacer(4);
    outer->Add(confirmButtons(*this), 1, wxEXPAND | wxLEFT | wxRIGHT, 4);
    outer->AddSpacer(4);
    SetSizerAndFit(outer);
    keepCaptionWhole(*this);
    Centre(wxBOTH);
    width->SetFocus();
    width->SelectAll();
}

NewFieldDlg::NewFieldDlg(wxWindow* parent, const wxString& title)
    : NewFieldDlg(parent, title, Size()) {}

NewFieldDlg::Size NewFieldDlg::fieldSize() const {
    // Shared by both reads, so width has to be read before height: "20" and an empty height give
    // 20 by 20, while an empty width gives 0.
    std::int32_t scratch = 0;
    const auto read = [&](int id) {
        const auto* field = static_cast<const wxTextCtrl*>(FindWindow(id));
        if (const auto number = leadingNumber(field->GetValue().utf8_string()))
            scratch = *number;
        // The cut wraps instead of clamping: 65537 becomes 1.
        return low16(scratch);
    };
    Size size;
    size.width = read(kWidthId);
    size.height = read(kHeightId);
    return size;
}

} // namespace vek2

namespace vek2 {

wxString NewFieldDlg::sizeProblem() const {
    const Size size = fieldSize();
    // The edit is tried on an empty crossword, so the answer depends on the typed size alone.
    return wxString::FromUTF8(editProblem(Crossword(), edits::NewField{size.width, size.height}));
}

// The toolkit calls this when the dialog is confirmed with OK; returning false keeps it open.
bool NewFieldDlg::Validate() {
    const wxString problem = sizeProblem();
    if (problem.empty())
        return wxDialog::Validate();
    showMessage(problem, GetTitle(), wxOK | wxICON_ERROR, this);
    // The keyboard goes to the width only when it reads as 0; for a zero height or too many cells
    // it goes to the height.
    FindWindow(fieldSize().width == 0 ? kWidthId : kHeightId)->SetFocus();
    return false;
}

} // namespace vek2
