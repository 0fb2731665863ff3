#include "interrupt_watch.h"

#include <csignal>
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
    pthread_sigmask(SIG_BLOCK, &set, nullptr);
    waiter_ = std::thread([this, set] {
        for (;;) {
            const int caught = sigwaitinfo(&set, nullptr);
            if (quit_.load())
                break;
            if (caught <= 0)
                continue;
            if (stop_.exchange(true))
                _exit(128 + caught); // asked twice: no more waiting
            signal_.store(caught);
        }
    });
}

InterruptWatch::~InterruptWatch() {
    // Woken by a signal of its own rather than a timed wait, so that a
    // short run does not wait for the waiter's next look when it ends.
    quit_.store(true);
    pthread_kill(waiter_.native_handle(), SIGTERM);
    waiter_.join();
    const sigset_t set = interrupts();
    pthread_sigmask(SIG_UNBLOCK, &set, nullptr);
}

} // namespace vek2
