/*
 * Builds the dialog that offers repair suggestions, and the texts shown above it or in its place.
 * A change of selection goes through choose() to the preview callback, while the button and a
 * double click go through applyChosen() to the apply callback. The dialog keeps its own copy of
 * the suggestions, and row i of the list is suggestion i in that copy. What a preview, an apply or
 * a close does to the picture is left to the callbacks.
 */
#include "suggestion_list.h"

#include "suggestion_lines.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include <algorithm>

namespace vek2 {

namespace {

// Room the list takes beyond its lines.
constexpr int kLinePadding = 10;

} // namespace

wxString cellNamingNote() {
    return _(L"Клетка названа так: (столбец, строка), считая от 1 слева и сверху.");
}

// At most one note on an early end is added; a timeout wins when both flags are set.
std::wstring suggestionListHeading(const RepairResult& result) {
    wxString text = _(L"После любой из этих правок у кроссворда одно решение,\n"
                      "и оно находится логикой:");
    text += L"\n" + cellNamingNote();
    if (result.timedOut)
        text += L"\n" + _(L"Время поиска истекло: показаны правки, найденные за это время.");
    else if (result.stopped)
        text += L"\n" + _(L"Поиск прерван: показаны правки, найденные до остановки.");
    return text.ToStdWstring();
}

// The order of the tests matters: a message from the search comes before everything, and the empty
// string for a non-empty list comes before the reasons for finding nothing.
std::wstring noSuggestionText(const RepairResult& result) {
    if (!result.message.empty())
        return wxString::FromUTF8(result.message).ToStdWstring();
    if (result.alreadyFine)
        return _(L"Правка не нужна: решение единственное и находится логикой.").ToStdWstring();
    if (!result.suggestions.empty())
        return std::wstring();
    if (result.timedOut)
        return _(L"Время поиска истекло, правка не найдена.").ToStdWstring();
    if (result.stopped)
        return _(L"Поиск прерван, правка не найдена.").ToStdWstring();
    return _(L"Правка в 1–3 клетки, после которой решение единственное и находится логикой, "
             "не найдена.")
        .ToStdWstring();
}

SuggestionList::SuggestionList(wxWindow* parent, const RepairResult& result, Actions actions)
    : wxDialog(parent, wxID_ANY, _(L"Подсказать правку"), wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER, "suggestions"),
      suggestions_(result.suggestions), actions_(std::move(actions)) {
    auto* heading = new wxStaticText(this, wxID_ANY, suggestionListHeading(result));
    list_ = new SuggestionLines(this, suggestions_);
    // Every suggestion in sight without scrolling: the toolkit's own size
    // shows only a few lines.
    int widest = 0;
    for (std::size_t i = 0; i < suggestions_.size(); ++i)
        widest = std::max(widest, list_->lineWidth(i));
    list_->SetMinSize(wxSize(
        widest + 2 * kLinePadding,
        list_->lineHeight() * std::max(3, static_cast<int>(suggestions_.size())) + kLinePadding));
    apply_ = new wxButton(this, wxID_APPLY, _(L"Применить"));
    auto* close = new wxButton(this, wxID_CLOSE, _(L"Закрыть"));
    apply_->SetDefault();
    // Escape acts as the Close button, so it too ends in onClose.
    SetEscapeId(wxID_CLOSE);

    auto* buttons = new wxBoxSizer(wxHORIZONTAL);
    buttons->Add(apply_, 1, wxEXPAND);
    buttons->AddSpacer(4);
    buttons->Add(close, 1, wxEXPAND);
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(heading, 0, wxALL, 8);
    column->Add(list_, 1, wxEXPAND | wxLEFT | wxRIGHT, 8);
    column->Add(buttons, 0, wxEXPAND | wxALL, 8);
    SetSizerAndFit(column);

    list_->Bind(wxEVT_LISTBOX, [this](wxCommandEvent&) { choose(); });
    list_->Bind(wxEVT_LISTBOX_DCLICK, [this](wxCommandEvent&) { applyChosen(); });
    apply_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { applyChosen(); });
    close->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Close(); });
    Bind(wxEVT_CLOSE_WINDOW, &SuggestionList::onClose, this);

    // Selecting from code sends no list event, so choose() is called by hand. The preview callback
    // therefore runs before the constructor returns and must not need the finished dialog.
    if (!suggestions_.empty()) {
        list_->SetSelection(0);
        choose();
    }
    list_->SetFocus();
}

// The toolkit reports no selection as a negative number; that and an index past the end both
// become -1, so callers need only test the sign.
int SuggestionList::chosen() const {
    const int i = list_->GetSelection();
    return i >= 0 && i < static_cast<int>(suggestions_.size()) ? i : -1;
}

// With nothing chosen, the button goes grey and the preview gets an empty list of changes.
void SuggestionList::choose() {
    const int i = chosen();
    apply_->Enable(i >= 0);
    if (actions_.preview)
        actions_.preview(i >= 0 ? suggestions_[static_cast<std::size_t>(i)].changes
                                : std::vector<CellChange>());
}

void SuggestionList::applyChosen() {
    const int i = chosen();
    if (i < 0 || !actions_.apply)
        return;
    // A copy: applying closes this list.
    const std::vector<CellChange> changes = suggestions_[static_cast<std::size_t>(i)].changes;
    // Stays the last statement: the dialog may be on its way out once the callback returns.
    actions_.apply(changes);
}

// With a close callback set, the dialog does not destroy itself: ending the window is the
// callback's task. Only without one does it call Destroy().
void SuggestionList::onClose(wxCloseEvent&) {
    if (actions_.close)
        actions_.close();
    else
        Destroy();
}

} // namespace vek2
