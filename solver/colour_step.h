#pragma once
// The colour step: a cell can take a colour only where both its lines have a
// block of that colour that may reach it, and every start that puts a block
// on a cell the crossing line does not reach with its colour goes. Each
// line's colour possibilities (per colour, the cells its starts reach) are
// kept with the version of the line they were taken at, and beside them the
// crossing lines' possibilities at its cells; a step takes again only the
// lines that changed, and applies the crossing possibilities only to lines
// where they changed since they were last applied, and there only at the
// cells where they changed. A line's starts only ever go: those left were
// checked against every cell that is as it was, so looking at the other
// cells removes what a look at every line and cell would, in the same
// order: all possibilities are taken before any are applied, the columns
// are applied first, then the rows.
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
    // start went. A step told to stop ends without applying what is left;
    // the next step applies it.
    bool run(const LineSet& lines, std::size_t width, const Grid& grid);

    // The bytes the step keeps for a field of width x height cells with
    // `blocks` blocks (in all lines) of colours 1 .. colours.
    static std::size_t memoryNeed(std::size_t width, std::size_t height, std::size_t colours,
                                  std::size_t blocks);

private:
    // Takes the possibilities of line id again; the crossing lines whose
    // allowed colours changed by it are marked.
    void takeLine(const SolLineBase& line, std::size_t id);
    bool applyTo(std::size_t id, const Grid& grid);
    std::uint64_t* planesOf(std::vector<std::uint64_t>& all, std::size_t id) {
        return all.data() + id * planes_ * stride_;
    }

    std::size_t width_ = 0;
    // Planes per line (one per colour, bit i for cell i), of stride_ words.
    std::size_t planes_ = 0, stride_ = 0;
    // By line: the cells its starts reach with each colour, the cells the
    // crossing lines' starts reach with it, and those of them that changed
    // since they were last applied.
    std::vector<std::uint64_t> reach_, crossing_, flipped_;
    // By line: the version its possibilities were taken at, and the version
    // of its starts and lengths then; whether its crossing possibilities
    // changed since they were last applied, and whether they ever were.
    std::vector<unsigned long> takenAt_, takenStartsAt_;
    std::vector<std::uint8_t> changed_, applied_;
    std::vector<std::uint64_t> taken_;
    // Each block's starts and greatest length when its line was last taken:
    // starts only ever go, so an equal shape means equal starts, and only
    // the colours of blocks whose shape changed reach other cells. By line,
    // the first of its blocks.
    struct Shape {
        std::int16_t first, last, size, maxLength;
        bool operator==(const Shape& o) const {
            return first == o.first && last == o.last && size == o.size && maxLength == o.maxLength;
        }
    };
    std::vector<Shape> shapes_;
    std::vector<std::size_t> shapesFrom_;
};

} // namespace vek2
