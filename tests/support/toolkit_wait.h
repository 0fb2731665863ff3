#pragma once
// Waiting for something the event loop brings: the window tests and the
// benchmarks that run the editor let the toolkit handle its events between
// looks at a condition, never sleeping a fixed time instead.
#include <wx/app.h>

#include <chrono>
#include <functional>
#include <thread>

namespace vek2 {

// Handles events (with `handle` when given, else one pass of the pending
// events and a yield) until the condition holds; false when the timeout came
// first.
inline bool waitForToolkit(const std::function<bool()>& condition,
                           std::chrono::milliseconds timeout = std::chrono::seconds(10),
                           const std::function<void()>& handle = {}) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        if (handle) {
            handle();
        } else {
            wxTheApp->ProcessPendingEvents();
            wxYield();
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return true;
}

} // namespace vek2
