#pragma once
// A SAT solver and the crossword's clauses in it. A small problem is solved
// on the analysing thread, whose watch the solver's terminate callback
// polls. A large one is solved on a worker thread of the session while the
// analysing thread keeps polling its watch: some steps of the solver
// (garbage collection of millions of clauses) do not look at the terminate
// callback for up to a second, so when asked to stop, the analysis waits a
// short while and otherwise leaves the solve to finish on its own: the
// thread keeps the session alive and frees it when done. So a stop is
// answered within 0.2 s whatever the size.
#include "puzzle_encoding.h"

#include <cadical.hpp>

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

namespace vek2 {

class Watch;

class SatSession {
public:
    SatSession();
    SatSession(const SatSession&) = delete;
    SatSession& operator=(const SatSession&) = delete;
    ~SatSession();

    CaDiCaL::Solver& solver() { return *solver_; }
    PuzzleEncoding& encoding() { return *encoding_; }
    void encode(const Puzzle& puzzle, const std::vector<SolCell>& known, Watch& watch,
                const PuzzleEncoding::Settings& settings);

private:
    friend int solveWatched(std::shared_ptr<SatSession>& session, Watch& watch,
                            long long conflicts);
    int solveInline(Watch& watch);
    int solveOnWorker(std::shared_ptr<SatSession>& session, Watch& watch);
    void serve();

    class Stop : public CaDiCaL::Terminator {
    public:
        bool terminate() override;
        std::atomic<bool> raised{false};
        Watch* watch = nullptr; // polled when solving on the analysing thread
        unsigned calls = 0;
    };

    Stop stop_;
    std::unique_ptr<CaDiCaL::Solver> solver_;
    std::unique_ptr<PuzzleEncoding> encoding_;
    bool large_ = false;

    // The worker: one solve at a time, handed over under the mutex.
    std::thread worker_;
    std::mutex mutex_;
    std::condition_variable changed_;
    std::shared_ptr<SatSession> job_; // the session while the worker solves it
    bool finished_ = false;
    bool quit_ = false;
    int answer_ = 0;
    double workerCpu_ = 0;
};

// One solve (with the assumptions and constraint given before), at most
// `conflicts` conflicts long (< 0: no limit). Returns the solver's answer:
// 10, 20, or 0 when stopped (watch.stopSeen()) or out of conflicts. When the
// watch says stop and a solve on the worker does not return within 0.15 s,
// the session is given up: the pointer is reset and the worker frees it
// later.
int solveWatched(std::shared_ptr<SatSession>& session, Watch& watch, long long conflicts = -1);

// Frees the session on a thread of its own (freeing a large solver takes a
// while), for an analysis that has been stopped and has to return now.
void releaseLater(std::shared_ptr<SatSession>& session);

// A CaDiCaL solver set up the way every analysis uses it: silent, and
// without the solver's own second copy of the clauses for checking its
// models (it would double the memory).
std::unique_ptr<CaDiCaL::Solver> newSatSolver();

} // namespace vek2
