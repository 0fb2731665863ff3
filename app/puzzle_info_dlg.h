#pragma once
// "Свойства кроссворда": the puzzle's title, author, copyright and
// description, as print, export and books show them. Enter in a line (or
// "ОК") confirms; Escape and the close box cancel.
#include "puzzle_info.h"

#include <wx/dialog.h>

class wxTextCtrl;

namespace vek2 {

class PuzzleInfoDlg : public wxDialog {
public:
    PuzzleInfoDlg(wxWindow* parent, const PuzzleInfo& initial);

    // The initial info with the author's texts, each without the spaces
    // around it; what the dialog does not show stays as it was.
    PuzzleInfo info() const;

    wxTextCtrl* titleField() const { return title_; }
    wxTextCtrl* authorField() const { return author_; }
    wxTextCtrl* copyrightField() const { return copyright_; }
    wxTextCtrl* descriptionField() const { return description_; }

private:
    PuzzleInfo initial_;
    wxTextCtrl* title_ = nullptr;
    wxTextCtrl* author_ = nullptr;
    wxTextCtrl* copyright_ = nullptr;
    wxTextCtrl* description_ = nullptr;
};

} // namespace vek2
