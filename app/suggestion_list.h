#pragma once
// The list of repair suggestions beside the field. It stays open while the
// author works in the window: choosing a suggestion previews it on the field,
// "Применить" (or a double click) makes it, closing it leaves the picture as
// it was. It decides nothing itself; the frame tells it what each does.
#include "repair_search.h"

#include <wx/dialog.h>

#include <functional>
#include <string>
#include <vector>

class wxButton;

namespace vek2 {

class SuggestionLines;

// How the list names a cell; the same order and origin as everywhere else
// cells are named.
wxString cellNamingNote();

class SuggestionList : public wxDialog {
public:
    struct Actions {
        std::function<void(const std::vector<CellChange>&)> preview;
        std::function<void(const std::vector<CellChange>&)> apply;
        // The author closed the list (button, Escape, close box).
        std::function<void()> close;
    };

    // result must hold at least one suggestion; the first one is chosen.
    SuggestionList(wxWindow* parent, const RepairResult& result, Actions actions);

    const std::vector<RepairSuggestion>& suggestions() const { return suggestions_; }
    int chosen() const; // -1: none
    SuggestionLines* list() const { return list_; }
    wxButton* applyButton() const { return apply_; }

private:
    void choose();
    void applyChosen();
    void onClose(wxCloseEvent& event);

    std::vector<RepairSuggestion> suggestions_;
    Actions actions_;
    SuggestionLines* list_ = nullptr;
    wxButton* apply_ = nullptr;
};

// The line above the list: what the suggestions do, and whether the search
// ended early.
std::wstring suggestionListHeading(const RepairResult& result);
// The message when the list has nothing to show, or "" when it has.
std::wstring noSuggestionText(const RepairResult& result);

} // namespace vek2
