#pragma once
// The solution of a puzzle as pictures: a page of frames (.pdf, .svg,
// .png) or an animated image (.svg), for the converter's --steps and the
// editor's export of the solution.
#include "clue_puzzle.h"
#include "page_export.h"

#include <optional>
#include <stdexcept>
#include <string>

namespace vek2 {

struct SolvingPathRequest {
    std::size_t frames = 0; // at most; 0: the default
    bool animate = false;
    std::optional<double> cellSize; // mm for PDF and SVG, pixels for PNG and an animation
    std::string title;
};

// The puzzle has no solution the steps could reach (several, none, too
// large): what() says why.
class NoSolvingPath : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The file's bytes. Throws NoSolvingPath, OutputError (an image too large).
std::string solvingPathFile(const Puzzle& puzzle, PageFormat format,
                            const SolvingPathRequest& request);

} // namespace vek2
