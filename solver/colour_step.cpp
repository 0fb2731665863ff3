// The colour step: a cell can take a colour only where both its lines have a
// block of that colour that may cover it; every start that puts a block on a
// cell lacking its colour goes.
#include "solve_grid.h"

namespace vek2 {

bool SolveGrid::testColours() {
    if (!colourPuzzle_)
        return false;
    const unsigned w = width(), h = height();
    std::vector<int> table(static_cast<std::size_t>(w) * h, 0);
    // A stop asked before this step came lets it finish, as it always has;
    // one asked while it runs ends it.
    const bool stoppedBefore = stopRequested();
    const auto stopNow = [&] { return !stoppedBefore && stopAsked(); };
    for (unsigned x = 0; x < w; ++x) {
        if (stopNow())
            return false;
        const std::vector<int> masks = lines_[x].colourMasks();
        for (unsigned y = 0; y < h; ++y)
            table[x + static_cast<std::size_t>(w) * y] |= masks[y];
    }
    for (unsigned y = 0; y < h; ++y) {
        if (stopNow())
            return false;
        const std::vector<int> masks = lines_[w + y].colourMasks();
        for (unsigned x = 0; x < w; ++x)
            table[x + static_cast<std::size_t>(w) * y] &= masks[x];
    }
    bool removed = false;
    std::vector<int> masks;
    for (unsigned x = 0; x < w && !stopNow(); ++x) {
        masks.assign(h, 0);
        for (unsigned y = 0; y < h; ++y)
            masks[y] = table[x + static_cast<std::size_t>(w) * y];
        SolLineBase& line = own(x);
        if (line.applyColourMasks(masks)) {
            removed = true;
            touch(x);
        }
    }
    for (unsigned y = 0; y < h && !stopNow(); ++y) {
        masks.assign(table.begin() + static_cast<std::ptrdiff_t>(w) * y,
                     table.begin() + static_cast<std::ptrdiff_t>(w) * (y + 1));
        SolLineBase& line = own(w + static_cast<std::size_t>(y));
        if (line.applyColourMasks(masks)) {
            removed = true;
            touch(w + static_cast<std::size_t>(y));
        }
    }
    return removed;
}

} // namespace vek2
