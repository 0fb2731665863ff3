#include "parse_error.h"
#include "formatted.h"
#include "translate.h"

namespace vek2 {

FileError parseError(const std::string& fileName, long line, const std::string& what) {
    // What may be a sentence of its own: the message ends in one full stop.
    const std::string told =
        !what.empty() && what.back() == '.' ? what.substr(0, what.size() - 1) : what;
    return FileError(
        formatted(tr("Файл %s, строка %ld: %s."), quoted(fileName).c_str(), line, told.c_str()));
}

std::string shownCharacter(char ch) {
    return shownValue(std::string(1, ch));
}

} // namespace vek2
