#include "resize_field_dlg.h"

#include "number_text.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/textctrl.h>

namespace vek2 {

namespace {

wxTextCtrl* marginField(wxWindow* parent) {
    return new wxTextCtrl(parent, wxID_ANY, "0", wxDefaultPosition, wxSize(30, 20),
                          wxTE_PROCESS_ENTER);
}

std::int32_t marginOf(const wxTextCtrl* field) {
    return leadingNumber(field->GetValue().utf8_string()).value_or(0);
}

} // namespace

ResizeFieldDlg::ResizeFieldDlg(wxWindow* parent)
    : wxDialog(parent, wxID_ANY, L"Задайте поля:", wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE, "dialog"),
      top_(marginField(this)), left_(marginField(this)), bottom_(marginField(this)),
      right_(marginField(this)) {
    auto* ok = new wxButton(this, wxID_OK, wxString());

    auto* middle = new wxBoxSizer(wxHORIZONTAL);
    middle->Add(left_, 0, wxALIGN_CENTER_VERTICAL);
    middle->AddSpacer(20);
    middle->AddSpacer(18);
    middle->Add(right_, 0, wxALIGN_CENTER_VERTICAL);

    auto* column = new wxBoxSizer(wxVERTICAL);
    column->AddSpacer(4);
    column->Add(top_, 0, wxALIGN_CENTER_HORIZONTAL);
    column->AddSpacer(4);
    column->Add(middle, 0, wxALIGN_CENTER_HORIZONTAL);
    column->AddSpacer(4);
    column->Add(bottom_, 0, wxALIGN_CENTER_HORIZONTAL);
    column->AddSpacer(4);
    column->Add(ok, 0, wxALIGN_CENTER_HORIZONTAL);
    column->AddSpacer(4);

    auto* outer = new wxBoxSizer(wxHORIZONTAL);
    outer->AddSpacer(4);
    outer->Add(column, 0, wxALIGN_CENTER_VERTICAL);
    outer->AddSpacer(4);
    SetSizerAndFit(outer);
    Centre(wxBOTH);

    Bind(wxEVT_TEXT_ENTER, [this](wxCommandEvent&) {
        if (IsModal())
            EndModal(wxID_OK);
    });
}

ResizeFieldDlg::Margins ResizeFieldDlg::margins() const {
    Margins m;
    m.top = marginOf(top_);
    m.right = marginOf(right_);
    m.bottom = marginOf(bottom_);
    m.left = marginOf(left_);
    return m;
}

} // namespace vek2
