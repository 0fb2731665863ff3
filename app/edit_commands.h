#pragma once
// The editing commands of the main frame: undo and redo, mirror, negative,
// the field's size, colour replacement, the window's tool and colour, and
// moving the selected area. Each asks the current
// document or view; the tools' states are read back when the toolkit asks.
class wxCommandEvent;

namespace vek2 {

class Vek2Frm;

class EditCommands {
public:
    explicit EditCommands(Vek2Frm& frame);

    void undo();
    void redo();
    // Moves the selected area by whole cells (the arrow keys); a move that
    // changes no cell is no edit.
    void moveSelection(int dx, int dy);

private:
    void bindToolStates();
    void mirror();
    void negative();
    void resize();
    void replaceColours();
    void colour(wxCommandEvent& event);

    Vek2Frm& frame_;
};

} // namespace vek2
