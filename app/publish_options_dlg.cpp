/*
 * Builds the dialog that turns a remembered PublishChoice into controls and reads it back once the
 * user confirms. Two public constructors, for printing and for a page file, lead into a private
 * one, where an empty format means printing. That format decides which controls exist: cellSize_
 * stays null for printing and paper_ is made for PDF alone, so choice() tests both pointers. The
 * radio box and the paper list are tied to their enums by position, so the captions, the index
 * helpers and kPapers have to be reordered together.
 */
#include "publish_options_dlg.h"

#include "caption_width.h"
#include "dialog_buttons.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/radiobox.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/stattext.h>

#include <cmath>

namespace vek2 {

namespace {

// Position of "both" in the radio box's caption array; the constructor also uses it to disable
// that button.
constexpr int kBothParts = 2;

// Inverse of partsAt(). The numbers are positions in the caption array the constructor gives the
// radio box, so a new or moved caption needs a change in both functions.
int indexOf(PrintChoice parts) {
    switch (parts) {
    case PrintChoice::Answer:
        return 1;
    case PrintChoice::Both:
        return kBothParts;
    case PrintChoice::Puzzle:
        break;
    }
    return 0;
}

// Any index other than 1 or 2 falls back to the puzzle, including the -1 wxWidgets reports when
// nothing is selected.
PrintChoice partsAt(int index) {
    return index == 1            ? PrintChoice::Answer
           : index == kBothParts ? PrintChoice::Both
                                 : PrintChoice::Puzzle;
}

wxString exportCaption(PageFormat format) {
    switch (format) {
    case PageFormat::Svg:
        return _(L"Экспорт в SVG");
    case PageFormat::Png:
        return _(L"Экспорт в PNG");
    case PageFormat::Pdf:
        break;
    }
    return _(L"Экспорт в PDF");
}

// The papers of the PDF choice, in its order.
const Paper kPapers[] = {Paper::A4, Paper::Letter, Paper::A3, Paper::None};

} // namespace

// The names run parallel to kPapers, and the literal 4 is the length of both arrays. A paper
// missing from kPapers leaves the list without a selection, which paperChosen() then reads as A4.
wxChoice* paperChoice(wxWindow* parent, Paper initial) {
    const wxString names[] = {"A4", "Letter", "A3",
                              _(L"Без бумаги: страница по размеру кроссворда")};
    auto* choice = new wxChoice(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, 4, names);
    for (int i = 0; i < 4; ++i)
        if (kPapers[i] == initial)
            choice->SetSelection(i);
    return choice;
}

// The range check covers wxNOT_FOUND (-1), which would otherwise index before the start of
// kPapers.
Paper paperChosen(const wxChoice& choice) {
    const int i = choice.GetSelection();
    return i >= 0 && i < 4 ? kPapers[i] : Paper::A4;
}

PublishOptionsDlg::PublishOptionsDlg(wxWindow* parent, const wxString& caption,
                                     const PublishChoice& initial)
    : PublishOptionsDlg(parent, caption, std::nullopt, initial) {}

PublishOptionsDlg::PublishOptionsDlg(wxWindow* parent, PageFormat format,
                                     const PublishChoice& initial)
    : PublishOptionsDlg(parent, exportCaption(format), format, initial) {}

PublishOptionsDlg::PublishOptionsDlg(wxWindow* parent, const wxString& caption,
                                     std::optional<PageFormat> format, const PublishChoice& initial)
    : wxDialog(parent, wxID_ANY, caption, wxDefaultPosition, wxDefaultSize, wxDEFAULT_DIALOG_STYLE,
               "dialog"),
      initial_(initial), format_(format) {
    // The order here is what indexOf() and partsAt() count on: puzzle 0, answer 1, both 2.
    const wxString parts[] = {_(L"Кроссворд"), _(L"Ответ"), _(L"Кроссворд и ответ")};
    parts_ = new wxRadioBox(this, wxID_ANY, format ? _(L"Что сохранить") : _(L"Что печатать"),
                            wxDefaultPosition, wxDefaultSize, 3, parts, 1, wxRA_SPECIFY_COLS);
    // A page file of one page has no room for the answer beside the puzzle.
    const bool onePart = format && *format != PageFormat::Pdf;
    int selected = indexOf(initial.parts);
    // A remembered "both" would leave the disabled button selected, so it falls back to the
    // puzzle: with PNG, index 2 becomes 0. choice() then returns Puzzle, and that replaces the
    // remembered "both" if the caller stores it.
    if (onePart) {
        parts_->Enable(kBothParts, false);
        if (selected == kBothParts)
            selected = 0;
    }
    parts_->SetSelection(selected);
    // The headline is the crossword's title from its properties, or its file
    // name when it has none.
    title_ = new wxCheckBox(this, wxID_ANY, _(L"Название кроссворда над сеткой"));
    title_->SetToolTip(_(L"Название из свойств кроссворда, а если его нет, имя файла"));
    // Title and grade are independent boxes: the grade can be ticked while the title is off.
    title_->SetValue(initial.title);
    grade_ = new wxCheckBox(this, wxID_ANY, _(L"Оценка сложности под названием"));
    grade_->SetToolTip(_(L"Оценка, которую нашла проверка при рисовании или решение, "
                         "а если её ещё нет, она вычисляется"));
    grade_->SetValue(initial.grade);

    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(parts_, 0, wxEXPAND | wxALL, 8);
    column->Add(title_, 0, wxLEFT | wxRIGHT | wxBOTTOM, 8);
    column->Add(grade_, 0, wxLEFT | wxRIGHT | wxBOTTOM, 8);
    // Printing skips this whole block, which leaves cellSize_ and paper_ null.
    if (format) {
        const bool pixels = *format == PageFormat::Png;
        auto* label = new wxStaticText(
            this, wxID_ANY, pixels ? _(L"Размер клетки, точек:") : _(L"Размер клетки, мм:"));
        // The limits come from the format, while unit and step follow pixels or millimetres: PNG
        // moves by 1 with no decimals, SVG and PDF by 0.5 with one decimal.
        cellSize_ =
            new wxSpinCtrlDouble(this, wxID_ANY, wxString(), wxDefaultPosition, wxDefaultSize,
                                 wxSP_ARROW_KEYS, minCellSize(*format), maxCellSize(*format),
                                 pixels ? initial.cellPixels : initial.cellMm, pixels ? 1 : 0.5);
        cellSize_->SetDigits(pixels ? 0 : 1);
        auto* row = new wxBoxSizer(wxHORIZONTAL);
        row->Add(label, 0, wxALIGN_CENTER_VERTICAL | wxRIGHT, 8);
        row->Add(cellSize_, 1);
        column->Add(row, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 8);
        if (*format == PageFormat::Pdf) {
            // On paper the cell size is the largest: a large puzzle gets
            // smaller cells, down to 3 mm, and is split below that.
            paper_ = paperChoice(this, initial.paper);
            auto* paperRow = new wxBoxSizer(wxHORIZONTAL);
            paperRow->Add(new wxStaticText(this, wxID_ANY, _(L"Бумага:")), 0,
                          wxALIGN_CENTER_VERTICAL | wxRIGHT, 8);
            paperRow->Add(paper_, 1);
            column->Add(paperRow, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 8);
        }
    }
    column->Add(confirmButtons(*this), 0, wxEXPAND | wxALL, 8);
    // The sizer must be complete here, because this call computes the dialog's size from it; the
    // caption width and the centring work on that size.
    SetSizerAndFit(column);
    keepCaptionWhole(*this);
    Centre(wxBOTH);
    // wxWidgets offers a char hook event to the top-level window before the focused control
    // handles the key, so one handler here covers every control.
    Bind(wxEVT_CHAR_HOOK, &PublishOptionsDlg::onCharHook, this);
}

void PublishOptionsDlg::onCharHook(wxKeyEvent& event) {
    // Enter confirms from any control, the radio buttons included; Escape
    // goes on to the dialog's own handling, which cancels.
    const int key = event.GetKeyCode();
    // EndModal() is valid only while ShowModal() runs, so a dialog shown any other way lets Enter
    // through to the default handling.
    if ((key == WXK_RETURN || key == WXK_NUMPAD_ENTER) && IsModal()) {
        EndModal(wxID_OK);
        return;
    }
    event.Skip();
}

// Starts from the initial choice so that settings without a control survive. A PNG export, for
// example, changes cellPixels but hands back cellMm and paper as they came in, ready for a later
// PDF.
PublishChoice PublishOptionsDlg::choice() const {
    PublishChoice chosen = initial_;
    chosen.parts = partsAt(parts_->GetSelection());
    chosen.title = title_->GetValue();
    chosen.grade = grade_->GetValue();
    if (cellSize_ && format_) {
        const double value = cellSize_->GetValue();
        // One field serves both units, so the format decides which member receives the value;
        // pixels are rounded to a whole number.
        if (*format_ == PageFormat::Png)
            chosen.cellPixels = std::round(value);
        else
            chosen.cellMm = value;
    }
    if (paper_)
        chosen.paper = paperChosen(*paper_);
    return chosen;
}

} // namespace vek2
