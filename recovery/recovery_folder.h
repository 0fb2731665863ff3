#pragma once
// Where the recovery copies of the editor live: the user's state folder
// ($XDG_STATE_HOME, else ~/.local/state), in vek2/recovery. The copies are
// the author's unsaved work, so the folder is the user's alone.
#include <functional>
#include <optional>
#include <string>

namespace vek2::recovery {

// Looks a variable of the environment up; null when it is not set.
using Environment = std::function<const char*(const char*)>;

// The folder of the copies; none when the environment names no home (the
// editor then keeps no copies). A relative $XDG_STATE_HOME is ignored, as
// the XDG rules ask.
std::optional<std::string> recoveryFolder(const Environment& environment);

// Creates the folder and the ones above it that are missing, the new ones
// readable by the user alone. Throws FileError.
void makeFolder(const std::string& folder);

} // namespace vek2::recovery
