/*
 * Builds a dialog of three one-line fields and a description box, filled from the info it is
 * given. Its buttons only end the dialog: nothing is written back, and the caller collects the
 * result with info(). The length limits apply both while typing in a line and when the texts are
 * read.
 */
#include "puzzle_info_dlg.h"

#include "caption_width.h"
#include "dialog_buttons.h"

#include <wx/sizer.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

namespace vek2 {

namespace {

constexpr int kGap = 8;
// The file keeps 1000 bytes of a line and 16000 of the description; in
// characters of up to four bytes each, these always fit.
constexpr unsigned long kLineCharacters = 200;
// 4000 characters of four bytes make exactly 16000, so this limit cannot grow without the file's.
constexpr unsigned long kDescriptionCharacters = 4000;

// GTK's text boxes of several lines take no limit: the text is cut as it is
// read.
std::string trimmed(const wxTextCtrl& field, unsigned long characters = kLineCharacters) {
    // The cut comes before the trim, so outer spaces count: 3 spaces and then 200 letters give 197
    // letters.
    wxString text = field.GetValue().Left(characters);
    text.Trim(true).Trim(false);
    return std::string(text.utf8_str());
}

} // namespace

PuzzleInfoDlg::PuzzleInfoDlg(wxWindow* parent, const PuzzleInfo& initial)
    : wxDialog(parent, wxID_ANY, _(L"Свойства кроссворда"), wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER, "dialog"),
      initial_(initial) {
    // Measured in the dialog's font, so the fields widen with it.
    const int width = GetTextExtent(wxString('x', 48)).x;
    const auto line = [&](const std::string& text) {
        auto* field = new wxTextCtrl(this, wxID_ANY, wxString::FromUTF8(text), wxDefaultPosition,
                                     wxSize(width, -1));
        field->SetMaxLength(kLineCharacters);
        return field;
    };
    title_ = line(initial.title);
    author_ = line(initial.author);
    copyright_ = line(initial.copyright);
    description_ =
        new wxTextCtrl(this, wxID_ANY, wxString::FromUTF8(initial.description), wxDefaultPosition,
                       wxSize(width, GetCharHeight() * 6), wxTE_MULTILINE);

    auto* fields = new wxFlexGridSizer(2, kGap, kGap);
    fields->AddGrowableCol(1);
    // Rows count from 0: row 3 is the description, which takes the extra height. A field added
    // above it moves this index.
    fields->AddGrowableRow(3);
    const auto add = [&](const wxString& label, wxTextCtrl* field, int align, int border = 0) {
        fields->Add(new wxStaticText(this, wxID_ANY, label), 0, align, border);
        fields->Add(field, 1, wxEXPAND);
    };
    add(_(L"Название:"), title_, wxALIGN_CENTER_VERTICAL);
    add(_(L"Автор:"), author_, wxALIGN_CENTER_VERTICAL);
    add(_(L"Авторские права:"), copyright_, wxALIGN_CENTER_VERTICAL);
    add(_(L"Описание:"), description_, wxALIGN_TOP | wxTOP, 4);

    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(fields, 1, wxEXPAND | wxALL, kGap);
    column->Add(confirmButtons(*this), 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, kGap);
    SetSizerAndFit(column);
    keepCaptionWhole(*this);
    Centre(wxBOTH);
    title_->SetFocus();
}

// Reads the controls at the moment of the call, so the dialog must still exist.
PuzzleInfo PuzzleInfoDlg::info() const {
    PuzzleInfo info = initial_;
    info.title = trimmed(*title_);
    info.author = trimmed(*author_);
    info.copyright = trimmed(*copyright_);
    info.description = trimmed(*description_, kDescriptionCharacters);
    return info;
}

} // namespace vek2
