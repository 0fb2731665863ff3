#pragma once
// An interchange file that cannot be read or written; what() is the message
// for the user in UTF-8, naming the file and, for a parse error, the line.
#include <stdexcept>
#include <string>

namespace vek2 {

class ExchangeError : public std::runtime_error {
public:
    explicit ExchangeError(const std::string& message) : std::runtime_error(message) {}
};

// "Файл «name», строка N: what." — the form of every parse error.
ExchangeError parseError(const std::string& fileName, long line, const std::string& what);

} // namespace vek2
