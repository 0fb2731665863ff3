/*
 * Converts an image to a field of cells, then searches for a publishable picture near it, guided
 * by how firmly the image holds each cell. The same source, size, settings and variant go to the
 * conversion and to the costs, so the costs describe the very field being searched.
 */
#include "candidate_search.h"
#include "formatted.h"
#include "translate.h"

#include "change_count.h"
#include "image_costs.h"

namespace vek2 {

PublishableCandidate publishableCandidate(const PixelView& source, int width, int height,
                                          const ConversionSettings& settings,
                                          PictureVariant variant, const PublishableOptions& options,
                                          const AnalysisControl& control) {
    PublishableCandidate out;
    out.cells = variantField(convertPicture(source, width, height, settings), variant);
    // With no cells there is nothing to search, and the result keeps its defaults.
    if (out.cells.empty())
        return out;
    const ImageCosts costs = imageCosts(source, width, height, settings, variant);
    PublishableOptions withCosts = options;
    // Points at a local, so these options serve only for the call below.
    withCosts.imageCosts = &costs;
    out.result = makePublishable(puzzleOfPicture(width, height, out.cells), withCosts, control);
    if (out.result.publishable)
        out.cells = out.result.picture;
    return out;
}

std::string candidateNote(const PublishableResult& result, long long cells) {
    // The search's own message goes before the other outcomes.
    if (!result.message.empty())
        return result.message;
    if (result.alreadyPublishable)
        return tr("уже публикуемый");
    if (result.publishable)
        return changedCellsText(static_cast<long long>(result.changes.size()), cells);
    if (result.stopped)
        return tr("поиск прерван");
    return formatted(tr("не найден: после %s изменений логика не решает %s клеток"),
                     std::to_string(result.changes.size()).c_str(),
                     std::to_string(result.openCells).c_str());
}

} // namespace vek2
