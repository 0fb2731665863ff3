#pragma once
// Time that moves one second at every look: whatever paces itself by the
// clock (refreshes, progress dialogs, time limits) acts at once and in the
// same way on every machine.
#include "clock.h"

namespace vek2 {

class SteppingClock : public Clock {
public:
    double now() const override { return seconds += 1.0; }
    mutable double seconds = 0;
};

} // namespace vek2
