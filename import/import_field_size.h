#pragma once
// The field size typed into the import dialog: how the two texts are read and
// which sizes the dialog can convert and show.
#include <cstdint>
#include <string>

namespace vek2 {

// Each candidate is shown at a whole number of pixels per cell inside 220 x 220
// pixels, so a longer side could not be shown (or clicked) at all.
constexpr int kMaxImportSide = 220;
// A side of at most this many cells is still being typed: nothing is updated.
constexpr int kMinImportSide = 10;

struct FieldSides {
    std::int64_t width = 0;
    std::int64_t height = 0;
};

// Reads each text like the C library's strtol (leading blanks, a sign, the
// digits up to the first other character). A width without a number is 0; a
// height without a number repeats the width. Numbers too long to represent
// come out as a huge value, never wrapped.
FieldSides readFieldSides(const std::string& widthText, const std::string& heightText);

// True while a side is still too short to convert (the last candidates stay).
bool fieldSidesTooShort(const FieldSides& sides);

// Empty when the sides can be converted and shown, otherwise the reason to
// show in the dialog (UTF-8).
std::string importSizeRefusal(const FieldSides& sides);

// The other side of a field that keeps the picture's proportions when one
// side is typed: typed x other / along (the picture's sides), rounded, at
// least 1 for a typed side of at least 1 and 0 for none; a side beyond any
// field gives one beyond any field, never a small one.
std::int64_t proportionalSide(std::int64_t typed, int along, int other);

// The field of the picture's proportions for a width: the height follows,
// unless it would be longer than the dialog shows; then the height is the
// longest side shown and the width follows it.
FieldSides proportionalSides(std::int64_t width, int pictureWidth, int pictureHeight);

} // namespace vek2
