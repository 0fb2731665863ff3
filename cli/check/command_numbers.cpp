/*
 * Reads numbers in two steps: a scan refuses unwanted characters, then std::from_chars must
 * consume the whole text without a range error.
 */
#include "command_numbers.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

namespace vek2 {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

} // namespace

std::optional<long> wholeNumberArgument(const char* text) {
    const std::size_t length = std::strlen(text);
    if (length == 0)
        return std::nullopt;
    // from_chars by itself would accept a leading minus sign.
    for (std::size_t i = 0; i < length; ++i)
        if (!isDigit(text[i]))
            return std::nullopt;
    long value = 0;
    const auto [end, error] = std::from_chars(text, text + length, value);
    if (error != std::errc() || end != text + length)
        return std::nullopt;
    return value;
}

std::optional<double> secondsArgument(const char* text) {
    const std::size_t length = std::strlen(text);
    std::size_t digits = 0, points = 0;
    for (std::size_t i = 0; i < length; ++i) {
        if (isDigit(text[i]))
            ++digits;
        else if (text[i] == '.')
            ++points;
        else
            return std::nullopt;
    }
    // Refuses "" and "." for want of a digit, and "1.2.3" for its second point.
    if (digits == 0 || points > 1)
        return std::nullopt;
    double value = 0;
    const auto [end, error] = std::from_chars(text, text + length, value, std::chars_format::fixed);
    // min() is the smallest positive normal double, so this comparison refuses zero along with
    // subnormal values.
    if (error != std::errc() || end != text + length || !std::isfinite(value) ||
        value < std::numeric_limits<double>::min())
        return std::nullopt;
    return value;
}

} // namespace vek2
