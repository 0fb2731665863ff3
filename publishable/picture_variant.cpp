/*
 * Matches a name to one of the three candidate pictures, and reduces the chosen candidate from RGB
 * bytes to one palette index per cell.
 */
#include "picture_variant.h"

#include "palette.h"

namespace vek2 {

std::optional<PictureVariant> variantNamed(const std::string& name) {
    if (name == "two-tone" || name == "2")
        return PictureVariant::twoTone;
    if (name == "three-tone" || name == "3")
        return PictureVariant::threeTone;
    if (name == "colour" || name == "color")
        return PictureVariant::colour;
    return std::nullopt;
}

std::vector<std::uint8_t> variantField(const ConvertedPicture& picture, PictureVariant variant) {
    const std::vector<std::uint8_t>& rgb = variant == PictureVariant::twoTone ? picture.twoTone
                                           : variant == PictureVariant::threeTone
                                               ? picture.threeTone
                                               : picture.colour;
    // Three bytes make a cell, so cell 2 reads bytes 6, 7 and 8; dividing first means that a
    // cut-off last pixel is dropped and not read past the end.
    std::vector<std::uint8_t> cells(rgb.size() / 3);
    for (std::size_t i = 0; i < cells.size(); ++i)
        cells[i] = nearestPaletteIndex(
            static_cast<std::uint32_t>(colourRef(Rgb{rgb[3 * i], rgb[3 * i + 1], rgb[3 * i + 2]})));
    return cells;
}

} // namespace vek2
