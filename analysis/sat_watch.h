#pragma once
// Connects a Watch to the line logic's refresh between passes, where a
// solving run can be stopped.
#include "refreshable.h"
#include "solve_grid.h"
#include "watch.h"

namespace vek2 {

// Lets a solving run of the line logic stop when the watch says so.
class LogicRefresher : public Refreshable {
public:
    LogicRefresher(SolveGrid& grid, Watch& watch, bool poll)
        : grid_(grid), watch_(watch), poll_(poll) {}
    void refresh() override {
        if (poll_ ? watch_.poll() : watch_.expired())
            grid_.requestStop();
    }

private:
    SolveGrid& grid_;
    Watch& watch_;
    bool poll_;
};

} // namespace vek2
