#pragma once
// "Сочетания клавиш": every key of the main window in one list, the menus'
// accelerators (read from the menus themselves) and the window's own keys
// (the table its key hook acts on), so that the list shows what the keys do
// now. Enter, Escape and "Закрыть" close it.
#include <wx/dialog.h>

#include <vector>

class wxListCtrl;
class wxMenuBar;

namespace vek2 {

struct KeyLine {
    wxString keys;   // "Ctrl+S", "1–8"
    wxString action; // "Файл → Сохранить"
};

// The lines of the list: first every menu item with an accelerator, in the
// menus' order, then the window's own keys that no menu item names.
std::vector<KeyLine> keyLines(const wxMenuBar& menus);

class KeysDlg : public wxDialog {
public:
    KeysDlg(wxWindow* parent, const wxMenuBar& menus);

    const std::vector<KeyLine>& lines() const { return lines_; }
    wxListCtrl* list() const { return list_; }

private:
    std::vector<KeyLine> lines_;
    wxListCtrl* list_ = nullptr;
};

} // namespace vek2
