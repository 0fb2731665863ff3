#pragma once
// The clipboard commands of the Edit menu: copy, cut, paste and delete of
// the selected area. Within the program the clipboard carries the cells
// (with the colours they stand for) and, beside them, a picture of them for
// other programs; a paste of cells floats them in a new selection, and a
// picture pasted from another program opens the import dialog with it.
#include "window_parts.h"

#include <wx/timer.h>

class wxClipboardEvent;
class wxImage;
class wxMenu;
class wxPoint;

namespace vek2 {

struct CellBlock;

class ClipboardCommands {
public:
    explicit ClipboardCommands(const WindowParts& parts);
    ~ClipboardCommands();
    ClipboardCommands(const ClipboardCommands&) = delete;
    ClipboardCommands& operator=(const ClipboardCommands&) = delete;

    // Cut, copy, paste and delete, after a separator.
    void appendItems(wxMenu& menu);
    // Asks the clipboard what it offers now; the answer comes later and
    // switches Paste. Asked also when the window becomes active, when a
    // menu opens and every second, since another program may change it at
    // any time and the toolkit does not say so.
    void lookAtClipboard();

private:
    void copy();
    void cut();
    void paste();
    void erase();
    // Puts the selected cells on the clipboard; false when none are
    // selected or the clipboard cannot be had (the author is told).
    bool copySelection();
    void pasteCells(const CellBlock& block);
    void pasteImage(const wxImage& image);
    // The selection's corner, or the first cell of the field in sight.
    wxPoint pastePlace() const;
    void heard(wxClipboardEvent& event);
    bool canPaste() const;

    WindowParts parts_;
    bool offersCells_ = false; // as last heard
    bool offersImage_ = false;
    wxTimer watch_;
};

} // namespace vek2
