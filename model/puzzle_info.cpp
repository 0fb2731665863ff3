#include "puzzle_info.h"

namespace vek2 {

std::string creditLine(const PuzzleInfo& info) {
    std::string line = info.author;
    if (!info.copyright.empty()) {
        if (!line.empty())
            line += " · ";
        // A copyright written in full already carries its sign.
        if (info.copyright.rfind("©", 0) != 0 && info.copyright.rfind("(c)", 0) != 0 &&
            info.copyright.rfind("Copyright", 0) != 0)
            line += "© ";
        line += info.copyright;
    }
    return line;
}

} // namespace vek2
