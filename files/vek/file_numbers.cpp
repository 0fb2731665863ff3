/*
 * Turns text from a crossword file into numbers, in a strict form for field sides and a looser one
 * for signed values, checking the range digit by digit so that an overlong text yields nothing
 * instead of a wrapped number.
 */
#include "file_numbers.h"

#include "field_limits.h"

#include <limits>

namespace vek2 {

namespace {

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

} // namespace

std::optional<int> fieldSide(std::string_view text) {
    if (text.empty())
        return std::nullopt;
    long value = 0;
    for (char c : text) {
        if (!isDigit(c))
            return std::nullopt;
        value = value * 10 + (c - '0');
        if (value > kMaxFieldSide)
            return std::nullopt;
    }
    return static_cast<int>(value);
}

std::optional<long> wholeNumber(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && isSpace(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    if (i == text.size())
        return std::nullopt;
    // Accumulated as a negative number, whose range includes the lowest long.
    constexpr long lowest = std::numeric_limits<long>::min();
    long value = 0;
    for (; i < text.size(); ++i) {
        if (!isDigit(text[i]))
            return std::nullopt;
        const int digit = text[i] - '0';
        // Tests the next step before taking it. If the lowest long were -128 and value -12, digit
        // 8 would give a bound of -12 and pass, ending at -128, while digit 9 would give -11 and
        // be refused.
        if (value < (lowest + digit) / 10)
            return std::nullopt;
        value = value * 10 - digit;
    }
    if (!negative) {
        // The lowest long has no positive counterpart to negate to.
        if (value == lowest)
            return std::nullopt;
        value = -value;
    }
    return value;
}

} // namespace vek2
