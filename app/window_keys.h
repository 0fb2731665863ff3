#pragma once
// The keys the main window answers itself, outside the menus' accelerators:
// one table, which the frame's key hook acts on and the list of keys
// ("Справка" → "Сочетания клавиш") shows, so that the two cannot disagree.
#include <wx/string.h>

#include <optional>
#include <vector>

namespace vek2 {

enum class WindowKeyAction {
    solve,
    escape, // stops the author's work, or else closes the window
    zoomIn,
    zoomOut,
    zoomFit,
    undo,
    redo,
    moveLeft,
    moveUp,
    moveRight,
    moveDown,
    penTool,
    lineTool,
    rectangleTool,
    fillTool,
    areaTool,
    colour, // the colour of the key's digit
    clueNumbers,
    paintCursorCell, // the keyboard's cell cursor, with the pen
    clearCursorCell,
};

// Which modifiers a key takes.
enum class KeyModifiers {
    any,       // whatever is held
    none,      // neither Ctrl, Alt nor Meta (Shift may be)
    shift,     // Shift, without Ctrl, Alt or Meta
    ctrl,      // Ctrl, with or without Shift
    ctrlShift, // Ctrl and Shift
};

struct WindowKey {
    WindowKeyAction action;
    std::vector<int> codes; // the toolkit's key codes that do it
    KeyModifiers modifiers;
    // The key as the list shows it, and what it does (both marked for the
    // catalogue and translated where they are shown).
    const wchar_t* name;
    const wchar_t* description;
    // Zooming goes on while the author's work runs; nothing else may start.
    bool whileBusy = false;
};

// Every key of the window, in the order the list shows them and the hook
// tries them.
const std::vector<WindowKey>& windowKeys();

struct PressedKey {
    WindowKeyAction action;
    int colour = 0; // for WindowKeyAction::colour: 1..8
    bool whileBusy = false;
};

// What the key with these modifiers does in the window; nothing when it is
// none of the window's own keys.
std::optional<PressedKey> windowKeyOf(int keyCode, bool ctrl, bool shift, bool otherModifier);

// The key's name and what it does, in the interface language.
wxString shownKeyName(const WindowKey& key);
wxString shownKeyDescription(const WindowKey& key);

} // namespace vek2
