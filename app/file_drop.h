#pragma once
// Files dropped onto the main window: handed to the frame, which opens them
// as the Open command would.
#include <wx/dnd.h>
#include <wx/event.h>

#include <functional>

namespace vek2 {

class FileDrop : public wxFileDropTarget {
public:
    using Open = std::function<void(const wxArrayString&)>;
    // owner: the window the target belongs to; the opening is queued on it,
    // so it is dropped with the window.
    FileDrop(wxEvtHandler& owner, Open open) : owner_(owner), open_(std::move(open)) {}

    bool OnDropFiles(wxCoord x, wxCoord y, const wxArrayString& files) override;

private:
    wxEvtHandler& owner_;
    Open open_;
};

} // namespace vek2
