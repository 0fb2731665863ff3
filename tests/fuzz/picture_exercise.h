#pragma once
// The picture-import conversion on a picture and settings made from
// arbitrary bytes. Shared by the fuzz target and the regression test.
#include <cstddef>
#include <cstdint>
#include <string>

namespace vek2 {

// Empty when every candidate came out well-formed; otherwise what went wrong.
std::string exercisePictureConversion(const std::uint8_t* data, std::size_t size);

} // namespace vek2
