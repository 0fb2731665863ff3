#pragma once
// Where the manual page lies: <language>/vek2/index.html in the desktop's
// help folder share/help beside the program's prefix (installed), or in the
// folder "help" beside the program (the build tree), as the catalogue is
// found.
#include "interface_language.h"

#include <filesystem>
#include <optional>

namespace vek2 {

// The page in the language (the Russian one when there is none in it) for
// the program at `program`; nothing when neither place holds it.
std::optional<std::filesystem::path> manualPage(InterfaceLanguage language,
                                                const std::filesystem::path& program);

// The same for this program; VEK2_HELPDIR, when set, names the folder that
// holds the languages' folders (the tests).
std::optional<std::filesystem::path> manualPage(InterfaceLanguage language);

} // namespace vek2
