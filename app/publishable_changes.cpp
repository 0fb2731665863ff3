/*
 * Shows a list of cell changes with check boxes and reports what is ticked through three
 * callbacks. List line i stands for changes_[i], and checked() relies on that to turn ticks back
 * into changes. Ticks made by the user and by setChecked() both end in changed(), which refreshes
 * the count, the apply button and the preview. Closing goes through onClose(), where the owner's
 * close callback, if set, takes over responsibility for destroying the window.
 */
#include "publishable_changes.h"

#include "change_count.h"
#include "suggestion_list.h"

#include <wx/button.h>
#include <wx/checklst.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <algorithm>

namespace vek2 {

namespace {

// Room a list line takes beyond the height of its text.
constexpr int kLinePadding = 10;
// Lines in sight before the list scrolls.
constexpr int kVisibleLines = 12;

} // namespace

// Colour 0 is written as white, other colours by number: x 0, y 4, colour 3 gives "(1, 5) → цвет
// 3". The cast gives %d the int it expects.
wxString changeLine(const CellChange& change) {
    return wxString::Format(L"(%d, %d) → ", change.x + 1, change.y + 1) +
           (change.colour == 0 ? _(L"белый")
                               : wxString::Format(_(L"цвет %d"), static_cast<int>(change.colour)));
}

PublishableChanges::PublishableChanges(wxWindow* parent, std::vector<CellChange> changes,
                                       long long cells, Actions actions)
    : wxDialog(parent, wxID_ANY, _(L"Сделать публикуемым"), wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER, "publishable"),
      changes_(std::move(changes)), cells_(cells), actions_(std::move(actions)) {
    wxArrayString items;
    // Lines are added in the order of changes_ and the list is not sorted, so a line's index is
    // also the index of its change.
    for (const CellChange& c : changes_)
        items.Add(changeLine(c));
    count_ = new wxStaticText(this, wxID_ANY, wxString());
    auto* note = new wxStaticText(
        this, wxID_ANY,
        _(L"После этих изменений у кроссворда одно решение, и оно находится логикой.\n"
          "Снимите флажок, чтобы оставить клетку как была.") +
            L"\n" + cellNamingNote());
    list_ = new wxCheckListBox(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, items);
    // The list is made wide enough for its longest line, plus 40 pixels for the check box and
    // borders.
    int widest = 0;
    for (const wxString& item : items)
        widest = std::max(widest, list_->GetTextExtent(item).x);
    const int line = list_->GetCharHeight() + kLinePadding;
    // The height is held between 3 and 12 lines: one change still gets room for three, and forty
    // changes show twelve and scroll.
    list_->SetMinSize(
        wxSize(widest + 4 * kLinePadding,
               line * std::clamp(static_cast<int>(items.size()), 3, kVisibleLines) + kLinePadding));
    // Every change starts accepted. Check() called from code sends no event, so the count and
    // preview wait for changed() below.
    for (unsigned i = 0; i < list_->GetCount(); ++i)
        list_->Check(i, true);
    apply_ = new wxButton(this, wxID_APPLY, _(L"Применить"));
    auto* close = new wxButton(this, wxID_CLOSE, _(L"Закрыть"));
    apply_->SetDefault();
    // Escape now acts as a click on the close button, so it reaches onClose() like the other ways
    // of closing.
    SetEscapeId(wxID_CLOSE);

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(apply_, 1, wxEXPAND);
    buttons->AddSpacer(4);
    buttons->Add(close, 1, wxEXPAND);
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(count_, 0, wxLEFT | wxRIGHT | wxTOP, 8);
    column->Add(note, 0, wxALL, 8);
    column->Add(list_, 1, wxEXPAND | wxLEFT | wxRIGHT, 8);
    column->Add(buttons, 0, wxEXPAND | wxALL, 8);
    SetSizer(column);

    list_->Bind(wxEVT_CHECKLISTBOX, [this](wxCommandEvent&) { changed(); });
    apply_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        if (actions_.apply)
            actions_.apply(checked()); // a copy: applying closes this list
    });
    close->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Close(); });
    Bind(wxEVT_CLOSE_WINDOW, &PublishableChanges::onClose, this);
    // Fills in the count before Fit() measures the label. It also calls the preview callback, so
    // that callback runs while the owner is still inside this constructor.
    changed();
    Fit();
    list_->SetFocus();
}

std::vector<CellChange> PublishableChanges::checked() const {
    std::vector<CellChange> out;
    for (unsigned i = 0; i < list_->GetCount(); ++i)
        if (list_->IsChecked(i))
            out.push_back(changes_[i]);
    return out;
}

// Check() raises no wxEVT_CHECKLISTBOX, so changed() has to be called by hand to match a real
// click.
void PublishableChanges::setChecked(unsigned i, bool on) {
    list_->Check(i, on);
    changed();
}

// With nothing ticked the apply button is disabled, yet the preview is still called with an empty
// list, which lets the owner remove what it showed before.
void PublishableChanges::changed() {
    const std::vector<CellChange> now = checked();
    count_->SetLabel(
        wxString::FromUTF8(changedCellsText(static_cast<long long>(now.size()), cells_)));
    apply_->Enable(!now.empty());
    if (actions_.preview)
        actions_.preview(now);
}

// The event is neither skipped nor vetoed, so nothing closes the window by default. A close
// callback has to see to its destruction; without one the dialog destroys itself.
void PublishableChanges::onClose(wxCloseEvent&) {
    if (actions_.close)
        actions_.close();
    else
        Destroy();
}

} // namespace vek2
