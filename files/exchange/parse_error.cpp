#include "parse_error.h"
#include "formatted.h"
#include "translate.h"

namespace vek2 {

FileError parseError(const std::string& fileName, long line, const std::string& what) {
    return FileError(
        formatted(tr("Файл %s, строка %ld: %s."), quoted(fileName).c_str(), line, what.c_str()));
}

std::string shownCharacter(char ch) {
    return shownValue(std::string(1, ch));
}

} // namespace vek2
