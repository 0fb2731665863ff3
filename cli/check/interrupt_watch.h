#pragma once
// Ctrl+C (SIGINT) and SIGTERM as a request to stop: while an InterruptWatch
// lives, the two signals are blocked in the threads started after it and a
// thread of its own waits for them and sets the stop flag. A second signal
// ends the process at once with the status a shell reports for it.
#include <atomic>
#include <thread>

namespace vek2 {

class InterruptWatch {
public:
    // Create it on the main thread before any other thread is started.
    InterruptWatch();
    ~InterruptWatch();
    InterruptWatch(const InterruptWatch&) = delete;
    InterruptWatch& operator=(const InterruptWatch&) = delete;

    const std::atomic<bool>& stop() const { return stop_; }
    // The signal that arrived, 0 while none did.
    int signal() const { return signal_.load(); }

private:
    std::atomic<bool> stop_{false};
    std::atomic<int> signal_{0};
    std::atomic<bool> quit_{false};
    std::thread waiter_;
};

} // namespace vek2
