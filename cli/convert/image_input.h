#pragma once
// An image file as the converter's input: converted at the asked size as
// the import dialog converts it, into the candidate asked for, with what
// the image says of how firmly it holds each cell.
#include "image_costs.h"
#include "picture_variant.h"
#include "puzzle_file.h"

#include <optional>
#include <string>
#include <utility>

namespace vek2 {

// The import dialog's sides when the author types none.
constexpr int kDefaultImportSide = 55;

struct ImageRequest {
    int width = kDefaultImportSide;
    int height = kDefaultImportSide;
    PictureVariant variant = PictureVariant::twoTone;
};

struct ImagePuzzle {
    LoadedPuzzle loaded; // titled after the file, without its extension
    ImageCosts costs;
};

// True for the image files the converter reads (PNG).
bool isImagePath(const std::string& path);

// Reads sides given as "WxH" (or "N" for a square); empty when the text is
// not such or a side lies outside what the import dialog converts.
std::optional<std::pair<int, int>> importSides(const std::string& text);

// Throws FileError: the file unreadable or too large, the picture smaller
// than the field.
ImagePuzzle loadImagePuzzle(const std::string& path, const ImageRequest& request);

} // namespace vek2
