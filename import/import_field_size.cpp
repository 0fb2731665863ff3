/*
 * Reads the two typed sides, decides whether they can be used, and works out one side from the
 * other by the picture's proportions. Sides stay 64 bits wide throughout, so that an absurdly long
 * number remains recognisably too large until importSizeRefusal turns it down.
 */
#include "import_field_size.h"
#include "formatted.h"
#include "translate.h"

#include "field_limits.h"

#include <algorithm>
#include <cctype>
#include <optional>

namespace vek2 {

namespace {

// Ten times this plus a digit still fits 64 bits, so leadingNumber can cap after each digit
// without overflowing.
constexpr std::int64_t kHuge = 1'000'000'000'000LL;
// Twice this times the largest int is about 4.3e18, so the product in proportionalSide still fits
// 64 bits.
constexpr std::int64_t kLargestScaledSide = 1'000'000'000LL;

std::optional<std::int64_t> leadingNumber(const std::string& text) {
    std::size_t at = 0;
    while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at])))
        ++at;
    bool negative = false;
    if (at < text.size() && (text[at] == '+' || text[at] == '-')) {
        negative = text[at] == '-';
        ++at;
    }
    const std::size_t firstDigit = at;
    std::int64_t value = 0;
    for (; at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])); ++at)
        value = std::min(value * 10 + (text[at] - '0'), kHuge);
    // A sign without digits counts as no number, which differs from a typed 0: only the former
    // lets the height repeat the width.
    if (at == firstDigit)
        return std::nullopt;
    return negative ? -value : value;
}

} // namespace

FieldSides readFieldSides(const std::string& widthText, const std::string& heightText) {
    FieldSides sides;
    sides.width = leadingNumber(widthText).value_or(0);
    sides.height = leadingNumber(heightText).value_or(sides.width);
    return sides;
}

bool fieldSidesTooShort(const FieldSides& sides) {
    return sides.width <= kMinImportSide || sides.height <= kMinImportSide;
}

std::string importSizeRefusal(const FieldSides& sides) {
    if (sides.width > kMaxImportSide || sides.height > kMaxImportSide)
        return formatted(tr("Поле %s x %s не помещается в окне импорта: каждая сторона должна "
                            "быть не больше %s клеток."),
                         std::to_string(sides.width).c_str(), std::to_string(sides.height).c_str(),
                         std::to_string(kMaxImportSide).c_str());
    if (!fieldSizeAllowed(sides.width, sides.height))
        return fieldTooLargeMessage(sides.width, sides.height);
    return {};
}

// For 55 typed along a side of 300 with the other 200: (2 * 55 * 200 + 300) / 600 = 37, where the
// exact value is 36.67.
std::int64_t proportionalSide(std::int64_t typed, int along, int other) {
    if (typed <= 0 || along <= 0 || other <= 0)
        return 0;
    // Beyond any field the product could overflow; the side stays beyond too.
    if (typed > kLargestScaledSide)
        return typed;
    // Rounded to the nearest side, half up, in whole numbers.
    const std::int64_t side = (2 * typed * other + along) / (2 * static_cast<std::int64_t>(along));
    return std::max<std::int64_t>(side, 1);
}

FieldSides proportionalSides(std::int64_t width, int pictureWidth, int pictureHeight) {
    FieldSides sides{width, proportionalSide(width, pictureWidth, pictureHeight)};
    // Width 100 for a 100 x 400 picture would need height 400, so the result is 55 x 220. A width
    // already over the limit is kept, so importSizeRefusal still rejects it.
    if (sides.height > kMaxImportSide && width <= kMaxImportSide) {
        sides.height = kMaxImportSide;
        sides.width = proportionalSide(sides.height, pictureHeight, pictureWidth);
    }
    return sides;
}

} // namespace vek2
