#pragma once
// What a view needs from the window that shows it. The window hands itself
// to the view when the view is created, so the view never looks for it.
#include "key_state.h"
#include "window_tools.h"

class wxWindow;

namespace vek2 {

class Vek2View;

class ViewHost {
public:
    virtual ~ViewHost() = default;

    // The top-level window the view belongs to (the framework's view frame,
    // parent of its questions).
    virtual wxWindow* viewFrame() = 0;
    // The view's state or its document changed: lay it out again and
    // repaint.
    virtual void viewChanged(Vek2View& view) = 0;
    // The document's file name changed (opened, saved under a name, named
    // when new): the window's title follows.
    virtual void documentNamed(Vek2View& view) = 0;
    // The keyboard state in use, asked at the moment of an edit.
    virtual const KeyState& keyState() const = 0;
    // The author's long work runs: the field takes no edit.
    virtual bool workRunning() const = 0;
    // The window's tool, colour, zoom and clue numbers.
    virtual const WindowTools& tools() const = 0;
};

} // namespace vek2
