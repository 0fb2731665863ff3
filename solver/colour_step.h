#pragma once
// The colour step: a cell can take a colour only where both its lines have a
// block of that colour that may cover it, and every start that puts a block
// on a cell lacking its colour goes. Each line's colour possibilities are
// kept with the version of the line they were taken at, and the cells' masks
// (the possibilities of the column and the row together) with them; a step
// takes again only the possibilities of lines that changed, and applies the
// masks only to lines that changed or whose masks did since they were last
// applied. Applying the same masks to the same starts again removes nothing,
// so the step removes what a step over every line would, in the same order:
// the masks are taken before any are applied, the columns are applied
// first, then the rows.
#include "line_set.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace vek2 {

class ColourStep {
public:
    // What the step asks of the grid: a line for changing, the news that a
    // line lost starts, whether to stop now.
    struct Grid {
        std::function<SolLineBase&(std::size_t id)> own;
        std::function<void(std::size_t id)> touched;
        std::function<bool()> stopNow;
    };

    // One step over the lines (width columns, then the rows); true when a
    // start went. A step told to stop ends without applying what is left.
    bool run(const LineSet& lines, std::size_t width, const Grid& grid);

    // The bytes the step keeps for a field of width x height cells.
    static std::size_t memoryNeed(std::size_t width, std::size_t height);

private:
    using Mask = std::uint16_t;
    // Takes the possibilities of line id again when it changed; marks the
    // lines whose masks changed by it.
    void takeLine(const SolLineBase& line, std::size_t id);
    bool applyTo(std::size_t id, const Grid& grid);
    std::size_t cellOf(std::size_t id, std::size_t i) const {
        return id < width_ ? id + width_ * i : i + width_ * (id - width_);
    }

    std::size_t width_ = 0, height_ = 0;
    // By cell (x + width * y): the possibilities of its column, of its row,
    // and both together.
    std::vector<Mask> columnMasks_, rowMasks_, masks_;
    // By line: the version its possibilities were taken at, the version it
    // had after its masks were last applied, whether its masks changed since.
    std::vector<unsigned long> takenAt_, appliedAt_;
    std::vector<std::uint8_t> masksChanged_;
    std::vector<int> lineMasks_;
};

} // namespace vek2
