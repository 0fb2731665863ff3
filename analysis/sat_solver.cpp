#include "sat_solver.h"

namespace vek2 {

std::unique_ptr<CaDiCaL::Solver> newSatSolver() {
    auto solver = std::make_unique<CaDiCaL::Solver>();
    // A clause falsified by the units is reported on stderr unless quiet.
    solver->set("quiet", 1);
    solver->set("checkwitness", 0);
    solver->set("checkfailed", 0);
    return solver;
}

} // namespace vek2
