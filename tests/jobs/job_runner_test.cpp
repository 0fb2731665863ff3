// The runner of long work, with the test's thread as the window's: steps
// handed to the window wait in a queue until the test runs them.
#include "job_runner.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <chrono>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace vek2 {

namespace {

class WindowQueue {
public:
    JobRunner::ToWindow toWindow() {
        return [this](std::function<void()> step) {
            std::lock_guard<std::mutex> lock(mutex_);
            steps_.push_back(std::move(step));
        };
    }
    // Runs what has arrived, as the window's event loop would.
    void runPending() {
        std::deque<std::function<void()>> steps;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            steps.swap(steps_);
        }
        for (auto& step : steps)
            step();
    }
    // Runs steps until the condition holds; false after five seconds.
    bool runUntil(const std::function<bool()>& condition) {
        const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!condition()) {
            if (std::chrono::steady_clock::now() > end)
                return false;
            runPending();
            std::this_thread::yield();
        }
        return true;
    }

private:
    std::mutex mutex_;
    std::deque<std::function<void()>> steps_;
};

// Work that waits for its stop flag.
void untilStopped(JobContext& context) {
    while (!context.stopRequested())
        std::this_thread::yield();
}

} // namespace

TEST(JobRunner, WorkRunsOffTheWindowsThreadAndItsStepsArriveInOrder) {
    WindowQueue window;
    JobRunner runner(window.toWindow());
    const std::thread::id windowThread = std::this_thread::get_id();
    std::thread::id workThread;
    std::vector<int> seen;
    bool finished = false;
    runner.start(JobLane::foreground, Job{[&](JobContext& context) {
                                              workThread = std::this_thread::get_id();
                                              for (int i = 0; i < 100; ++i)
                                                  context.post([&seen, i] { seen.push_back(i); });
                                          },
                                          [&] {
                                              EXPECT_EQ(seen.size(),
                                                        100u); // every step before the end
                                              finished = true;
                                          }});
    EXPECT_TRUE(runner.busy(JobLane::foreground));
    ASSERT_TRUE(window.runUntil([&] { return finished; }));
    EXPECT_NE(workThread, windowThread);
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(seen[static_cast<std::size_t>(i)], i);
    EXPECT_FALSE(runner.busy(JobLane::foreground));
}

// A cancelled job is gone at once: what it posts afterwards, and its end,
// never reach the window.
TEST(JobRunner, ACancelledJobLeavesNothingBehind) {
    WindowQueue window;
    JobRunner runner(window.toWindow());
    std::atomic<bool> started{false};
    std::atomic<bool> posted{false};
    bool arrived = false;
    bool finished = false;
    runner.start(JobLane::foreground, Job{[&](JobContext& context) {
                                              started = true;
                                              untilStopped(context);
                                              context.post([&] { arrived = true; });
                                              posted = true;
                                          },
                                          [&] { finished = true; }});
    while (!started)
        std::this_thread::yield();
    runner.cancel(JobLane::foreground);
    EXPECT_FALSE(runner.busy(JobLane::foreground));
    while (!posted)
        std::this_thread::yield();
    // The end is posted after the step: once a later job's end arrived, both
    // would have arrived too.
    bool later = false;
    runner.start(JobLane::foreground, Job{[](JobContext&) {}, [&] { later = true; }});
    ASSERT_TRUE(window.runUntil([&] { return later; }));
    EXPECT_FALSE(arrived);
    EXPECT_FALSE(finished);
}

// A stop ends the work early, and the job still finishes with what it has.
TEST(JobRunner, AStoppedJobFinishes) {
    WindowQueue window;
    JobRunner runner(window.toWindow());
    bool finished = false;
    runner.start(JobLane::foreground, Job{[&](JobContext& context) {
                                              context.report(JobProgress{"stage", 3, 10});
                                              untilStopped(context);
                                          },
                                          [&] { finished = true; }});
    ASSERT_TRUE(window.runUntil([&] { return runner.progress(JobLane::foreground).has_value(); }));
    EXPECT_EQ(runner.progress(JobLane::foreground)->stage, "stage");
    EXPECT_EQ(runner.progress(JobLane::foreground)->done, 3);
    EXPECT_FALSE(runner.stopAsked(JobLane::foreground));
    runner.stop(JobLane::foreground);
    EXPECT_TRUE(runner.stopAsked(JobLane::foreground));
    ASSERT_TRUE(window.runUntil([&] { return finished; }));
}

// A job stopped before its worker took it still runs, to see the stop at
// its first look and end with what it has; a cancelled one never runs.
TEST(JobRunner, AStopBeforeTheStartStillRunsTheWorkACancelDoesNot) {
    WindowQueue window;
    JobRunner runner(window.toWindow());
    std::atomic<bool> hold{true};
    runner.start(JobLane::foreground, Job{[&](JobContext&) {
                                              while (hold)
                                                  std::this_thread::yield();
                                          },
                                          {}});
    bool sawStop = false;
    bool finished = false;
    std::atomic<bool> cancelledRan{false};
    // Both wait behind the first job on a lane of their own.
    runner.start(JobLane::background, Job{[&](JobContext&) {
                                              while (hold)
                                                  std::this_thread::yield();
                                          },
                                          {}});
    runner.start(JobLane::background, Job{[&](JobContext&) { cancelledRan = true; }, {}});
    runner.cancel(JobLane::background);
    runner.start(JobLane::foreground,
                 Job{[&](JobContext& context) { sawStop = context.stopRequested(); },
                     [&] { finished = true; }});
    runner.stop(JobLane::foreground);
    hold = false;
    ASSERT_TRUE(window.runUntil([&] { return finished; }));
    EXPECT_TRUE(sawStop);
    bool later = false;
    runner.start(JobLane::background, Job{[](JobContext&) {}, [&] { later = true; }});
    ASSERT_TRUE(window.runUntil([&] { return later; }));
    EXPECT_FALSE(cancelledRan);
}

// A new job on a lane replaces the one there; the other lanes are not touched.
TEST(JobRunner, ANewJobReplacesTheLanesOldOneOnly) {
    WindowQueue window;
    JobRunner runner(window.toWindow());
    std::vector<std::string> ends;
    runner.start(JobLane::housekeeping, Job{untilStopped, [&] { ends.push_back("housekeeping"); }});
    runner.start(JobLane::background,
                 Job{untilStopped, [&] { ends.push_back("first background"); }});
    runner.start(JobLane::foreground, Job{untilStopped, [&] { ends.push_back("foreground"); }});
    runner.start(JobLane::background,
                 Job{[](JobContext&) {}, [&] { ends.push_back("second background"); }});
    ASSERT_TRUE(window.runUntil([&] { return !ends.empty(); }));
    EXPECT_TRUE(runner.busy(JobLane::foreground));
    EXPECT_TRUE(runner.busy(JobLane::housekeeping));
    runner.stop(JobLane::foreground);
    ASSERT_TRUE(window.runUntil([&] { return ends.size() == 2; }));
    runner.cancel(JobLane::background);
    runner.stop(JobLane::housekeeping);
    ASSERT_TRUE(window.runUntil([&] { return ends.size() == 3; }));
    EXPECT_EQ(ends, (std::vector<std::string>{"second background", "foreground", "housekeeping"}));
}

TEST(JobRunner, TheBackgroundAndHousekeepingLanesGiveWayToTheWindow) {
    WindowQueue window;
    JobRunner runner(window.toWindow());
    const auto niceness = [] {
        return getpriority(PRIO_PROCESS, static_cast<id_t>(syscall(SYS_gettid)));
    };
    int foreground = 0;
    int background = 0;
    int housekeeping = 0;
    int done = 0;
    runner.start(JobLane::foreground, Job{[&](JobContext&) { foreground = niceness(); }, {}});
    runner.start(JobLane::background,
                 Job{[&](JobContext&) { background = niceness(); }, [&] { ++done; }});
    runner.start(JobLane::housekeeping,
                 Job{[&](JobContext&) { housekeeping = niceness(); }, [&] { ++done; }});
    ASSERT_TRUE(window.runUntil([&] { return done == 2 && !runner.busy(JobLane::foreground); }));
    EXPECT_GT(background, foreground);
    EXPECT_GT(housekeeping, foreground);
}

TEST(JobRunner, CancelAndWaitReturnsOnceTheWorkHasReturned) {
    WindowQueue window;
    JobRunner runner(window.toWindow());
    std::atomic<bool> started{false};
    std::atomic<bool> returned{false};
    runner.start(JobLane::background,
                 Job{[&](JobContext& context) {
                         started = true;
                         untilStopped(context);
                         std::this_thread::sleep_for(std::chrono::milliseconds(20));
                         returned = true;
                     },
                     {}});
    while (!started)
        std::this_thread::yield();
    runner.cancelAndWait(JobLane::background);
    EXPECT_TRUE(returned);
}

// The runner's end stops the work and waits for it; whatever the work
// still posts is dropped, also when it arrives after the runner has gone.
TEST(JobRunner, ItsEndStopsAndJoinsTheWork) {
    WindowQueue window;
    std::atomic<bool> started{false};
    std::atomic<bool> ended{false};
    bool arrived = false;
    {
        JobRunner runner(window.toWindow());
        runner.start(JobLane::foreground, Job{[&](JobContext& context) {
                                                  started = true;
                                                  untilStopped(context);
                                                  context.post([&] { arrived = true; });
                                                  ended = true;
                                              },
                                              [&] { arrived = true; }});
        while (!started)
            std::this_thread::yield();
    }
    EXPECT_TRUE(ended);
    window.runPending();
    EXPECT_FALSE(arrived);
}

} // namespace vek2
