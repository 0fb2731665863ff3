#pragma once

namespace vek2 {

// Names of the values the program keeps in the per-user settings store
// between runs (the recent-files list is kept by the document manager).
inline constexpr const char kUserScaleKey[] = "userscale";
inline constexpr const char kSolveWithTrialsKey[] = "trials";
inline constexpr const char kSolveWithEdgeTestsKey[] = "edgetests";

} // namespace vek2
