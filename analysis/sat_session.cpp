#include "sat_session.h"

#include "watch.h"

#include <chrono>

namespace vek2 {

namespace {

// Above this many literals a solve runs on the worker thread.
constexpr long long kLargeLiterals = 1'500'000;
// Above this bound on the literals of the whole field the solver keeps no
// arena.
constexpr long long kArenaLiterals = 3'000'000;
// The terminate callback reads the clock this seldom (it is asked at every
// step of the search).
constexpr unsigned kPollEvery = 256;

} // namespace

std::unique_ptr<CaDiCaL::Solver> newSatSolver() {
    auto solver = std::make_unique<CaDiCaL::Solver>();
    // A clause falsified by the units is reported on stderr unless quiet.
    solver->set("quiet", 1);
    solver->set("checkwitness", 0);
    solver->set("checkfailed", 0);
    // No inprocessing: it indexes every clause now and then, which on the
    // largest fields took three quarters of the time of the first 30,000
    // conflicts (random 200 x 200, 10 M literals: 31.7 s against 8.0 s) and
    // raised the peak (1020 MB against 802 MB after 200 s of the map); the
    // verdicts of the published puzzles and the maps of 60 x 60 and
    // 100 x 100 take as long without.
    solver->set("inprocessing", 0);
    return solver;
}

bool SatSession::Stop::terminate() {
    if (raised.load(std::memory_order_relaxed))
        return true;
    if (watch && ++calls % kPollEvery == 0 && watch->poll())
        raised.store(true);
    return raised.load(std::memory_order_relaxed);
}

SatSession::SatSession() : solver_(newSatSolver()) {
    solver_->connect_terminator(&stop_);
}

SatSession::~SatSession() {
    if (worker_.joinable()) {
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            quit_ = true;
        }
        changed_.notify_all();
        worker_.join();
    }
    // The encoding refers to the solver.
    encoding_.reset();
    solver_.reset();
}

void SatSession::encode(const Puzzle& puzzle, const std::vector<SolCell>& known, Watch& watch,
                        const PuzzleEncoding::Settings& settings) {
    // A large field's clauses are not copied into an arena when the solver
    // collects them, which would hold them twice for a while: 200 x 200,
    // 802 MB against 582 MB after 200 s of the map. Smaller ones keep it,
    // their search is faster with it (100 x 100: the map in 53 s with it,
    // not done after 104 s without).
    if (settings.rect.width() <= 0 && literalBound(puzzle) > kArenaLiterals)
        solver_->set("arena", 0);
    encoding_ = std::make_unique<PuzzleEncoding>(puzzle, known, solver_.get(), watch, settings);
    large_ = encoding_->literals() > kLargeLiterals;
}

int SatSession::solveInline(Watch& watch) {
    stop_.watch = &watch;
    stop_.calls = 0;
    const int answer = solver_->solve();
    stop_.watch = nullptr;
    stop_.raised.store(false);
    return answer == 10 || answer == 20 ? answer : 0;
}

void SatSession::serve() {
    for (;;) {
        std::shared_ptr<SatSession> job;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            changed_.wait(lock, [&] { return job_ || quit_; });
            if (!job_)
                return;
            job = job_;
        }
        const double cpu = threadCpuSeconds();
        const int answer = solver_->solve();
        bool leave = false;
        {
            const std::lock_guard<std::mutex> lock(mutex_);
            answer_ = answer;
            workerCpu_ = threadCpuSeconds() - cpu;
            finished_ = true;
            job_.reset();
            leave = quit_;
            // The analysis, waiting for this answer, holds the session too;
            // once told, it may drop it at once, and the last reference must
            // not be this thread's then: the session would be destroyed on
            // its own worker, which cannot join itself.
            if (!leave)
                job.reset();
            changed_.notify_all();
        }
        // Given up by the analysis: this may be the last reference, and
        // nothing of the session is touched after it.
        if (leave)
            return;
    }
}

int SatSession::solveOnWorker(std::shared_ptr<SatSession>& session, Watch& watch) {
    std::unique_lock<std::mutex> lock(mutex_);
    if (!worker_.joinable())
        worker_ = std::thread([this] { serve(); });
    finished_ = false;
    job_ = session;
    changed_.notify_all();
    while (!finished_) {
        changed_.wait_for(lock, std::chrono::milliseconds(40));
        if (finished_)
            break;
        lock.unlock();
        const bool stop = watch.poll();
        lock.lock();
        if (!stop)
            continue;
        stop_.raised.store(true);
        if (changed_.wait_for(lock, std::chrono::milliseconds(150), [&] { return finished_; }))
            break;
        // Still busy in a step that does not look at the flag: the worker
        // keeps the session and frees it when done.
        quit_ = true;
        worker_.detach();
        lock.unlock();
        session.reset();
        return 0;
    }
    watch.addHelperCpu(workerCpu_);
    stop_.raised.store(false);
    const int answer = answer_;
    return answer == 10 || answer == 20 ? answer : 0;
}

int solveWatched(std::shared_ptr<SatSession>& session, Watch& watch, long long conflicts) {
    if (watch.poll())
        return 0;
    session->solver().limit(
        "conflicts",
        conflicts < 0 ? -1 : static_cast<int>(std::min<long long>(conflicts, 1'000'000'000)));
    if (!session->large_)
        return session->solveInline(watch);
    return session->solveOnWorker(session, watch);
}

void releaseLater(std::shared_ptr<SatSession>& session) {
    if (session)
        std::thread([doomed = std::move(session)]() mutable { doomed.reset(); }).detach();
}

} // namespace vek2
