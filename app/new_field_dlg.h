#pragma once
// Asks for the size of a new, empty field: width and height typed side by
// side, offered as the caller says (the last size used). Enter confirms,
// Escape and the close box cancel; the caller reads the size after a
// confirmed show. A size that makes no field is not confirmed: the dialog
// says why and stays open.
#include <wx/dialog.h>

#include <cstdint>

namespace vek2 {

class NewFieldDlg : public wxDialog {
public:
    static constexpr int kWidthId = 6001;
    static constexpr int kHeightId = 6002;

    struct Size {
        std::uint16_t width = 0;
        std::uint16_t height = 0;
    };

    // The width field holds the keyboard with its text selected, so typing
    // replaces the offered size.
    NewFieldDlg(wxWindow* parent, const wxString& title, Size offered);
    // Offers no size.
    NewFieldDlg(wxWindow* parent, const wxString& title);
    // Width, then height: each the leading number of its text, cut to 16
    // bits; a text without a number repeats the number read before it (0 for
    // the width).
    Size fieldSize() const;
    // Why the typed size makes no field (a side of 0 or none, or too many
    // cells); empty for a size that does.
    wxString sizeProblem() const;

    bool Validate() override;
};

} // namespace vek2
