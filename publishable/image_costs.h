#pragma once
// How firmly the image holds each cell of a converted picture: the cost of
// giving a cell another palette value, 0 for a cell the conversion nearly
// gave that value already, about 1 for one the image plainly shows as it
// is. A change the eye will not notice is a cell near the threshold.
#include "picture_conversion.h"
#include "picture_variant.h"

#include <cstdint>
#include <vector>

namespace vek2 {

class ImageCosts {
public:
    ImageCosts() = default;
    ImageCosts(int width, int height) : width_(width), height_(height) {
        costs_.assign(static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 9, 1.0f);
    }
    bool empty() const { return costs_.empty(); }
    int width() const { return width_; }
    int height() const { return height_; }
    float at(std::size_t cell, std::uint8_t value) const { return costs_[9 * cell + value]; }
    void set(std::size_t cell, std::uint8_t value, float cost) { costs_[9 * cell + value] = cost; }

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<float> costs_; // nine per cell
};

// The costs of the candidate `variant` that convertPicture makes of source
// with these settings.
ImageCosts imageCosts(const PixelView& source, int width, int height,
                      const ConversionSettings& settings, PictureVariant variant);

} // namespace vek2
