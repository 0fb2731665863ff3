#pragma once
#include "vek2_version.h"

namespace vek2 {

// Names the program shows and stores its settings under.
inline constexpr const char kAppName[] = VEK2_NAME;
inline constexpr const char kVersion[] = VEK2_VERSION;
inline constexpr const char kAppTitle[] = VEK2_NAME " " VEK2_VERSION;

} // namespace vek2
