#pragma once
// Runs a shell command for a test and gives back what it printed.
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

namespace vek2 {

// Output of a command, or nothing when it cannot run or fails.
inline std::optional<std::string> run(const std::string& command) {
    std::unique_ptr<FILE, decltype(&pclose)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe)
        return std::nullopt;
    std::string out;
    char buffer[4096];
    while (std::size_t n = std::fread(buffer, 1, sizeof buffer, pipe.get()))
        out.append(buffer, n);
    if (pclose(pipe.release()) != 0)
        return std::nullopt;
    return out;
}

inline bool haveCommand(const std::string& name) {
    return run("command -v " + name + " >/dev/null 2>&1 && echo yes").value_or("") == "yes\n";
}

} // namespace vek2
