#pragma once
// A page that cannot be produced (too large for an image, a failure of the
// drawing library); what() is the message for the user in UTF-8.
#include <stdexcept>
#include <string>

namespace vek2 {

class OutputError : public std::runtime_error {
public:
    explicit OutputError(const std::string& message) : std::runtime_error(message) {}
};

} // namespace vek2
