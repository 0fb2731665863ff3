/*
 * Builds a form of four right-aligned number fields laid out as a cross and turns their text into
 * four signed counts. The constructor creates the fields first, because the layout measures the
 * top one, then nests sizers: a labelled column, a middle row, another labelled column and the
 * buttons. Typing is not checked; margins() parses the text afresh at each call.
 */
#include "resize_field_dlg.h"

#include "caption_width.h"
#include "dialog_buttons.h"
#include "number_text.h"

#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace vek2 {

namespace {

constexpr int kGap = 4;

// The wxTE_PROCESS_ENTER style makes the field send wxEVT_TEXT_ENTER; without it the handler bound
// in the constructor would not hear Enter.
wxTextCtrl* marginField(wxWindow* parent) {
    // Wide enough for a sign and four digits.
    return new wxTextCtrl(parent, wxID_ANY, "0", wxDefaultPosition,
                          wxSize(parent->GetTextExtent("-00000").x + 16, -1),
                          wxTE_PROCESS_ENTER | wxTE_RIGHT);
}

std::int32_t marginOf(const wxTextCtrl* field) {
    return leadingNumber(field->GetValue().utf8_string()).value_or(0);
}

// A field with its label above or below it, centred.
wxSizer* labelled(wxWindow* parent, wxTextCtrl* field, const wchar_t* label, bool labelAbove) {
    // A vertical sizer stacks items in the order they are added, so the label is added either
    // before or after the field.
    auto* column = new wxBoxSizer(wxVERTICAL);
    auto* text = new wxStaticText(parent, wxID_ANY, label);
    if (labelAbove)
        column->Add(text, 0, wxALIGN_CENTER_HORIZONTAL | wxBOTTOM, 2);
    column->Add(field, 0, wxALIGN_CENTER_HORIZONTAL);
    if (!labelAbove)
        column->Add(text, 0, wxALIGN_CENTER_HORIZONTAL | wxTOP, 2);
    return column;
}

} // namespace

// Tab follows the order in which the children are created, and members are initialised in
// declaration order. Reordering the four pointers in the class would therefore change the Tab
// order, whatever the sizers do.
ResizeFieldDlg::ResizeFieldDlg(wxWindow* parent)
    : wxDialog(parent, wxID_ANY, _(L"Изменить размер поля"), wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE, "dialog"),
      top_(marginField(this)), left_(marginField(this)), right_(marginField(this)),
      bottom_(marginField(this)) {
    auto* hint = new wxStaticText(this, wxID_ANY,
                                  _(L"Сколько строк и столбцов добавить с каждой стороны "
                                    "(число меньше нуля убирает их):"));
    // The wrap width is that of the hint's opening phrase, measured in its translated form, so the
    // line breaks where the parenthesis begins in the source wording.
    hint->Wrap(GetTextExtent(_(L"Сколько строк и столбцов добавить с каждой стороны")).x);

    auto* middle = new wxBoxSizer(wxHORIZONTAL);
    middle->Add(new wxStaticText(this, wxID_ANY, _(L"Слева")), 0, wxALIGN_CENTER_VERTICAL | wxRIGHT,
                kGap);
    middle->Add(left_, 0, wxALIGN_CENTER_VERTICAL);
    // The centre of the cross stays free under the top field.
    middle->AddSpacer(top_->GetSize().x + 2 * kGap);
    middle->Add(right_, 0, wxALIGN_CENTER_VERTICAL);
    middle->Add(new wxStaticText(this, wxID_ANY, _(L"Справа")), 0, wxALIGN_CENTER_VERTICAL | wxLEFT,
                kGap);

    auto* column = new wxBoxSizer(wxVERTICAL);
    column->AddSpacer(kGap);
    column->Add(hint, 0, wxALIGN_CENTER_HORIZONTAL);
    column->AddSpacer(2 * kGap);
    column->Add(labelled(this, top_, _(L"Сверху"), true), 0, wxALIGN_CENTER_HORIZONTAL);
    column->AddSpacer(kGap);
    column->Add(middle, 0, wxALIGN_CENTER_HORIZONTAL);
    column->AddSpacer(kGap);
    column->Add(labelled(this, bottom_, _(L"Снизу"), false), 0, wxALIGN_CENTER_HORIZONTAL);
    column->AddSpacer(2 * kGap);
    column->Add(confirmButtons(*this), 0, wxEXPAND);
    column->AddSpacer(kGap);

    auto* outer = new wxBoxSizer(wxHORIZONTAL);
    outer->AddSpacer(2 * kGap);
    outer->Add(column, 1, wxALIGN_CENTER_VERTICAL);
    outer->AddSpacer(2 * kGap);
    // Fitting needs the complete layout, and centring uses the window's current size, so both come
    // after everything that affects them.
    SetSizerAndFit(outer);
    keepCaptionWhole(*this);
    Centre(wxBOTH);

    // Command events travel up from a child to its parent, so one binding serves the four fields.
    // EndModal is valid only while the dialog runs modally, hence the test.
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
