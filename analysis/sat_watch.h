#pragma once
// Connects a Watch to the places where long work can be stopped: CaDiCaL's
// terminate callback and the line logic's refresh between passes.
#include "refreshable.h"
#include "solve_grid.h"
#include "watch.h"

#include <cadical.hpp>

namespace vek2 {

class SatTerminator : public CaDiCaL::Terminator {
public:
    // poll: on the analysing thread (progress callback due); else a worker's
    // solver, which only asks whether to stop.
    SatTerminator(Watch& watch, bool poll) : watch_(watch), poll_(poll) {}
    bool terminate() override {
        // The solver asks very often; the clock is read every 16th time.
        if ((++calls_ & 15u) != 0)
            return false;
        return poll_ ? watch_.poll() : watch_.expired();
    }

private:
    Watch& watch_;
    bool poll_;
    unsigned calls_ = 0;
};

// Lets a solving run of the line logic stop when the watch says so.
class LogicRefresher : public Refreshable {
public:
    LogicRefresher(SolveGrid& grid, Watch& watch, bool poll)
        : grid_(grid), watch_(watch), poll_(poll) {}
    void refresh() override {
        if (poll_ ? watch_.poll() : watch_.expired())
            grid_.stop = true;
    }

private:
    SolveGrid& grid_;
    Watch& watch_;
    bool poll_;
};

} // namespace vek2
