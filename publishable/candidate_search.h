#pragma once
// One candidate of the import made publishable: the conversion of the image
// as the import dialog makes it, then the search, with what the image says
// of each cell.
#include "analysis_control.h"
#include "picture_conversion.h"
#include "picture_variant.h"
#include "publishable_search.h"

#include <string>

namespace vek2 {

// The candidate's picture as palette indices (made publishable where the
// search found a way, else as converted) and the search's result.
struct PublishableCandidate {
    std::vector<std::uint8_t> cells;
    PublishableResult result;
};

PublishableCandidate publishableCandidate(const PixelView& source, int width, int height,
                                          const ConversionSettings& settings,
                                          PictureVariant variant,
                                          const PublishableOptions& options = {},
                                          const AnalysisControl& control = {});

// What became of it, for the preview (UTF-8): the count of changed cells,
// "уже публикуемый", or why there is no publishable picture.
std::string candidateNote(const PublishableResult& result, long long cells);

} // namespace vek2
