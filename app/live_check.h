#pragma once
// The uniqueness check that runs while the author draws: a change schedules
// a check of the new revision, which starts once no change has come for the
// debounce time; a change cancels the check that runs (its answers are
// dropped when they arrive). The check runs on a worker thread of its own,
// at a lower priority than the window; its answers are handed to the
// window's thread, where they grow the live verdict of the revision.
//
// Everything but the worker runs on the window's thread; the worker reads
// only the copy of the puzzle it was handed. No window code here: the owner
// hands in how a function reaches the window's thread and when to start.
#include "live_verdict.h"
#include "uniqueness_run.h"

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace vek2 {

class LiveCheck {
public:
    using Check = std::function<UniquenessResult(const UniquenessJob&, const AnalysisControl&,
                                                 const UniquenessStages&)>;
    // Runs the function later on the window's thread; called from the worker.
    using ToWindow = std::function<void(std::function<void()>)>;
    // The verdict of the newest revision grew (window's thread).
    using Shown = std::function<void(const LiveVerdict&)>;

    static constexpr double kDebounce = 0.3; // seconds after the last change

    LiveCheck(Check check, ToWindow toWindow, Shown shown, double debounce = kDebounce);
    // Stops the check that runs and waits for the worker.
    ~LiveCheck();
    LiveCheck(const LiveCheck&) = delete;
    LiveCheck& operator=(const LiveCheck&) = delete;

    // The picture changed at time now (seconds): the check that runs stops,
    // the job is checked once the debounce time has passed.
    void changed(UniquenessJob job, double now);
    // No picture to check any more (closed, or the check turned off): stops
    // the check, forgets the job and drops whatever still arrives.
    void forget();
    // A complete answer for the newest revision found elsewhere (a check the
    // author asked for): no check of that revision runs any more, and the
    // answer is shown as this check's own. Ignored for another revision and
    // for a stopped check.
    void answered(std::uint64_t revision, const UniquenessResult& result);
    // Seconds from now until the scheduled job is due; none when no job
    // waits.
    std::optional<double> dueIn(double now) const;
    // Hands the scheduled job to the worker once it is due; true when it did.
    bool startIfDue(double now);

    // The revision the last change named (0: none).
    std::uint64_t revision() const { return revision_; }
    // When the check of that revision started; none while it waits or once
    // its answer is complete.
    std::optional<double> runningSince() const;
    // The complete answer of that revision, once the check has finished
    // without being stopped; null otherwise.
    const UniquenessResult* finalResult(std::uint64_t revision) const;

private:
    struct Run {
        UniquenessJob job;
        std::atomic<bool> stop{false};
    };
    void work();
    void runOne(const std::shared_ptr<Run>& run);
    // Hands a step to the window's thread, which takes it only while the
    // run is the one for the newest change, and then shows the verdict.
    void post(std::weak_ptr<Run> of, std::function<void(LiveCheck&)> step);

    Check check_;
    ToWindow toWindow_;
    Shown shown_;
    double debounce_;

    // The window's thread alone.
    std::optional<UniquenessJob> pending_;
    double due_ = 0;
    std::uint64_t revision_ = 0;
    std::optional<double> runningSince_;
    LiveVerdict verdict_;
    std::optional<UniquenessResult> final_;
    std::shared_ptr<Run> current_; // handed to the worker, stopped by the next change
    // Answers that reach the window's thread after this object has gone are
    // dropped: they hold this token only weakly.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);

    // Shared with the worker.
    std::mutex mutex_;
    std::condition_variable wake_;
    std::shared_ptr<Run> next_;
    bool quit_ = false;
    std::thread worker_;
};

} // namespace vek2
