#pragma once
// The road a puzzle file of another program takes in every program: the
// bytes read as a webpbn set, a .non pack or a .cwd file, each puzzle checked
// for what the readers promise, a small clue-only one given its picture, and
// every puzzle written back in its format and read again. Shared by the fuzz
// targets and the regression test that replays what they found.
#include "file_format.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace vek2 {

// format: WebpbnXml, Non or Cwd. Empty when everything held; otherwise what
// went wrong. Crashes and undefined behaviour are left to the sanitizers.
std::string exerciseInterchange(FileFormat format, const std::uint8_t* data, std::size_t size);

// The size check of a picture file before the toolkit decodes it: whatever
// it says of a header must be a size.
std::string exercisePictureHeader(const std::uint8_t* data, std::size_t size);

} // namespace vek2
