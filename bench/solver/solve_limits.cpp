// One solving run of a big field as the checker makes it, with its costs:
//   build/bench/solver/solve_limits FILE [TIME_LIMIT] [--trials] [--edges]
//                                   [--beyond-budget]
// prints the processor time of reading, of building the solver's grid and of
// solving, the peak memory of the process, and the longest stretch of
// processor time between two stop polls (a poll reads the run's clock).
// --beyond-budget builds the grid even where a solving run refuses it, to
// measure the steps on the largest fields. Make the fields with big_field.
#include "crossword_files.h"
#include "solve_run.h"

#include <wx/init.h>
#include <wx/string.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <sys/resource.h>

namespace {

double cpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

long peakKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Processor time as the run's clock, noting the longest time between two
// readings.
class GapClock : public vek2::Clock {
public:
    double now() const override {
        const double t = cpuSeconds();
        if (last_ >= 0)
            longest_ = std::max(longest_, t - last_);
        last_ = t;
        return t;
    }
    double longest() const { return longest_; }

private:
    mutable double last_ = -1;
    mutable double longest_ = 0;
};

class Limit : public vek2::Refreshable {
public:
    Limit(vek2::SolveGrid& grid, const vek2::Clock& clock, double limit)
        : grid_(grid), clock_(clock), deadline_(clock.now() + limit), active_(limit > 0) {}
    void refresh() override {
        if (active_ && clock_.now() >= deadline_)
            grid_.requestStop();
    }

private:
    vek2::SolveGrid& grid_;
    const vek2::Clock& clock_;
    double deadline_;
    bool active_;
};

} // namespace

int main(int argc, char** argv) {
    wxInitializer toolkit;
    if (argc < 2) {
        std::fprintf(stderr, "solve_limits FILE [TIME_LIMIT] [--trials] [--edges]\n");
        return 2;
    }
    double limit = 0;
    bool trials = false, edges = false, beyond = false;
    for (int i = 2; i < argc; ++i) {
        if (std::strcmp(argv[i], "--trials") == 0)
            trials = true;
        else if (std::strcmp(argv[i], "--beyond-budget") == 0)
            beyond = true;
        else if (std::strcmp(argv[i], "--edges") == 0)
            edges = true;
        else
            limit = std::atof(argv[i]);
    }
    const double start = cpuSeconds();
    vek2::Crossword cw;
    vek2::files::load(cw, argv[1]);
    const double read = cpuSeconds();
    GapClock clock;
    vek2::SolveEnvironment environment;
    environment.clock = &clock;
    std::printf("the solver needs at most %zu MB\n",
                vek2::solveMemoryNeed(cw.columns(), cw.rows()) >> 20);
    if (beyond) {
        vek2::SolveGrid grid(cw.columns(), cw.rows(), cw.cells());
        grid.setEnvironment(environment);
        const double built = cpuSeconds();
        Limit stopper(grid, clock, limit);
        const int count = grid.solve(&stopper, trials, edges);
        const double solved = cpuSeconds();
        std::printf("read %.3f s, grid %.3f s, solve %.3f s (difficulty %d), "
                    "longest between polls %.3f s, peak %ld MB\n",
                    read - start, built - read, solved - built, count, clock.longest(),
                    peakKilobytes() / 1024);
        return 0;
    }
    vek2::SolveRun run(cw.columns(), cw.rows(), cw.cells(), environment);
    const double built = cpuSeconds();
    Limit stopper(run.grid(), clock, limit);
    const vek2::SolveOutcome outcome = run.run(&stopper, trials, edges);
    const double solved = cpuSeconds();
    std::printf("read %.3f s, grid %.3f s, solve %.3f s (difficulty %d, unsolved %lld%s%s), "
                "longest between polls %.3f s, peak %ld MB\n",
                read - start, built - read, solved - built, outcome.count, outcome.unsolvedCells,
                outcome.message ? ", " : "", outcome.message.value_or("").c_str(), clock.longest(),
                peakKilobytes() / 1024);
    return 0;
}
