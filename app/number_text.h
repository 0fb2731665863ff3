#pragma once
// Reading whole numbers typed into the field dialogs the way the C library's
// long conversion does: leading white space, an optional sign, then digits up
// to the first other character; anything after them is ignored.
#include <cstdint>
#include <optional>
#include <string>

namespace vek2 {

// The leading number of the text, or nothing when the text does not start
// with one or it does not fit a signed 32-bit value.
std::optional<std::int32_t> leadingNumber(const std::string& text);

// The low 16 bits of a number, as a field size (-1 gives 65535).
inline std::uint16_t low16(std::int32_t value) {
    return static_cast<std::uint16_t>(static_cast<std::uint32_t>(value) & 0xffffu);
}

} // namespace vek2
