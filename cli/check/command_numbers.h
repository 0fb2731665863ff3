#pragma once
// Numbers on the checker's command line, read strictly: digits and at most
// one decimal point, nothing else (no sign, exponent, "inf", "nan" or
// hexadecimal), and values the program can use as they are.
#include <optional>

namespace vek2 {

// A whole number of decimal digits, e.g. "12"; none for anything else or a
// value beyond long.
std::optional<long> wholeNumberArgument(const char* text);

// Seconds as a plain decimal number, e.g. "2", "0.5", "2.", ".25"; none for
// anything else, for zero and for a value too small or too large to be held
// exactly as a normal number.
std::optional<double> secondsArgument(const char* text);

} // namespace vek2
