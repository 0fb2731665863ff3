#pragma once

namespace vek2 {

// Seam for the keyboard state the editing and solving code asks about, so
// that tests and the command-line checker can answer without a display.
enum class Key { Shift, Ctrl, Escape };

class KeyState {
public:
    virtual ~KeyState() = default;
    virtual bool isDown(Key key) const = 0;
};

// Reports every key as released.
class NoKeysDown : public KeyState {
public:
    bool isDown(Key) const override { return false; }
};

// Owner of the keyboard state in use. The application is one, so that code
// below it (the view's mouse handling) reaches the state tests put in place.
class KeyStateSource {
public:
    virtual ~KeyStateSource() = default;
    virtual const KeyState& keyState() const = 0;
};

} // namespace vek2
