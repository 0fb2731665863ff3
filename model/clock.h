#pragma once
// Seam for the clock: seconds on a monotonic scale, so solving times and the
// checker's time limit can be faked in tests.
#include <chrono>

namespace vek2 {

class Clock {
public:
    virtual ~Clock() = default;
    virtual double now() const = 0;
};

class SteadyClock : public Clock {
public:
    double now() const override {
        return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
            .count();
    }
};

} // namespace vek2
