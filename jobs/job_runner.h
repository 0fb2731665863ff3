#pragma once
// The one road of long work in the editor: every piece of it (a solve, a
// uniqueness check, a repair search, a search for a picture from clues, a
// book, the check while drawing) runs on a worker thread of this runner,
// never on the window's thread, which stays free to paint and to answer.
//
// The runner has three lanes, each one worker thread with at most one job:
// the foreground lane for the work the author asked for and waits on (with
// a progress dialog), the background lane for the check while drawing, and
// the housekeeping lane for what the window does for itself and nobody
// waits on (the recovery copy), which neither cancels the check nor is
// cancelled by it; the last two at a lower priority than the window. A job reports its progress and
// hands partial results to the window's thread (post); when its work returns, its `finished` step
// runs there. A job that is cancelled (a newer job on its lane, a closed document, the runner's
// end) is dropped whole: nothing it posted after the cancel reaches the window, its `finished`
// never runs. A job that is stopped (Skip, Escape) ends its work early and still finishes, with
// what it found so far.
//
// No window code here: the owner hands in how a step reaches the window's
// thread. Everything but the work itself runs on the window's thread.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace vek2 {

// What a job is doing now, for the progress dialog.
struct JobProgress {
    std::string stage;   // UTF-8, in the interface language
    long long done = 0;  // units of the stage finished
    long long total = 0; // units in all; 0: only that work goes on
};

enum class JobLane { foreground, background, housekeeping };

// What the work of a job sees, on its worker thread.
class JobContext {
public:
    virtual ~JobContext() = default;
    // Set by a stop or a cancel; the work polls it (from any thread).
    virtual const std::atomic<bool>& stopFlag() const = 0;
    bool stopRequested() const { return stopFlag().load(); }
    // The latest progress; the dialog shows it when it looks.
    virtual void report(JobProgress progress) = 0;
    // Runs step on the window's thread, in the order posted, unless the job
    // has been cancelled by then.
    virtual void post(std::function<void()> step) = 0;
};

struct Job {
    std::function<void(JobContext&)> work;
    std::function<void()> finished; // may be empty
    // Asked to stop before it starts (Escape held as it was asked for): the
    // work still runs, to end at its first look.
    bool stopped = false;
};

class JobRunner {
public:
    // Runs the function later on the window's thread; called from workers.
    using ToWindow = std::function<void(std::function<void()>)>;

    explicit JobRunner(ToWindow toWindow);
    // Cancels every job and waits for the workers.
    ~JobRunner();
    JobRunner(const JobRunner&) = delete;
    JobRunner& operator=(const JobRunner&) = delete;

    // Cancels what the lane holds and starts the job on it.
    void start(JobLane lane, Job job);
    // Asks the lane's job to end early; it still finishes.
    void stop(JobLane lane);
    // Drops the lane's job: it is asked to stop, and nothing of it arrives.
    void cancel(JobLane lane);
    void cancelAll();
    // Cancels the lane's job and waits until its work has returned, for an
    // owner whose work reads what it is about to destroy.
    void cancelAndWait(JobLane lane);
    // A job was started on the lane and has not finished nor been cancelled.
    bool busy(JobLane lane) const;
    // The stop was asked for the lane's job (by stop, not by a cancel).
    bool stopAsked(JobLane lane) const;
    // The progress the lane's job reported last; none while it reported nothing.
    std::optional<JobProgress> progress(JobLane lane) const;

private:
    class Run;
    class Worker;
    // Takes a step of the run to the window's thread; it runs only while
    // the run is still its lane's job.
    void toWindow(const std::shared_ptr<Run>& run, std::function<void()> step);
    Worker& worker(JobLane lane) const;

    ToWindow toWindow_;
    // Steps that reach the window's thread after the runner has gone are
    // dropped: they hold this token only weakly.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
    std::unique_ptr<Worker> foreground_;
    std::unique_ptr<Worker> background_;
    std::unique_ptr<Worker> housekeeping_;
};

} // namespace vek2
