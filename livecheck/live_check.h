#pragma once
// The uniqueness check that runs while the author draws: a change schedules
// a check of the new revision, which starts once no change has come for the
// debounce time; a change cancels the check that runs (its answers are
// dropped when they arrive). The check is the background job of the
// window's job runner, at a lower priority than the window; its answers are
// handed to the window's thread, where they grow the live verdict of the
// revision.
//
// Everything but the job's work runs on the window's thread; the work reads
// only the copy of the puzzle it was handed. No window code here: the owner
// hands in the runner and says when to start.
#include "job_runner.h"
#include "live_verdict.h"
#include "uniqueness_run.h"

#include <cstdint>
#include <functional>
#include <optional>

namespace vek2 {

class LiveCheck {
public:
    using Check = std::function<UniquenessResult(const UniquenessJob&, const AnalysisControl&,
                                                 const UniquenessStages&)>;
    // The verdict of the newest revision grew (window's thread).
    using Shown = std::function<void(const LiveVerdict&)>;

    static constexpr double kDebounce = 0.3; // seconds after the last change
    // Processor seconds of the check's thread that the map of ambiguous
    // cells may take after the verdict: on a large field it could keep a
    // core for minutes, and the author is better served by the verdict and
    // the part of the map found ("не менее N").
    static constexpr double kMapCpuBudget = 20;

    // The check runs on the runner's background lane, which it owns while
    // it lives.
    LiveCheck(Check check, JobRunner& runner, Shown shown, double debounce = kDebounce,
              double mapCpuBudget = kMapCpuBudget);
    // Cancels the check that runs and waits until it has returned.
    ~LiveCheck();
    LiveCheck(const LiveCheck&) = delete;
    LiveCheck& operator=(const LiveCheck&) = delete;

    // The picture changed at time now (seconds): the check that runs stops,
    // the job is checked once the debounce time has passed.
    void changed(UniquenessJob job, double now);
    // The same for the picture of `revision`, whose job is made only when
    // it is due (copying a large field's lines at every stroke would cost
    // the window more than the check saves); a maker that gives none
    // starts nothing.
    using JobMaker = std::function<std::optional<UniquenessJob>()>;
    void changed(std::uint64_t revision, JobMaker makeJob, double now);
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
    // Hands a step of the check to the window's thread, where it grows the
    // verdict and shows it.
    static void post(JobContext& context, LiveCheck& self, std::function<void(LiveCheck&)> step);

    Check check_;
    JobRunner& runner_;
    Shown shown_;
    double debounce_;
    double mapCpuBudget_;

    JobMaker pending_; // empty: no job waits
    double due_ = 0;
    std::uint64_t revision_ = 0;
    std::optional<double> runningSince_;
    LiveVerdict verdict_;
    std::optional<UniquenessResult> final_;
};

} // namespace vek2
