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

// A text that counts n things, in the form the language gives that number.
// The source gives Russian's three forms: one for 1 and 21 ("%lld клетка"),
// few for 2 to 4 and 22 ("%lld клетки"), many for 5, 11 and 25 ("%lld
// клеток"); one and many are the catalogue's text and its plural, whose
// translation holds the forms of its own language (two in English).
const char* trn(const char* one, const char* few, const char* many, unsigned long long n)
    __attribute__((format_arg(1), format_arg(2), format_arg(3)));

} // namespace vek2
