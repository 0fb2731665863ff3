#pragma once
// Texts with values in them, written as printf writes them. A translation may
// put the values in another order with numbered conversions ("%2$s ... %1$d").
#include <string>

namespace vek2 {

// pattern: UTF-8, usually tr("..."); the compiler checks the values against
// the source text.
std::string formatted(const char* pattern, ...) __attribute__((format(printf, 1, 2)));

} // namespace vek2
