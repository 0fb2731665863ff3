#pragma once
// How the files of one recovery copy are named in the folder: a stem of the
// process id ("4711", or "4711-2" when an editor that ended before left a
// copy under that id), with the crossword in STEM.vek, its record in
// STEM.about and the lock of its editor in STEM.lock. Nothing else in the
// folder is taken for a copy.
#include <string>
#include <string_view>

namespace vek2::recovery {

struct CopyNames {
    std::string folder;
    std::string stem;
    std::string crossword;
    std::string record;
    std::string lock;

    CopyNames() = default;
    CopyNames(const std::string& inFolder, const std::string& ofStem);
};

// "pid", then "pid-1", "pid-2", ... for the attempts after the first.
std::string stemOf(long processId, int attempt);
// The stem of a copy's file of this kind: digits, or digits, "-" and digits.
bool isCopyStem(std::string_view stem);

} // namespace vek2::recovery
