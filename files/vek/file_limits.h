#pragma once
// How large a crossword file may be and how deep its elements may nest. A
// file that asks for more than any field the program accepts could need is
// refused before its text is looked at, so a hostile or damaged file costs
// bounded time and memory.
#include <cstdint>

namespace vek2 {

// The format nests three levels (vek, lines, line); a few more are tolerated
// for annotated files.
constexpr int kMaxElementDepth = 8;

// The largest file for a width x height field: the pixel text, a line element
// for every column and row, and a generous allowance for hidden numbers and
// for comments or white space added by hand.
std::int64_t maxCrosswordFileBytes(std::int64_t width, std::int64_t height);

// The largest file for any field the program accepts.
std::int64_t maxCrosswordFileBytes();

} // namespace vek2
