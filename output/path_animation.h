#pragma once
// The steps of a solution as an animated SVG image: the field fills in
// frame after frame, the cells of the frame on show outlined in red, and
// stays solved at the end. Browsers play it (SMIL timing).
#include "path_frames.h"

#include <string>
#include <vector>

namespace vek2 {

// cellSize in pixels; each frame is on show for `seconds`. Throws
// std::invalid_argument as framesPage does.
std::string animatedFramesSvg(int width, int height, const std::vector<FieldFrame>& frames,
                              double cellSize, double seconds);

} // namespace vek2
