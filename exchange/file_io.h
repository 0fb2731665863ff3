#pragma once
// Whole files in and out, in plain C++: reading with a size limit, so that
// a hostile file cannot exhaust memory, and writing through a temporary file
// in the target's folder renamed over the target, so that a failure never
// leaves a half-written file.
#include <cstdint>
#include <string>

namespace vek2 {

// Interchange files of the largest field are far smaller than this.
constexpr std::uintmax_t kMaxExchangeFileBytes = 64u * 1024 * 1024;

// Throws ExchangeError when the file is missing, unreadable or larger than
// maxBytes.
std::string readWholeFile(const std::string& path, std::uintmax_t maxBytes);

// Throws ExchangeError "Не удалось записать файл «path»." when the file
// cannot be written; an existing file then stays as it was.
void writeFileAtomically(const std::string& path, const std::string& bytes);

} // namespace vek2
