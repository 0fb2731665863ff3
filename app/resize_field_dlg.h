#pragma once
// Asks for four margins by which the field grows (or, negative, shrinks) on
// each side, laid out as a labelled cross. Enter in any field confirms;
// Escape and the close box cancel.
#include <wx/dialog.h>

#include <cstdint>

class wxTextCtrl;

namespace vek2 {

class ResizeFieldDlg : public wxDialog {
public:
    explicit ResizeFieldDlg(wxWindow* parent);

    struct Margins {
        std::int32_t top = 0;
        std::int32_t right = 0;
        std::int32_t bottom = 0;
        std::int32_t left = 0;
    };
    // Each margin is the leading number of its field, 0 without one.
    Margins margins() const;

    wxTextCtrl* topField() const { return top_; }
    wxTextCtrl* leftField() const { return left_; }
    wxTextCtrl* bottomField() const { return bottom_; }
    wxTextCtrl* rightField() const { return right_; }

private:
    // In the order Tab takes them, as they are read: the top, the middle
    // row left to right, the bottom.
    wxTextCtrl* top_;
    wxTextCtrl* left_;
    wxTextCtrl* right_;
    wxTextCtrl* bottom_;
};

} // namespace vek2
