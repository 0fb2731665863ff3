#include "caption_width.h"

#include <wx/display.h>
#include <wx/settings.h>
#include <wx/toplevel.h>

#include <algorithm>

namespace vek2 {

namespace {

// Room in a title bar beside the caption: the window manager's buttons and
// margins.
constexpr int kTitleBarRoom = 140;

int screenWidthFor(const wxWindow& window) {
    const int index = wxDisplay::GetFromWindow(&window);
    const wxDisplay display(index == wxNOT_FOUND ? 0u : static_cast<unsigned>(index));
    return display.GetClientArea().width;
}

} // namespace

int captionWidth(const wxWindow& window, const wxString& caption) {
    // Title bars set their caption larger and bolder than the window's text.
    wxFont font = wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT);
    font.MakeBold();
    font.Scale(1.2f);
    int width = 0;
    int height = 0;
    window.GetTextExtent(caption, &width, &height, nullptr, nullptr, &font);
    return std::min(width + kTitleBarRoom, screenWidthFor(window));
}

void keepCaptionWhole(wxTopLevelWindow& window) {
    const int needed = captionWidth(window, window.GetTitle());
    const wxSize size = window.GetSize();
    if (size.x >= needed)
        return;
    const wxSize wider(needed, size.y);
    window.SetMinSize(wider);
    window.SetSize(wider);
}

} // namespace vek2
