/*
 * Parses with strtoll and turns each unusable outcome into an empty optional.
 */
#include "number_text.h"

#include <cerrno>
#include <cstdlib>
#include <limits>

namespace vek2 {

std::optional<std::int32_t> leadingNumber(const std::string& text) {
    const char* begin = text.c_str();
    char* end = nullptr;
    // strtoll sets errno only on failure, so an older ERANGE would otherwise reject a good number.
    errno = 0;
    const long long value = std::strtoll(begin, &end, 10);
    if (end == begin || errno == ERANGE || value < std::numeric_limits<std::int32_t>::min() ||
        value > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(value);
}

} // namespace vek2
