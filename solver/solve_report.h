#pragma once
// The text shown to the user at the end of a solving run (UTF-8).
#include <cstdint>
#include <string>

namespace vek2 {

// "%H:%M:%S" of a duration in whole seconds.
std::string formatSolvingTime(std::int64_t seconds);

// count is solve's result (-1 when stopped by the user); success tells that
// the grid equals the picture.
std::string solveReportText(int count, bool success, std::int64_t elapsedSeconds);

// What the window says after the report: of a finished run, what it took
// (line logic alone, edge probes, trials); of an unfinished one, how many
// cells are left and, when trials were off, where to turn them on.
struct SolveOutcome;
std::string solveDetailText(const SolveOutcome& outcome, bool trialsAllowed);

} // namespace vek2
