#pragma once
// A SAT solver and the crossword's clauses in it, solved on a thread of its
// own while the analysing thread keeps polling its watch. Some steps of the
// solver (garbage collection of a million clauses) do not look at the
// terminate callback for up to a second; when asked to stop, the analysis
// waits a short while and otherwise leaves the solve to finish on its own:
// the thread keeps the session alive and frees it when done. So a stop is
// answered within 0.2 s whatever the size.
#include "puzzle_encoding.h"

#include <cadical.hpp>

#include <atomic>
#include <memory>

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
                long long literalBudget);

private:
    class AbortFlag : public CaDiCaL::Terminator {
    public:
        bool terminate() override { return raised.load(std::memory_order_relaxed); }
        std::atomic<bool> raised{false};
    };
    friend int solveWatched(std::shared_ptr<SatSession>& session, Watch& watch);

    AbortFlag abort_;
    std::unique_ptr<CaDiCaL::Solver> solver_;
    std::unique_ptr<PuzzleEncoding> encoding_;
};

// One solve (with the assumptions and constraint given before) on its own
// thread. Returns the solver's answer (10, 20, or 0 when stopped). When the
// watch says stop and the solver does not return within 0.15 s, the session
// is given up: the pointer is reset and the thread frees it later.
int solveWatched(std::shared_ptr<SatSession>& session, Watch& watch);

// Frees the session on a thread of its own (freeing a large solver takes a
// while), for an analysis that has been stopped and has to return now.
void releaseLater(std::shared_ptr<SatSession>& session);

} // namespace vek2
