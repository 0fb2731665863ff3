#pragma once
// Connects a Watch to the line logic's refresh between passes, where a
// solving run can be stopped.
#include "refreshable.h"
#include "solve_grid.h"
#include "watch.h"

namespace vek2 {

// Lets a solving run of the line logic stop when the watch says so, or
// once the run has taken `cpuBudget` seconds of its thread's processor time
// (0: no budget).
class LogicRefresher : public Refreshable {
public:
    LogicRefresher(SolveGrid& grid, Watch& watch, bool poll, double cpuBudget = 0)
        : grid_(grid), watch_(watch), poll_(poll), cpuBudget_(cpuBudget),
          cpuStart_(cpuBudget > 0 ? threadCpuSeconds() : 0) {}
    void refresh() override {
        if (poll_ ? watch_.poll() : watch_.expired()) {
            grid_.requestStop();
        } else if (cpuBudget_ > 0 && threadCpuSeconds() - cpuStart_ > cpuBudget_) {
            spent_ = true;
            grid_.requestStop();
        }
    }
    // The run was stopped for its budget, not by the watch.
    bool budgetSpent() const { return spent_; }

private:
    SolveGrid& grid_;
    Watch& watch_;
    bool poll_;
    double cpuBudget_;
    double cpuStart_;
    bool spent_ = false;
};

} // namespace vek2
