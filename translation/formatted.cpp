/*
 * Formats in two passes: the first vsnprintf only measures, the second writes into a buffer of
 * that size.
 */
#include "formatted.h"

#include <cstdarg>
#include <cstdio>
#include <vector>

namespace vek2 {

std::string formatted(const char* pattern, ...) {
    std::va_list values;
    va_start(values, pattern);
    // A va_list is used up by one pass, so the second needs its own copy, made beforehand.
    std::va_list again;
    va_copy(again, values);
    const int length = std::vsnprintf(nullptr, 0, pattern, values);
    va_end(values);
    std::string text;
    // A failed conversion gives a negative length and so an empty text.
    if (length > 0) {
        std::vector<char> buffer(static_cast<std::size_t>(length) + 1);
        std::vsnprintf(buffer.data(), buffer.size(), pattern, again);
        text.assign(buffer.data(), static_cast<std::size_t>(length));
    }
    va_end(again);
    return text;
}

} // namespace vek2
