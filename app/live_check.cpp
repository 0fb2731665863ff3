/*
 * Feeds one worker thread through a single slot and merges what it finds into state that the
 * window's thread owns. changed() parks a job, startIfDue() wraps it in a Run held by both
 * current_ and next_, and work() takes next_ and has check_ run on it. Results travel back as
 * closures through post(), which compares their Run with current_ before they may touch verdict_.
 * mutex_ guards next_ and quit_ alone; the stop flag of a Run is atomic and needs no lock.
 */
#include "live_check.h"

#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace vek2 {

namespace {

// The worker gives way to the window: drawing and scrolling stay smooth on
// a machine whose every core the check could keep busy. Threads the check
// starts inherit it.
void lowerPriority() {
    // On Linux the nice value belongs to a thread, so passing the thread's own id leaves the
    // window's thread at its priority.
    const auto thread = static_cast<id_t>(syscall(SYS_gettid));
    setpriority(PRIO_PROCESS, thread, 10);
}

} // namespace

LiveCheck::LiveCheck(Check check, ToWindow toWindow, Shown shown, double debounce)
    : check_(std::move(check)), toWindow_(std::move(toWindow)), shown_(std::move(shown)),
      debounce_(debounce), worker_([this] { work(); }) {}

LiveCheck::~LiveCheck() {
    forget();
    {
        // Set under the lock, so that the worker cannot test the flag, miss the wake-up and then
        // sleep on while join() waits.
        std::lock_guard<std::mutex> lock(mutex_);
        quit_ = true;
    }
    wake_.notify_all();
    worker_.join();
}

void LiveCheck::changed(UniquenessJob job, double now) {
    if (current_)
        current_->stop = true;
    current_.reset();
    revision_ = job.revision;
    pending_ = std::move(job);
    // A further change moves the due time: with a debounce of 0.3, changes at 10.0 and 10.2 leave
    // one job, due at 10.5.
    due_ = now + debounce_;
    runningSince_.reset();
    final_.reset();
    verdict_ = LiveVerdict();
    verdict_.revision = revision_;
}

void LiveCheck::forget() {
    if (current_)
        current_->stop = true;
    current_.reset();
    pending_.reset();
    revision_ = 0;
    runningSince_.reset();
    final_.reset();
}

void LiveCheck::answered(std::uint64_t revision, const UniquenessResult& result) {
    if (revision != revision_ || result.stopped || result.verdict == Verdict::unknown)
        return;
    if (current_)
        current_->stop = true;
    current_.reset();
    pending_.reset();
    runningSince_.reset();
    verdict_ = liveVerdictOf(revision, result);
    final_ = result;
    shown_(verdict_);
}

std::optional<double> LiveCheck::dueIn(double now) const {
    if (!pending_)
        return std::nullopt;
    return std::max(0.0, due_ - now);
}

bool LiveCheck::startIfDue(double now) {
    if (!pending_ || now < due_)
        return false;
    auto run = std::make_shared<Run>();
    run->job = std::move(*pending_);
    pending_.reset();
    current_ = run;
    runningSince_ = now;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // This may replace a run the worker has not taken yet; changed() stopped that one before
        // it set pending_.
        next_ = std::move(run);
    }
    wake_.notify_all();
    return true;
}

std::optional<double> LiveCheck::runningSince() const {
    return runningSince_;
}

const UniquenessResult* LiveCheck::finalResult(std::uint64_t revision) const {
    // The pointer leads into final_, so it must not be kept past the next changed(), forget() or
    // newer answer.
    return final_ && revision == revision_ ? &*final_ : nullptr;
}

void LiveCheck::work() {
    lowerPriority();
    for (;;) {
        std::shared_ptr<Run> run;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            wake_.wait(lock, [this] { return quit_ || next_; });
            if (quit_)
                return;
            run = std::move(next_);
            next_.reset();
        }
        // The lock is released by now, so startIfDue() can hand over a new run during a long
        // check.
        runOne(run);
    }
}

void LiveCheck::runOne(const std::shared_ptr<Run>& run) {
    // A change that came before the worker got here makes the job stale.
    if (run->stop)
        return;
    const std::weak_ptr<Run> of = run;
    AnalysisControl control;
    control.stop = &run->stop;
    UniquenessStages stages;
    stages.verdict = [this, of](const UniquenessResult& result) {
        post(of,
             [result](LiveCheck& self) { self.verdict_ = liveVerdictOf(self.revision_, result); });
    };
    stages.map = [this, of](const MapGrowth& growth) {
        post(of, [growth](LiveCheck& self) { addMapGrowth(self.verdict_, growth); });
    };
    UniquenessResult result = check_(run->job, control, stages);
    if (run->stop)
        return; // whatever it says belongs to a picture that is gone
    post(of, [result = std::move(result)](LiveCheck& self) mutable {
        self.runningSince_.reset();
        self.verdict_ = liveVerdictOf(self.revision_, result);
        // A result cut short still updates the verdict, but is not kept as complete.
        if (!result.stopped)
            self.final_ = std::move(result);
    });
}

void LiveCheck::post(std::weak_ptr<Run> of, std::function<void(LiveCheck&)> step) {
    toWindow_(
        [this, alive = std::weak_ptr<int>(alive_), of = std::move(of), step = std::move(step)] {
            // Only the answers of the check that runs for the newest change
            // count: a later change, a closed document or a gone owner drop them.
            if (!alive.lock())
                return;
            const std::shared_ptr<Run> run = of.lock();
            // Comparing the Run itself, not a revision number, also drops the steps of an earlier
            // check of the same revision.
            if (!run || run != current_ || run->stop)
                return;
            step(*this);
            shown_(verdict_);
        });
}

} // namespace vek2
