#include "colour_step.h"

#include "line_queue.h"

namespace vek2 {

std::size_t ColourStep::memoryNeed(std::size_t width, std::size_t height) {
    const std::size_t cells = width * height, lines = width + height;
    return 3 * cells * sizeof(Mask) + lines * (2 * sizeof(unsigned long) + 1) +
           std::max(width, height) * sizeof(int);
}

void ColourStep::takeLine(const SolLineBase& line, std::size_t id) {
    line.colourMasksInto(lineMasks_);
    std::vector<Mask>& own = id < width_ ? columnMasks_ : rowMasks_;
    const std::vector<Mask>& crossing = id < width_ ? rowMasks_ : columnMasks_;
    for (std::size_t i = 0; i < lineMasks_.size(); ++i) {
        const std::size_t at = cellOf(id, i);
        const Mask mask = static_cast<Mask>(lineMasks_[i]);
        if (own[at] == mask)
            continue;
        own[at] = mask;
        const Mask both = static_cast<Mask>(mask & crossing[at]);
        if (both == masks_[at])
            continue;
        masks_[at] = both;
        masksChanged_[id] = 1;
        masksChanged_[id < width_ ? width_ + i : i] = 1;
    }
    takenAt_[id] = line.version();
}

bool ColourStep::applyTo(std::size_t id, const Grid& grid) {
    const std::size_t length = id < width_ ? height_ : width_;
    lineMasks_.resize(length);
    for (std::size_t i = 0; i < length; ++i)
        lineMasks_[i] = masks_[cellOf(id, i)];
    SolLineBase& line = grid.own(id);
    const bool removed = line.applyColourMasks(lineMasks_);
    if (removed)
        grid.touched(id);
    appliedAt_[id] = line.version();
    masksChanged_[id] = 0;
    return removed;
}

bool ColourStep::run(const LineSet& lines, std::size_t width, const Grid& grid) {
    const std::size_t n = lines.size();
    if (takenAt_.size() != n || width_ != width) {
        // The first step: nothing taken yet. Every mask starts with every
        // colour a line may hold, so that a line's first take marks what
        // its possibilities rule out.
        width_ = width;
        height_ = n - width;
        const std::size_t cells = width_ * height_;
        columnMasks_.assign(cells, static_cast<Mask>(~Mask{0}));
        rowMasks_.assign(cells, static_cast<Mask>(~Mask{0}));
        masks_.assign(cells, static_cast<Mask>(~Mask{0}));
        takenAt_.assign(n, LineQueue::kNever);
        appliedAt_.assign(n, LineQueue::kNever);
        masksChanged_.assign(n, 1);
    }
    for (std::size_t id = 0; id < n; ++id) {
        if (takenAt_[id] == lines[id].version())
            continue;
        if (grid.stopNow())
            return false;
        takeLine(lines[id], id);
    }
    bool removed = false;
    for (std::size_t id = 0; id < n; ++id) {
        if (!masksChanged_[id] && appliedAt_[id] == lines[id].version())
            continue; // the same masks on the same starts
        if (grid.stopNow())
            break;
        removed = applyTo(id, grid) || removed;
    }
    return removed;
}

} // namespace vek2
