#pragma once
// The form of every parse error of the interchange formats: the file and
// the line, then what is wrong.
#include "file_error.h"

#include <string>

namespace vek2 {

// "Файл «name», строка N: what." — what quotes values of the file through
// shownValue.
FileError parseError(const std::string& fileName, long line, const std::string& what);

// One character of the file for such a message.
std::string shownCharacter(char ch);

} // namespace vek2
