#pragma once
// What a controller of the main window may reach, each part behind a
// narrow interface: the frame builds the windows and menus and hands every
// controller these parts, so that no controller depends on the frame or on
// another controller.
#include <initializer_list>

class wxDocManager;
class wxFrame;

namespace vek2 {

class DocumentEvents;
class JobWindow;
class Settings;
class ToolControl;
class Vek2Canvas;
class Vek2Doc;
class Vek2View;

// The document and view on show.
class CurrentDocument {
public:
    virtual ~CurrentDocument() = default;
    virtual Vek2Doc* currentDocument() const = 0;
    virtual Vek2View* currentView() const = 0;
    // The current document when it has a field (a refused file leaves none).
    Vek2Doc* documentWithField() const;
};

// What a controller tells the window.
class WindowSignals {
public:
    virtual ~WindowSignals() = default;
    // Something the status bar shows changed: rewrite it now.
    virtual void statusChanged() = 0;
    // The keyboard back to the canvas, unless another window holds it.
    virtual void focusCanvas() = 0;
};

// The status bar's fields that tell the difficulty grade and the verdict of
// the check while drawing.
constexpr int kGradeField = 5;
constexpr int kLiveVerdictField = 6;

struct WindowParts;

// The commands are on only while a document with a field is shown (the
// update-UI road: nothing else switches them).
void enableWithField(const WindowParts& parts, std::initializer_list<int> ids);

struct WindowParts {
    wxFrame& window; // where commands are bound; the parent of dialogs
    wxDocManager& documents;
    CurrentDocument& current;
    DocumentEvents& events;
    JobWindow& jobs;
    Settings& settings;
    ToolControl& tools;
    Vek2Canvas& canvas; // the field's window: lists and progress sit at its corners
    WindowSignals& signals;
};

} // namespace vek2
