#pragma once
// The program's texts in the language chosen by speak(): the text, which is
// the Russian source, or its translation from the catalogue. Texts are
// extracted for the catalogue by the keyword tr (scripts/update-po.sh).
#include <string>

namespace vek2 {

// Marks a text for the catalogue where it cannot be translated yet (a
// constant); it is translated where it is used, with tr.
#ifndef N_ // the toolkit's headers define the same
#define N_(text) (text)
#endif

// The catalogue's name.
inline constexpr const char kTextDomain[] = "vek2";

// text: UTF-8. The result lives as long as the program. A printf pattern
// stays one for the compiler's checks (formatted()).
const char* tr(const char* text) __attribute__((format_arg(1)));
inline std::string tr(const std::string& text) {
    return tr(text.c_str());
}

} // namespace vek2
