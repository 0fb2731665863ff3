#pragma once
// The help menu's commands beside "О программе": the manual page, opened in
// the browser, and the list of keys.
#include "window_parts.h"

#include <functional>

class wxMenu;
class wxString;

namespace vek2 {

enum class InterfaceLanguage;

class HelpCommands {
public:
    HelpCommands(const WindowParts& parts, InterfaceLanguage language);

    void appendItems(wxMenu& menu);
    void showManual();
    void showKeys();

    // Opens an address in the user's browser; true when one took it.
    using Browser = std::function<bool(const wxString& url)>;
    // Tests put another browser in the place of the user's.
    void setBrowser(Browser browser) { browser_ = std::move(browser); }

private:
    WindowParts parts_;
    InterfaceLanguage language_;
    Browser browser_;
};

} // namespace vek2
