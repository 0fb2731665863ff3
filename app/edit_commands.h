#pragma once
// The editing commands of the main frame: undo and redo, mirror, negative,
// the field's size, colour replacement, the window's tool and colour, and
// moving the selected area. Each asks the current
// document or view; the tools' states are read back when the toolkit asks.
#include "document_events.h"
#include "window_parts.h"

class wxCommandEvent;

namespace vek2 {

class Vek2Doc;

class EditCommands : private DocumentObserver {
public:
    explicit EditCommands(const WindowParts& parts);

    void undo();
    void redo();
    // Moves the selected area by whole cells (the arrow keys); a move that
    // changes no cell is no edit. False when nothing is selected.
    bool moveSelection(int dx, int dy);

private:
    // DocumentObserver: the Edit menu names the steps of the history.
    void documentShown(Vek2Doc* doc) override;
    void documentChanged(Vek2Doc& doc, DocumentChange change) override;
    void nameSteps(const Vek2Doc* doc);
    void bindToolStates();
    void mirror();
    void negative();
    void resize();
    void replaceColours();
    void colour(wxCommandEvent& event);

    WindowParts parts_;
    DocumentSubscription subscription_;
};

} // namespace vek2
