// The check while drawing without a window: changes within the debounce
// time make one check of the last picture, a change stops the check that
// runs and drops its answers, and closing stops it; the verdict shown is
// worded from the check's stages.
#include "live_check.h"

#include "picture.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace vek2 {

namespace {

using std::chrono::seconds;

// Stands in for the window's thread: what the worker hands over waits
// here until the test runs it.
class Mailbox {
public:
    void push(std::function<void()> step) {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            steps_.push_back(std::move(step));
        }
        arrived_.notify_all();
    }
    // Runs what arrives until the condition holds; false after ten seconds.
    bool runUntil(const std::function<bool()>& condition) {
        const auto deadline = std::chrono::steady_clock::now() + seconds(10);
        while (!condition()) {
            std::unique_lock<std::mutex> lock(mutex_);
            if (!arrived_.wait_until(lock, deadline, [this] { return !steps_.empty(); }))
                return false;
            std::function<void()> step = std::move(steps_.front());
            steps_.pop_front();
            lock.unlock();
            step();
        }
        return true;
    }
    // Runs everything that has arrived so far.
    void runArrived() {
        for (;;) {
            std::unique_lock<std::mutex> lock(mutex_);
            if (steps_.empty())
                return;
            std::function<void()> step = std::move(steps_.front());
            steps_.pop_front();
            lock.unlock();
            step();
        }
    }

private:
    std::mutex mutex_;
    std::condition_variable arrived_;
    std::deque<std::function<void()>> steps_;
};

// Waits for a flag set on another thread; false after ten seconds.
bool waitFor(const std::atomic<bool>& flag) {
    const auto deadline = std::chrono::steady_clock::now() + seconds(10);
    while (!flag) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::yield();
    }
    return true;
}

// What the check hands to the window's thread waits in the mailbox; the
// verdicts it shows are kept in order.
JobRunner::ToWindow into(Mailbox& window) {
    return [&window](std::function<void()> step) { window.push(std::move(step)); };
}
LiveCheck::Shown into(std::vector<LiveVerdict>& shown) {
    return [&shown](const LiveVerdict& verdict) { shown.push_back(verdict); };
}

UniquenessJob jobOf(const std::vector<std::string>& rows, std::uint64_t revision) {
    UniquenessJob job = uniquenessJobOf(picture(rows));
    job.revision = revision;
    return job;
}

// The check records each revision it was asked for.
struct Recorder {
    std::mutex mutex;
    std::vector<std::uint64_t> checked;
    LiveCheck::Check check() {
        return [this](const UniquenessJob& job, const AnalysisControl& control,
                      const UniquenessStages& stages) {
            {
                std::lock_guard<std::mutex> lock(mutex);
                checked.push_back(job.revision);
            }
            return runUniquenessJob(job, control, stages);
        };
    }
};

} // namespace

TEST(LiveCheck, ChangesWithinTheDebounceTimeMakeOneCheckOfTheLastPicture) {
    Mailbox window;
    Recorder recorder;
    std::vector<LiveVerdict> shown;
    JobRunner runner(into(window));
    LiveCheck live(recorder.check(), runner, into(shown));
    EXPECT_FALSE(live.dueIn(0));

    live.changed(jobOf({"11", "11"}, 1), 10.0);
    live.changed(jobOf({"11", "10"}, 2), 10.1);
    live.changed(jobOf({"10", "01"}, 3), 10.25);
    EXPECT_NEAR(*live.dueIn(10.25), LiveCheck::kDebounce, 1e-9);
    EXPECT_FALSE(live.startIfDue(10.5));
    EXPECT_FALSE(live.runningSince());
    EXPECT_TRUE(live.startIfDue(10.25 + LiveCheck::kDebounce));
    EXPECT_FALSE(live.dueIn(11));
    EXPECT_FALSE(live.startIfDue(20));
    EXPECT_NEAR(*live.runningSince(), 10.55, 1e-9);

    ASSERT_TRUE(window.runUntil([&] { return live.finalResult(3) != nullptr; }));
    EXPECT_FALSE(live.runningSince());
    EXPECT_EQ(recorder.checked, std::vector<std::uint64_t>{3});
    ASSERT_FALSE(shown.empty());
    const LiveVerdict& last = shown.back();
    EXPECT_EQ(last.revision, 3u);
    EXPECT_EQ(last.state, LiveVerdict::State::ambiguous);
    EXPECT_EQ(last.ambiguousCount, 4);
    EXPECT_TRUE(last.mapComplete);
    EXPECT_EQ(live.finalResult(3)->verdict, Verdict::multiple);
    EXPECT_EQ(live.finalResult(2), nullptr);
}

TEST(LiveCheck, AChangeStopsTheRunningCheckAndDropsItsAnswers) {
    Mailbox window;
    std::atomic<bool> started{false}, sawStop{false};
    std::vector<LiveVerdict> shown;
    // The first check tells a verdict at once and then waits to be stopped.
    const LiveCheck::Check check = [&](const UniquenessJob& job, const AnalysisControl& control,
                                       const UniquenessStages& stages) {
        if (job.revision != 1)
            return runUniquenessJob(job, control, stages);
        UniquenessResult stale;
        stale.verdict = Verdict::none;
        stages.verdict(stale);
        started = true;
        const auto deadline = std::chrono::steady_clock::now() + seconds(10);
        while (!*control.stop && std::chrono::steady_clock::now() < deadline)
            std::this_thread::yield();
        sawStop = control.stop->load();
        return stale;
    };
    JobRunner runner(into(window));
    LiveCheck live(check, runner, into(shown));

    live.changed(jobOf({"10", "01"}, 1), 0);
    ASSERT_TRUE(live.startIfDue(1));
    ASSERT_TRUE(waitFor(started));
    live.changed(jobOf({"11", "10"}, 2), 1);
    EXPECT_TRUE(waitFor(sawStop));
    ASSERT_TRUE(live.startIfDue(2));
    ASSERT_TRUE(window.runUntil([&] { return live.finalResult(2) != nullptr; }));
    window.runArrived();
    ASSERT_FALSE(shown.empty());
    for (const LiveVerdict& verdict : shown)
        EXPECT_EQ(verdict.revision, 2u);
    EXPECT_EQ(shown.back().state, LiveVerdict::State::logic);
}

TEST(LiveCheck, ForgettingOrClosingStopsTheRunningCheck) {
    std::atomic<bool> started{false}, sawStop{false};
    const LiveCheck::Check waitForStop = [&](const UniquenessJob&, const AnalysisControl& control,
                                             const UniquenessStages&) {
        started = true;
        const auto deadline = std::chrono::steady_clock::now() + seconds(10);
        while (!*control.stop && std::chrono::steady_clock::now() < deadline)
            std::this_thread::yield();
        sawStop = control.stop->load();
        return UniquenessResult{};
    };
    Mailbox window;
    int shown = 0;
    {
        JobRunner runner(into(window));
        LiveCheck live(waitForStop, runner, [&](const LiveVerdict&) { ++shown; });
        live.changed(jobOf({"1"}, 7), 0);
        ASSERT_TRUE(live.startIfDue(1));
        ASSERT_TRUE(waitFor(started));
        live.forget();
        EXPECT_TRUE(waitFor(sawStop));
        EXPECT_EQ(live.revision(), 0u);
        EXPECT_FALSE(live.runningSince());

        started = false;
        sawStop = false;
        live.changed(jobOf({"1"}, 8), 1);
        ASSERT_TRUE(live.startIfDue(2));
        ASSERT_TRUE(waitFor(started));
    } // closing waits for the worker, which the stop lets go
    EXPECT_TRUE(sawStop);
    window.runArrived(); // answers that arrive after the close are dropped
    EXPECT_EQ(shown, 0);
}

TEST(LiveCheck, AnAnswerFoundElsewhereForTheNewestPictureEndsItsCheck) {
    Mailbox window;
    Recorder recorder;
    std::vector<LiveVerdict> shown;
    JobRunner runner(into(window));
    LiveCheck live(recorder.check(), runner, into(shown));
    live.changed(jobOf({"10", "01"}, 4), 0);
    UniquenessResult answer = runUniquenessJob(jobOf({"10", "01"}, 4), {}, {});
    live.answered(3, answer); // another picture's
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(live.finalResult(4), nullptr);
    answer.stopped = true; // not the whole answer
    live.answered(4, answer);
    EXPECT_TRUE(shown.empty());

    answer.stopped = false;
    live.answered(4, answer);
    EXPECT_FALSE(live.dueIn(0)); // nothing left to check
    EXPECT_FALSE(live.startIfDue(10));
    ASSERT_NE(live.finalResult(4), nullptr);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].state, LiveVerdict::State::ambiguous);
    EXPECT_TRUE(shown[0].mapComplete);
    EXPECT_TRUE(recorder.checked.empty());
}

// The map after the verdict has a budget of the check thread's processor
// time: past it the map stage is told to stop, and the verdict and the part
// of the map found stand.
TEST(LiveCheck, TheMapStopsAtItsBudgetAndTheVerdictStands) {
    Mailbox window;
    std::vector<LiveVerdict> shown;
    JobRunner runner(into(window));
    std::atomic<bool> mapStopped{false};
    LiveCheck::Check check = [&](const UniquenessJob& job, const AnalysisControl& control,
                                 const UniquenessStages& stages) {
        UniquenessResult result = runUniquenessJob(job, control, UniquenessStages{});
        result.mapComplete = false;
        stages.verdict(result);
        // A map that would run for ever, polling as the analysis does.
        const auto until = std::chrono::steady_clock::now() + seconds(10);
        while (!*stages.stopMap && std::chrono::steady_clock::now() < until)
            control.progress(AnalysisProgress{});
        mapStopped = stages.stopMap->load();
        return result;
    };
    LiveCheck live(check, runner, into(shown), LiveCheck::kDebounce, 0.05);
    live.changed(jobOf({"10", "01"}, 1), 0);
    ASSERT_TRUE(live.startIfDue(1));
    ASSERT_TRUE(window.runUntil([&] { return live.finalResult(1) != nullptr; }));
    EXPECT_TRUE(mapStopped);
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back().state, LiveVerdict::State::ambiguous);
    EXPECT_FALSE(shown.back().mapComplete);
}

TEST(LiveVerdictOf, EachVerdictIsShownAsItsState) {
    struct Case {
        const char* name;
        Verdict verdict;
        bool solvedByLogic;
        LiveVerdict::State expected;
    };
    const Case cases[] = {
        {"logic", Verdict::unique, true, LiveVerdict::State::logic},
        {"search", Verdict::unique, false, LiveVerdict::State::search},
        {"ambiguous", Verdict::multiple, false, LiveVerdict::State::ambiguous},
        {"none", Verdict::none, false, LiveVerdict::State::noSolution},
        {"unknown", Verdict::unknown, false, LiveVerdict::State::unknown},
    };
    for (const Case& c : cases) {
        UniquenessResult result;
        result.verdict = c.verdict;
        result.solvedByLogic = c.solvedByLogic;
        const LiveVerdict shown = liveVerdictOf(5, result);
        EXPECT_EQ(shown.revision, 5u) << c.name;
        EXPECT_EQ(shown.state, c.expected) << c.name;
    }

    // The verdict of several solutions comes with the cells known so far;
    // the map adds the others, each once, and is complete only at its end.
    UniquenessResult multiple;
    multiple.verdict = Verdict::multiple;
    multiple.ambiguous = {1, 0, 0, 0};
    multiple.ambiguousCount = 1;
    multiple.mapComplete = false;
    multiple.stage = AnalysisStage::ambiguityMap;
    LiveVerdict shown = liveVerdictOf(5, multiple);
    MapGrowth growth;
    growth.cells = {0, 2, 3};
    addMapGrowth(shown, growth);
    EXPECT_EQ(shown.ambiguous, (std::vector<std::uint8_t>{1, 0, 1, 1}));
    EXPECT_EQ(shown.ambiguousCount, 3);
    EXPECT_FALSE(shown.mapComplete);
    multiple.mapComplete = true;
    multiple.stage = AnalysisStage::done;
    EXPECT_TRUE(liveVerdictOf(5, multiple).mapComplete);
}

} // namespace vek2
