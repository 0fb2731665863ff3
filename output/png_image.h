#pragma once
// A page in pixels as a PNG image with an opaque white background.
#include "page_layout.h"

#include <cstdint>
#include <string>

namespace vek2 {

// Beyond this an image would need hundreds of megabytes of memory.
constexpr std::int64_t kMaxImagePixels = 40'000'000;
constexpr int kMaxImageSide = 32767;

// Throws OutputError when the image would exceed the limits above (the
// message suggests a smaller cell) or the drawing library fails.
std::string pngImage(const PageLayout& page);

} // namespace vek2
