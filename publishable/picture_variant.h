#pragma once
// The three candidates of an imported picture as crossword fields: one
// palette index per cell, the way a new crossword takes the candidate.
#include "picture_conversion.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vek2 {

enum class PictureVariant { twoTone, threeTone, colour };

// "two-tone", "three-tone" or "colour" ("2", "3", "color" too); nothing
// for anything else.
std::optional<PictureVariant> variantNamed(const std::string& name);

// The candidate's cells as palette indices (nearest palette colour of each
// pixel), width x height, row by row.
std::vector<std::uint8_t> variantField(const ConvertedPicture& picture, PictureVariant variant);

} // namespace vek2
