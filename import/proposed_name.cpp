/*
 * Swaps a picture path's extension through std::filesystem: "a.b/scan.png" becomes "a.b/scan.vek".
 */
#include "proposed_name.h"

#include <filesystem>

namespace vek2 {

std::string proposedCrosswordName(const std::string& picturePath) {
    std::filesystem::path path(picturePath);
    path.replace_extension(".vek");
    return path.string();
}

} // namespace vek2
