#pragma once
// A CaDiCaL solver set up the way every analysis uses it: silent, and
// without the solver's own second copy of the clauses for checking its
// models (it would double the memory).
#include <cadical.hpp>

#include <memory>

namespace vek2 {

std::unique_ptr<CaDiCaL::Solver> newSatSolver();

} // namespace vek2
