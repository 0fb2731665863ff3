#pragma once

namespace vek2 {

// Names the program shows and stores its settings under.
inline constexpr const char kAppName[] = "Vek2";
inline constexpr const char kAppTitle[] = "Vek2 23.04";

} // namespace vek2
