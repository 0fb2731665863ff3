#pragma once
// The two ways the crossword file reads numbers.
#include <optional>
#include <string_view>

namespace vek2 {

// A field side: one or more decimal digits and nothing else, at most
// kMaxFieldSide. Signs, spaces, fractions, other bases and the empty text are
// refused, so a damaged size is reported instead of being wrapped around.
std::optional<int> fieldSide(std::string_view text);

// A line number or a hidden-number position, read as the C library reads a
// long: optional leading white space and sign, then digits to the very end.
// Nothing for any other text or a value that does not fit.
std::optional<long> wholeNumber(std::string_view text);

// The low 16 bits of a number, the way line numbers and hidden positions are
// kept (-1 becomes 65535).
inline int low16(long value) {
    return static_cast<int>(static_cast<unsigned long>(value) & 0xffffu);
}

} // namespace vek2
