#pragma once
// The converter's --publishable: the loaded puzzle's picture changed until
// line logic solves it and no other picture has its clues, or a refusal
// that says why not.
#include "file_error.h"
#include "image_costs.h"
#include "puzzle_file.h"

#include <optional>
#include <string>

namespace vek2 {

struct PublishableRequest {
    std::optional<int> maxChanges;
    std::optional<int> maxGrade; // 1..5
};

// The search found no publishable picture within its bounds; what() says
// how far it got.
class NotPublishable : public FileError {
public:
    using FileError::FileError;
};

// Changes loaded (its puzzle and, for a .vek file, its crossword, whose
// line marks stay) and returns the sentence that tells what changed, e.g.
// "Изменено 14 клеток из 1600". costs: from the image, or none. `path`
// is the input. Throws NotPublishable.
std::string makeLoadedPublishable(LoadedPuzzle& loaded, const ImageCosts* costs,
                                  const PublishableRequest& request, const std::string& path);

} // namespace vek2
