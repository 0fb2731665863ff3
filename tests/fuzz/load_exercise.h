#pragma once
// The road a crossword file takes in the editor and the checker, from the
// bytes to the check, the clue digits and a solving run, followed by a round
// trip through the writer. Shared by the fuzz target and the regression test
// that replays every case the fuzzer ever found.
#include <cstddef>
#include <cstdint>
#include <string>

namespace vek2 {

// Empty when everything held; otherwise what went wrong. Crashes and
// undefined behaviour are left to the sanitizers.
std::string exerciseLoadPath(const std::uint8_t* data, std::size_t size);

} // namespace vek2
