/*
 * Removes block starts that put a colour where the crossing line cannot have it. A step first
 * compares each line's version with the one last taken, and for a line with changed starts
 * recomputes its reach per colour and mirrors the differing cells into the crossing lines' planes.
 * Only then are the marked lines filtered against those planes. Reach, crossing and flipped planes
 * persist between steps, so a later step works on differences alone.
 */
#include "colour_step.h"

#include "line_queue.h"

#include <algorithm>

namespace vek2 {

namespace {

// One plane more than the highest block colour, so that a colour is its own plane index: with a
// highest colour of 3 there are 4 planes.
std::size_t planesFor(const LineSet& lines) {
    std::size_t planes = 1;
    for (std::size_t id = 0; id < lines.size(); ++id)
        for (const SolBlock& block : lines[id].blocks())
            planes = std::max(planes, static_cast<std::size_t>(block.colour) + 1);
    return planes;
}

} // namespace

std::size_t ColourStep::memoryNeed(std::size_t width, std::size_t height, std::size_t colours,
                                   std::size_t blocks) {
    const std::size_t lines = width + height;
    const std::size_t stride = (std::max(width, height) + 63) / 64;
    // Three plane sets per line and one shared scratch set give 3 * lines + 1; a longest side of
    // 100 cells takes (100 + 63) / 64 = 2 words per plane.
    return (3 * lines + 1) * (colours + 1) * stride * sizeof(std::uint64_t) +
           lines * (2 * sizeof(unsigned long) + sizeof(std::size_t) + 2) + blocks * sizeof(Shape);
}

void ColourStep::takeLine(const SolLineBase& line, std::size_t id) {
    // The colours of the blocks whose starts or greatest length changed.
    std::uint32_t colours = 0;
    const BlockList& blocks = line.blocks();
    Shape* shapes = shapes_.data() + shapesFrom_[id];
    for (std::size_t b = 0; b < blocks.size(); ++b) {
        const SolBlock& block = blocks[b];
        const Shape shape{static_cast<std::int16_t>(block.positions.first()),
                          static_cast<std::int16_t>(block.positions.last()),
                          static_cast<std::int16_t>(block.positions.size()),
                          static_cast<std::int16_t>(block.maxLength)};
        if (shape == shapes[b])
            continue;
        shapes[b] = shape;
        // A colour of 32 or more has no bit in the mask, so it marks all colours as changed.
        colours |= block.colour < 32 ? std::uint32_t{1} << block.colour : ~std::uint32_t{0};
    }
    if (!colours)
        return;
    line.colourReach(taken_.data(), planes_, stride_, colours);
    std::uint64_t* reach = planesOf(reach_, id);
    const bool column = id < width_;
    const std::size_t here = column ? id : id - width_; // this line's cell in the crossing ones
    const std::uint64_t hereBit = std::uint64_t{1} << (here % 64);
    for (std::size_t c = 0; c < planes_; ++c) {
        if (c < 32 && !(colours >> c & 1))
            continue;
        for (std::size_t w = 0; w < stride_; ++w) {
            const std::size_t at = c * stride_ + w;
            // The bits that differ are the cells this line gained or lost for colour c.
            const std::uint64_t changed = reach[at] ^ taken_[at];
            if (!changed)
                continue;
            reach[at] = taken_[at];
            for (std::uint64_t bits = changed; bits; bits &= bits - 1) {
                const std::size_t i = w * 64 + static_cast<std::size_t>(__builtin_ctzll(bits));
                const std::size_t other = column ? width_ + i : i;
                planesOf(crossing_, other)[c * stride_ + here / 64] ^= hereBit;
                // Set, not toggled: a cell that flips twice before it is applied must still count
                // as changed.
                planesOf(flipped_, other)[c * stride_ + here / 64] |= hereBit;
                changed_[other] = 1;
            }
        }
    }
}

bool ColourStep::applyTo(std::size_t id, const Grid& grid) {
    SolLineBase& line = grid.own(id);
    std::uint64_t* flipped = planesOf(flipped_, id);
    // On the first application no start has been checked yet, so no flipped cells are passed to
    // narrow the work.
    const bool removed =
        line.keepColours(planesOf(crossing_, id), applied_[id] ? flipped : nullptr, stride_);
    if (removed)
        grid.touched(id);
    std::fill(flipped, flipped + planes_ * stride_, 0);
    applied_[id] = 1;
    changed_[id] = 0;
    return removed;
}

bool ColourStep::run(const LineSet& lines, std::size_t width, const Grid& grid) {
    const std::size_t n = lines.size();
    // A different line count or width makes the stored planes and offsets useless, so everything
    // is sized and started anew.
    if (takenAt_.size() != n || width_ != width) {
        // The first step: nothing taken yet, every line to be applied.
        width_ = width;
        planes_ = planesFor(lines);
        stride_ = (std::max(width, n - width) + 63) / 64;
        reach_.assign(n * planes_ * stride_, 0);
        crossing_.assign(n * planes_ * stride_, 0);
        flipped_.assign(n * planes_ * stride_, 0);
        taken_.assign(planes_ * stride_, 0);
        takenAt_.assign(n, LineQueue::kNever);
        takenStartsAt_.assign(n, LineQueue::kNever);
        changed_.assign(n, 1);
        applied_.assign(n, 0);
        // No shape yet: a block always has a start at first, so no shape of
        // one equals these.
        shapesFrom_.assign(n + 1, 0);
        for (std::size_t id = 0; id < n; ++id)
            shapesFrom_[id + 1] = shapesFrom_[id] + lines[id].blocks().size();
        shapes_.assign(shapesFrom_[n], Shape{-2, -2, -1, -1});
    }
    for (std::size_t id = 0; id < n; ++id) {
        const SolLineBase& line = lines[id];
        if (takenAt_[id] == line.version())
            continue;
        // Lines not reached keep their old stamps, so the next step takes them; changed_ keeps the
        // marks made so far.
        if (grid.stopNow())
            return false;
        // New cells alone reach nothing new: only starts and lengths do.
        if (takenStartsAt_[id] != line.positionsVersion())
            takeLine(line, id);
        takenAt_[id] = line.version();
        takenStartsAt_[id] = line.positionsVersion();
    }
    bool removed = false;
    for (std::size_t id = 0; id < n; ++id) {
        if (!changed_[id])
            continue; // the same possibilities on fewer starts
        if (grid.stopNow())
            break;
        // applyTo stands before the || so that it still runs once an earlier line has lost a
        // start.
        removed = applyTo(id, grid) || removed;
    }
    return removed;
}

} // namespace vek2
