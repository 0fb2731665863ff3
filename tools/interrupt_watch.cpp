/*
 * Takes SIGINT and SIGTERM in a thread of its own: the first sets a stop flag and is remembered,
 * the second ends the process at once.
 */
#include "interrupt_watch.h"

#include <csignal>
#include <ctime>
#include <pthread.h>
#include <unistd.h>

namespace vek2 {

namespace {

sigset_t interrupts() {
    sigset_t set;
    sigemptyset(&set);
    sigaddset(&set, SIGINT);
    sigaddset(&set, SIGTERM);
    return set;
}

} // namespace

InterruptWatch::InterruptWatch() {
    const sigset_t set = interrupts();
    // New threads inherit the mask, so blocking must come before the waiter starts.
    pthread_sigmask(SIG_BLOCK, &set, nullptr);
    waiter_ = std::thread([this, set] {
        while (!quit_.load()) {
            const timespec wait{0, 50'000'000};
            const int caught = sigtimedwait(&set, nullptr, &wait);
            if (caught <= 0)
                continue;
            if (stop_.exchange(true))
                _exit(128 + caught); // asked twice: no more waiting
            signal_.store(caught);
        }
    });
}

InterruptWatch::~InterruptWatch() {
    // The waiter wakes at least every 50 ms, so join is short.
    quit_.store(true);
    waiter_.join();
    const sigset_t set = interrupts();
    pthread_sigmask(SIG_UNBLOCK, &set, nullptr);
}

} // namespace vek2
