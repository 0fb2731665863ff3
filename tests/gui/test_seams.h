#pragma once
// Clocks and key states the window tests hand to solving and analysis runs.
#include "clock.h"
#include "key_state.h"

namespace vek2 {

// Time that never moves: a progress dialog never opens.
class FixedClock : public Clock {
public:
    double now() const override { return 3723.75; }
};

// Time the test moves by hand.
class ManualClock : public Clock {
public:
    double now() const override { return seconds; }
    double seconds = 100;
};

class EscapeHeld : public KeyState {
public:
    bool isDown(Key key) const override { return key == Key::Escape; }
};

} // namespace vek2
