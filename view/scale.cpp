/*
 * Turns one zoom command into the next cell size; leaving fit starts from the size on screen, so
 * In at 12 pixels gives 13.
 */
#include "scale.h"

namespace vek2 {

int applyZoom(ZoomStep step, int& userscale, int cellSizeOnScreen) {
    int s = userscale;
    if (s == 0) {
        s = cellSizeOnScreen;
        userscale = s;
    }
    switch (step) {
    case ZoomStep::In:
        userscale = ++s;
        break;
    case ZoomStep::Out:
        if (s != 0)
            userscale = --s;
        break;
    case ZoomStep::Fit:
        userscale = s = 0;
        break;
    }
    return s;
}

} // namespace vek2
