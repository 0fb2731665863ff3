/*
 * Runs jobs on three worker threads, one per lane, and brings their results back through the
 * owner's toWindow function. Each job becomes a shared Run, held by its lane as `current` on the
 * window's thread and by the worker while it works, so a cancelled job can be let go at once
 * though its work is still returning. Whatever a job sends back, its finishing step included,
 * passes through JobRunner::toWindow, which drops it unless the run is still its lane's current
 * one. The toWindow function must only queue the step: the window's thread may be waiting for a
 * worker, and a worker waiting for the window would then lock both.
 */
#include "job_runner.h"

#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <deque>
#include <utility>

namespace vek2 {

namespace {

// The background worker gives way to the window: drawing and scrolling stay
// smooth on a machine whose every core the check could keep busy. Threads
// the work starts inherit it.
void lowerPriority() {
    // On Linux a priority set by thread id applies to that thread alone, so the window keeps its
    // own.
    const auto thread = static_cast<id_t>(syscall(SYS_gettid));
    setpriority(PRIO_PROCESS, thread, 10);
}

} // namespace

// One started job, shared between the two threads: the flags the worker reads are atomic and the
// progress has a mutex, while `cancelled` and `stopAsked` are plain because the worker does not
// touch them. It must be owned by a shared_ptr, as post calls shared_from_this.
class JobRunner::Run : public JobContext, public std::enable_shared_from_this<Run> {
public:
    Run(JobRunner& runner, JobLane onLane, Job theJob)
        : lane(onLane), job(std::move(theJob)), runner_(runner) {}

    const std::atomic<bool>& stopFlag() const override { return stop; }
    void report(JobProgress progress) override {
        std::lock_guard<std::mutex> lock(progressMutex_);
        progress_ = std::move(progress);
    }
    void post(std::function<void()> step) override {
        runner_.toWindow(shared_from_this(), std::move(step));
    }
    std::optional<JobProgress> progress() const {
        std::lock_guard<std::mutex> lock(progressMutex_);
        return progress_;
    }

    const JobLane lane;
    Job job;
    std::atomic<bool> stop{false};
    std::atomic<bool> dropped{false}; // cancelled: the work need not even start
    // The window's thread alone.
    bool cancelled = false;
    // Kept apart from `stop`, which a cancel sets too.
    bool stopAsked = false;

private:
    JobRunner& runner_;
    mutable std::mutex progressMutex_;
    std::optional<JobProgress> progress_;
};

// A thread that takes one run at a time from the single slot `next_`. The mutex guards `next_`,
// `working_` and `quit_`; `current` is left out because it belongs to the window's thread.
class JobRunner::Worker {
public:
    Worker(JobRunner& runner, bool low) : runner_(runner), thread_([this, low] { work(low); }) {}
    ~Worker() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            // Quitting does not interrupt work in progress; the join waits for it, so the runner
            // cancels the jobs first.
            quit_ = true;
        }
        wake_.notify_all();
        thread_.join();
    }

    // Until the worker is between jobs.
    void waitIdle() {
        std::unique_lock<std::mutex> lock(mutex_);
        // Both conditions are needed: a run may be waiting in the slot before the worker has woken
        // to take it.
        idle_.wait(lock, [this] { return !working_ && !next_; });
    }

    void start(std::shared_ptr<Run> run) {
        current = run;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            // A cancelled run still waiting in the slot is replaced here and never reaches the
            // worker.
            next_ = std::move(run);
        }
        wake_.notify_all();
    }

    // The lane's job, from its start until it finished or was cancelled
    // (the window's thread alone).
    std::shared_ptr<Run> current;

private:
    void work(bool low) {
        if (low)
            lowerPriority();
        for (;;) {
            std::shared_ptr<Run> run;
            {
                std::unique_lock<std::mutex> lock(mutex_);
                wake_.wait(lock, [this] { return quit_ || next_; });
                if (quit_)
                    return;
                // Emptying the slot and setting `working_` happen under one lock, so waitIdle
                // cannot see the worker as idle in between.
                run = std::move(next_);
                next_.reset();
                working_ = true;
            }
            // A job cancelled before the worker got to it never starts; one
            // stopped before does, and ends at its first look.
            if (!run->dropped && run->job.work) {
                try {
                    run->job.work(*run);
                } catch (...) {
                    // The work words its own failures; one that escapes it
                    // still ends the job, so the window never waits for it.
                }
            }
            // Queued after everything the work posted itself, so `finished` comes last. The lane
            // is freed before `finished` runs, which lets that step start a new job on the same
            // lane.
            runner_.toWindow(run, [this, run] {
                current.reset();
                if (run->job.finished)
                    run->job.finished();
            });
            {
                std::lock_guard<std::mutex> lock(mutex_);
                working_ = false;
            }
            idle_.notify_all();
        }
    }

    JobRunner& runner_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::shared_ptr<Run> next_;
    bool working_ = false;
    bool quit_ = false;
    // Declared last so that the mutex, conditions and flags exist before the thread starts using
    // them.
    std::thread thread_;
};

JobRunner::JobRunner(ToWindow toWindow)
    : toWindow_(std::move(toWindow)), foreground_(std::make_unique<Worker>(*this, false)),
      background_(std::make_unique<Worker>(*this, true)),
      housekeeping_(std::make_unique<Worker>(*this, true)) {}

JobRunner::~JobRunner() {
    // All lanes are asked to stop before the first join, so their work winds down together instead
    // of one after another.
    cancelAll();
    foreground_.reset();
    background_.reset();
    housekeeping_.reset();
}

JobRunner::Worker& JobRunner::worker(JobLane lane) const {
    switch (lane) {
    case JobLane::foreground:
        return *foreground_;
    case JobLane::background:
        return *background_;
    case JobLane::housekeeping:
        break;
    }
    return *housekeeping_;
}

void JobRunner::start(JobLane lane, Job job) {
    // The old work may still be running; the new run then waits in the worker's slot until it
    // returns.
    cancel(lane);
    auto run = std::make_shared<Run>(*this, lane, std::move(job));
    if (run->job.stopped) {
        run->stopAsked = true;
        // Only `stop` is set, not `dropped`, so the worker still calls the work. It is set before
        // the worker can see the run.
        run->stop = true;
    }
    worker(lane).start(std::move(run));
}

void JobRunner::stop(JobLane lane) {
    if (const std::shared_ptr<Run>& run = worker(lane).current) {
        run->stopAsked = true;
        run->stop = true;
    }
}

void JobRunner::cancel(JobLane lane) {
    Worker& w = worker(lane);
    if (!w.current)
        return;
    // Three flags for three places a job can be: `cancelled` discards steps already queued for the
    // window, `dropped` keeps waiting work from starting, and `stop` asks running work to end.
    w.current->cancelled = true;
    w.current->dropped = true;
    w.current->stop = true;
    w.current.reset();
}

void JobRunner::cancelAndWait(JobLane lane) {
    cancel(lane);
    // The wait lasts until the work next looks at its stop flag and returns, and it blocks the
    // calling thread meanwhile.
    worker(lane).waitIdle();
}

void JobRunner::cancelAll() {
    cancel(JobLane::foreground);
    cancel(JobLane::background);
    cancel(JobLane::housekeeping);
}

bool JobRunner::busy(JobLane lane) const {
    return worker(lane).current != nullptr;
}

bool JobRunner::stopAsked(JobLane lane) const {
    const std::shared_ptr<Run>& run = worker(lane).current;
    return run && run->stopAsked;
}

std::optional<JobProgress> JobRunner::progress(JobLane lane) const {
    const std::shared_ptr<Run>& run = worker(lane).current;
    return run ? run->progress() : std::nullopt;
}

void JobRunner::toWindow(const std::shared_ptr<Run>& run, std::function<void()> step) {
    toWindow_([this, alive = std::weak_ptr<int>(alive_), of = std::weak_ptr<Run>(run),
               step = std::move(step)] {
        // Checked before any member is used, since `this` may be gone by the time the step runs.
        if (!alive.lock())
            return;
        const std::shared_ptr<Run> r = of.lock();
        // The comparison with `current` also turns away a run that has already finished.
        if (!r || r->cancelled || worker(r->lane).current != r)
            return;
        step();
    });
}

} // namespace vek2
