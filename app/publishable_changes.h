#pragma once
// The changes that make the crossword publishable, beside the field: the
// count ("Изменено 14 клеток из 1600"), one line per changed cell with a
// check box (taking the check off leaves that cell as it was), the preview
// of the checked changes on the field, "Применить" for one edit of them.
// It decides nothing itself; the frame tells it what each does.
#include "repair_search.h"

#include <wx/dialog.h>

#include <functional>
#include <vector>

class wxButton;
class wxCheckListBox;
class wxStaticText;

namespace vek2 {

class PublishableChanges : public wxDialog {
public:
    struct Actions {
        std::function<void(const std::vector<CellChange>&)> preview;
        std::function<void(const std::vector<CellChange>&)> apply;
        // The author closed the list (button, Escape, close box).
        std::function<void()> close;
    };

    // changes: at least one; cells: of the field.
    PublishableChanges(wxWindow* parent, std::vector<CellChange> changes, long long cells,
                       Actions actions);

    // The changes still checked, in list order.
    std::vector<CellChange> checked() const;
    // Takes the check off change i (or puts it back), as a click on its box.
    void setChecked(unsigned i, bool on);

    wxCheckListBox* list() const { return list_; }
    wxStaticText* count() const { return count_; }
    wxButton* applyButton() const { return apply_; }

private:
    void changed();
    void onClose(wxCloseEvent& event);

    std::vector<CellChange> changes_;
    long long cells_;
    Actions actions_;
    wxCheckListBox* list_ = nullptr;
    wxStaticText* count_ = nullptr;
    wxButton* apply_ = nullptr;
};

// One line of the list: "(12, 7) → белый", cells counted from 1.
wxString changeLine(const CellChange& change);

} // namespace vek2
