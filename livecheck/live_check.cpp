/*
 * Schedules one uniqueness check for the newest revision and gathers its answers into a live
 * verdict. A change stores a job maker and a due time; the owner asks dueIn and calls startIfDue,
 * which builds the job and puts it on the background lane. The work posts the verdict, pieces of
 * the map and the full result as steps that update `verdict_` on the window's thread and then call
 * `shown_`. Those steps carry no revision of their own, so the lane must be cancelled whenever
 * `revision_` changes.
 */
#include "live_check.h"

#include "watch.h"

#include <algorithm>
#include <atomic>

namespace vek2 {

LiveCheck::LiveCheck(Check check, JobRunner& runner, Shown shown, double debounce,
                     double mapCpuBudget)
    : check_(std::move(check)), runner_(runner), shown_(std::move(shown)), debounce_(debounce),
      mapCpuBudget_(mapCpuBudget) {}

LiveCheck::~LiveCheck() {
    // The work runs the check of its owner, which may go with this object.
    runner_.cancelAndWait(JobLane::background);
    forget();
}

void LiveCheck::changed(UniquenessJob job, double now) {
    // Read before the call, because the job is moved into the maker and arguments have no fixed
    // order of evaluation.
    const std::uint64_t revision = job.revision;
    changed(
        revision, [job = std::move(job)]() -> std::optional<UniquenessJob> { return job; }, now);
}

void LiveCheck::changed(std::uint64_t revision, JobMaker makeJob, double now) {
    runner_.cancel(JobLane::background);
    revision_ = revision;
    pending_ = std::move(makeJob);
    // Every change restarts the wait: with a debounce of 0.3, changes at 10.0 and 10.2 make the
    // check due at 10.5.
    due_ = now + debounce_;
    runningSince_.reset();
    final_.reset();
    verdict_ = LiveVerdict();
    verdict_.revision = revision_;
}

void LiveCheck::forget() {
    runner_.cancel(JobLane::background);
    pending_ = nullptr;
    revision_ = 0;
    runningSince_.reset();
    final_.reset();
}

void LiveCheck::answered(std::uint64_t revision, const UniquenessResult& result) {
    // A stale, stopped or undecided answer leaves a scheduled or running check as it is.
    if (revision != revision_ || result.stopped || result.verdict == Verdict::unknown)
        return;
    // Cancelled first, so that steps still queued cannot overwrite the complete answer with a
    // partial one.
    runner_.cancel(JobLane::background);
    pending_ = nullptr;
    runningSince_.reset();
    verdict_ = liveVerdictOf(revision, result);
    final_ = result;
    shown_(verdict_);
}

std::optional<double> LiveCheck::dueIn(double now) const {
    if (!pending_)
        return std::nullopt;
    // An overdue job gives 0, not a negative delay.
    return std::max(0.0, due_ - now);
}

void LiveCheck::post(JobContext& context, LiveCheck& self, std::function<void(LiveCheck&)> step) {
    // Only the answers of the check for the newest change arrive: a later
    // change, a closed document or a gone owner cancel it.
    context.post([&self, step = std::move(step)] {
        step(self);
        self.shown_(self.verdict_);
    });
}

bool LiveCheck::startIfDue(double now) {
    if (!pending_ || now < due_)
        return false;
    // The maker is used once: if it gives no job, nothing is tried again until the next change.
    std::optional<UniquenessJob> made = pending_();
    pending_ = nullptr;
    if (!made)
        return false;
    runningSince_ = now;
    Job job;
    // The work holds its own copy of the check: a cancelled one may still be
    // running when this object has gone.
    job.work = [this, check = check_, job = std::move(*made),
                budget = mapCpuBudget_](JobContext& context) {
        // Both are read and written on the check's own thread.
        double verdictCpu = -1;
        std::atomic<bool> stopMap{false};
        UniquenessStages stages;
        stages.stopMap = &stopMap;
        stages.verdict = [this, &context, &verdictCpu](const UniquenessResult& result) {
            verdictCpu = threadCpuSeconds();
            // The result is copied into the step, which runs later on another thread, after this
            // callback may have returned.
            post(context, *this, [result](LiveCheck& self) {
                self.verdict_ = liveVerdictOf(self.revision_, result);
            });
        };
        stages.map = [this, &context](const MapGrowth& growth) {
            post(context, *this,
                 [growth](LiveCheck& self) { addMapGrowth(self.verdict_, growth); });
        };
        AnalysisControl control;
        // This flag ends the whole check, whereas `stopMap` is raised only for the map.
        control.stop = &context.stopFlag();
        control.progress = [&verdictCpu, &stopMap, budget](const AnalysisProgress&) {
            // With the budget at 20 and the verdict reached at 5 processor seconds, the map is
            // told to stop once the thread has used more than 25.
            if (verdictCpu >= 0 && threadCpuSeconds() - verdictCpu > budget)
                stopMap = true;
            return false;
        };
        UniquenessResult result = check(job, control, stages);
        // The last step replaces the verdict grown so far with one made from the whole result. The
        // verdict is built before the result is moved away, and a stopped check clears the running
        // time but leaves no final result.
        post(context, *this, [result = std::move(result)](LiveCheck& self) mutable {
            self.runningSince_.reset();
            self.verdict_ = liveVerdictOf(self.revision_, result);
            if (!result.stopped)
                self.final_ = std::move(result);
        });
    };
    runner_.start(JobLane::background, std::move(job));
    return true;
}

std::optional<double> LiveCheck::runningSince() const {
    return runningSince_;
}

const UniquenessResult* LiveCheck::finalResult(std::uint64_t revision) const {
    // The pointer leads into `final_`, so it must not be kept past the next change, forget or new
    // answer.
    return final_ && revision == revision_ ? &*final_ : nullptr;
}

} // namespace vek2
