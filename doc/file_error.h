#pragma once
// The failure of reading or writing a crossword file, carrying the message
// for the user.
#include <stdexcept>
#include <string>

namespace vek2 {

// A file that cannot be read or written; what() is the message for the user
// in UTF-8.
class CrosswordFileError : public std::runtime_error {
public:
    explicit CrosswordFileError(const std::string& message) : std::runtime_error(message) {}
};

// A path as messages show it: «path».
inline std::string quoted(const std::string& shownPath) {
    return "«" + shownPath + "»";
}

} // namespace vek2
