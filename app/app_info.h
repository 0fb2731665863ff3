#pragma once
#include "vek2_version.h"

namespace vek2 {

// Names the program shows and stores its settings under.
inline constexpr const char kAppName[] = "Vek2";
inline constexpr const char kVersion[] = VEK2_VERSION;
inline constexpr const char kAppTitle[] = "Vek2 " VEK2_VERSION;

} // namespace vek2
