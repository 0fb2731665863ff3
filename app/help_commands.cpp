/*
 * Adds the manual and key list items to a menu and answers them through handlers bound to the main
 * window. The handlers capture this object, so it must outlive the window's delivery of those
 * commands. The manual's page is looked up anew on each call for the language given at
 * construction, then passed to a replaceable browser function; a missing page or a browser that
 * refuses ends in a message box.
 */
#include "help_commands.h"

#include "command_ids.h"
#include "interface_language.h"
#include "keys_dlg.h"
#include "manual_page.h"
#include "message_box.h"

#include <wx/filename.h>
#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/utils.h>

namespace vek2 {

HelpCommands::HelpCommands(const WindowParts& parts, InterfaceLanguage language)
    : parts_(parts), language_(language),
      browser_([](const wxString& url) { return wxLaunchDefaultBrowser(url); }) {
    parts_.window.Bind(
        wxEVT_MENU, [this](wxCommandEvent&) { showManual(); }, idOf(CommandId::Manual));
    parts_.window.Bind(
        wxEVT_MENU, [this](wxCommandEvent&) { showKeys(); }, idOf(CommandId::KeyList));
}

void HelpCommands::appendItems(wxMenu& menu) {
    menu.Append(idOf(CommandId::Manual), _(L"Руководство"));
    menu.Append(idOf(CommandId::KeyList), _(L"Сочетания клавиш"));
    // Sets these two items off from whatever the caller appends next.
    menu.AppendSeparator();
}

void HelpCommands::showManual() {
    const wxString caption = _(L"Руководство");
    const std::optional<std::filesystem::path> page = manualPage(language_);
    if (!page) {
        showMessage(_(L"Руководство не найдено: программа установлена не полностью."), caption,
                    wxOK | wxICON_ERROR, &parts_.window);
        return;
    }
    const wxString path = wxString::FromUTF8(page->string());
    // The browser takes a file URL, with characters such as spaces escaped; the warning shows the
    // plain path instead, which a person can read and copy.
    if (!browser_(wxFileName::FileNameToURL(wxFileName(path))))
        showMessage(wxString::Format(_(L"Браузер не открылся. Руководство можно открыть в нём "
                                       "самому: %s"),
                                     path),
                    caption, wxOK | wxICON_WARNING, &parts_.window);
}

void HelpCommands::showKeys() {
    const wxMenuBar* menus = parts_.window.GetMenuBar();
    if (!menus)
        return;
    // The dialog reads the menu bar while it is built, so each opening lists the menus as they are
    // then.
    KeysDlg dialog(&parts_.window, *menus);
    dialog.ShowModal();
}

} // namespace vek2
