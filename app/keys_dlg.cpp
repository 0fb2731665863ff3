/*
 * Builds the list of keys from two sources, the accelerators found by walking the menu bar and the
 * table of window keys, and shows it in a resizable dialog. Menu entries come first, in menu
 * order; a window key is added only when no menu accelerator matches it. The dialog fills its list
 * once, in the constructor, and then sizes the columns and itself to that content.
 */
#include "keys_dlg.h"

#include "caption_width.h"
#include "window_keys.h"

#include <wx/accel.h>
#include <wx/button.h>
#include <wx/display.h>
#include <wx/listctrl.h>
#include <wx/menu.h>
#include <wx/sizer.h>

#include <algorithm>
#include <memory>

namespace vek2 {

namespace {

constexpr int kGap = 8;
// Room a list line and the list's header take beyond their text.
constexpr int kLinePadding = 8;

// An accelerator as code and wxACCEL_ flags, kept beside the shown text because duplicates are
// found by comparing these values.
struct MenuKey {
    int code;
    int flags;
};

// True when the menus' accelerator is the window key too: the hook sees
// such a key before the menu does, and the list names it once.
bool sameKey(const WindowKey& key, const MenuKey& menu) {
    // A window key may have several codes; one in common with the menu is enough, provided the
    // modifiers agree too.
    if (std::find(key.codes.begin(), key.codes.end(), menu.code) == key.codes.end())
        return false;
    switch (key.modifiers) {
    // A key that works with any modifiers matches only the bare accelerator. A menu's Ctrl
    // combination with the same code is a different command, so both lines stay.
    case KeyModifiers::any:
    case KeyModifiers::none:
        return menu.flags == wxACCEL_NORMAL;
    case KeyModifiers::shift:
        return menu.flags == wxACCEL_SHIFT;
    case KeyModifiers::ctrl:
        return menu.flags == wxACCEL_CTRL;
    case KeyModifiers::ctrlShift:
        return menu.flags == (wxACCEL_CTRL | wxACCEL_SHIFT);
    }
    return false;
}

// The items of a menu and of its submenus that have an accelerator.
void addMenuKeys(const wxMenu& menu, const wxString& path, std::vector<KeyLine>& lines,
                 std::vector<MenuKey>& keys) {
    for (const wxMenuItem* item : menu.GetMenuItems()) {
        if (item->IsSeparator())
            continue;
        // The label text comes without mnemonic marks and accelerator. The path grows with each
        // level: item C in submenu B of menu A is listed as "A → B → C".
        const wxString label = path + L" → " + item->GetItemLabelText();
        if (const wxMenu* sub = item->GetSubMenu()) {
            addMenuKeys(*sub, label, lines, keys);
            continue;
        }
        // GetAccel hands over a new object that the caller must delete, or null for an item
        // without an accelerator.
        const std::unique_ptr<wxAcceleratorEntry> accel(item->GetAccel());
        if (!accel)
            continue;
        lines.push_back({accel->ToString(), label});
        keys.push_back({accel->GetKeyCode(), accel->GetFlags()});
    }
}

} // namespace

std::vector<KeyLine> keyLines(const wxMenuBar& menus) {
    std::vector<KeyLine> lines;
    std::vector<MenuKey> menuKeys;
    for (std::size_t i = 0; i < menus.GetMenuCount(); ++i)
        addMenuKeys(*menus.GetMenu(i), menus.GetMenuLabelText(i), lines, menuKeys);
    // Runs after all the menus are collected, since a key may match an accelerator in the last of
    // them.
    for (const WindowKey& key : windowKeys())
        if (std::none_of(menuKeys.begin(), menuKeys.end(),
                         [&](const MenuKey& menu) { return sameKey(key, menu); }))
            lines.push_back({shownKeyName(key), shownKeyDescription(key)});
    return lines;
}

KeysDlg::KeysDlg(wxWindow* parent, const wxMenuBar& menus)
    : wxDialog(parent, wxID_ANY, _(L"Сочетания клавиш"), wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER, "keys"),
      lines_(keyLines(menus)) {
    list_ = new wxListCtrl(this, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                           wxLC_REPORT | wxLC_SINGLE_SEL);
    list_->AppendColumn(_(L"Клавиши"));
    list_->AppendColumn(_(L"Что делают"));
    for (const KeyLine& line : lines_) {
        const long row = list_->InsertItem(list_->GetItemCount(), line.keys);
        list_->SetItem(row, 1, line.action);
    }
    // Both columns as wide as their longest text or heading.
    int width = 0;
    // Each autosize call overwrites the width, so the text's width is read before the heading is
    // measured: text 120 and heading 90 give a column of 120.
    for (int column = 0; column < 2; ++column) {
        list_->SetColumnWidth(column, wxLIST_AUTOSIZE);
        const int text = list_->GetColumnWidth(column);
        list_->SetColumnWidth(column, wxLIST_AUTOSIZE_USEHEADER);
        list_->SetColumnWidth(column, std::max(text, list_->GetColumnWidth(column)));
        width += list_->GetColumnWidth(column);
    }
    // Every line in sight where the screen has room; a low screen scrolls.
    const int line = list_->GetCharHeight() + kLinePadding;
    // GetFromWindow gives -1 when the parent is on no display; the first display is used then.
    const wxRect screen =
        wxDisplay(static_cast<unsigned>(std::max(0, wxDisplay::GetFromWindow(parent))))
            .GetClientArea();
    // One row more than the lines, for the header.
    const int rows = static_cast<int>(lines_.size()) + 1;
    // With 30 lines of height 24 the list wants 31 * 24 + 16 = 760; a screen area 900 high caps it
    // at 675 and the list scrolls.
    list_->SetMinSize(wxSize(width + 4 * kLinePadding,
                             std::min(rows * line + 2 * kLinePadding, screen.height * 3 / 4)));

    auto* close = new wxButton(this, wxID_CLOSE, _(L"Закрыть"));
    close->SetDefault();
    // Escape acts as the close button, which wxDialog would otherwise look for under wxID_CANCEL.
    SetEscapeId(wxID_CLOSE);
    SetAffirmativeId(wxID_CLOSE);
    auto* column = new wxBoxSizer(wxVERTICAL);
    column->Add(list_, 1, wxEXPAND | wxALL, kGap);
    column->Add(close, 0, wxALIGN_RIGHT | wxLEFT | wxRIGHT | wxBOTTOM, kGap);
    // Fitting comes after the list's minimum size is set, because the dialog's size is computed
    // from it.
    SetSizerAndFit(column);
    keepCaptionWhole(*this);
    Centre(wxBOTH);
    close->SetFocus();
}

} // namespace vek2
