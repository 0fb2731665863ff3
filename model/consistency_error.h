#pragma once
// The exception raised by the self-checks of the model and the solver. It
// signals a fault of the program or, inside the solver, a contradiction; the
// solving driver is the only place that catches and shows it.
#include <stdexcept>
#include <string>

namespace vek2 {

class ConsistencyError : public std::runtime_error {
public:
    explicit ConsistencyError(const std::string& text) : std::runtime_error(text) {}
};

} // namespace vek2
