#include "sat_session.h"

#include "sat_solver.h"
#include "watch.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

namespace vek2 {

SatSession::SatSession() : solver_(newSatSolver()) {
    solver_->connect_terminator(&abort_);
}

SatSession::~SatSession() {
    // The encoding refers to the solver.
    encoding_.reset();
    solver_.reset();
}

void SatSession::encode(const Puzzle& puzzle, const std::vector<SolCell>& known, Watch& watch,
                        long long literalBudget) {
    encoding_ = std::make_unique<PuzzleEncoding>(puzzle, known, *solver_, watch, literalBudget);
}

namespace {

struct Call {
    std::mutex mutex;
    std::condition_variable finished;
    bool done = false;
    int answer = 0;
};

} // namespace

int solveWatched(std::shared_ptr<SatSession>& session, Watch& watch) {
    auto call = std::make_shared<Call>();
    std::shared_ptr<SatSession> owner = session;
    std::thread solving([owner, call] {
        const int answer = owner->solver().solve();
        const std::lock_guard<std::mutex> lock(call->mutex);
        call->answer = answer;
        call->done = true;
        call->finished.notify_all();
    });
    owner.reset();
    std::unique_lock<std::mutex> lock(call->mutex);
    while (!call->done) {
        call->finished.wait_for(lock, std::chrono::milliseconds(40));
        if (call->done)
            break;
        lock.unlock();
        const bool stop = watch.poll();
        lock.lock();
        if (!stop)
            continue;
        session->abort_.raised.store(true);
        if (call->finished.wait_for(lock, std::chrono::milliseconds(150),
                                    [&] { return call->done; }))
            break;
        // Still busy in a step that does not look at the flag: the thread
        // keeps its own reference and frees the session when done.
        lock.unlock();
        solving.detach();
        session.reset();
        return 0;
    }
    const int answer = call->answer;
    lock.unlock();
    solving.join();
    session->abort_.raised.store(false);
    return answer;
}

void releaseLater(std::shared_ptr<SatSession>& session) {
    if (session)
        std::thread([doomed = std::move(session)]() mutable { doomed.reset(); }).detach();
}

} // namespace vek2
