/*
 * Crosses what columns and rows can do with colours. Each line reports in bit planes, one per
 * colour, which of its cells that colour may reach, and these are gathered into one colour mask
 * per cell and direction. From there the masks are either intersected into the choices of each
 * cell, or turned back into planes and handed to the crossing lines, which drop the starts that do
 * not fit.
 */
#include "colour_cross.h"

#include "palette.h"

namespace vek2 {

namespace {

constexpr std::size_t kPlanes = kPaletteColours;

std::size_t wordsOf(int length) {
    // Rounds up: 64 cells fit in one word, 65 need two.
    return (static_cast<std::size_t>(length) + 63) / 64;
}

// Per cell, the colours that each direction's lines may put there.
struct Reaches {
    std::vector<std::uint16_t> byColumns, byRows;
};

Reaches reaches(const DeductionGrid& grid) {
    Reaches out;
    out.byColumns.assign(grid.cellCount(), 0);
    out.byRows.assign(grid.cellCount(), 0);
    std::vector<std::uint64_t> planes;
    for (std::size_t id = 0; id < grid.lineCount(); ++id) {
        const SolLineBase& line = grid.line(id);
        const std::size_t stride = wordsOf(line.length());
        planes.assign(kPlanes * stride, 0);
        line.colourReach(planes.data(), kPlanes, stride);
        std::vector<std::uint16_t>& into = grid.isRow(id) ? out.byRows : out.byColumns;
        // Plane 0, the background, is left out; colourChoices adds its bit itself.
        for (std::size_t c = 1; c < kPlanes; ++c)
            for (std::size_t w = 0; w < stride; ++w)
                for (std::uint64_t bits = planes[c * stride + w]; bits; bits &= bits - 1) {
                    // In word 1 a lowest set bit of 3 means cell 67; the loop then clears that
                    // bit.
                    const int i = static_cast<int>(w * 64) + __builtin_ctzll(bits);
                    into[grid.cellIndex(id, i)] |= static_cast<std::uint16_t>(1u << c);
                }
    }
    return out;
}

} // namespace

std::vector<std::uint16_t> colourChoices(const DeductionGrid& grid) {
    const Reaches r = reaches(grid);
    std::vector<std::uint16_t> choices(grid.cellCount());
    for (std::size_t i = 0; i < choices.size(); ++i)
        choices[i] = static_cast<std::uint16_t>((r.byColumns[i] & r.byRows[i]) | 1u);
    return choices;
}

std::vector<std::size_t> crossColours(DeductionGrid& grid) {
    // Taken once before any line changes, so no line sees what an earlier one has just lost.
    const Reaches r = reaches(grid);
    std::vector<std::size_t> changed;
    std::vector<std::uint64_t> allowed;
    for (std::size_t id = 0; id < grid.lineCount(); ++id) {
        SolLineBase& line = grid.line(id);
        const std::size_t stride = wordsOf(line.length());
        allowed.assign(kPlanes * stride, 0);
        const std::vector<std::uint16_t>& crossing = grid.isRow(id) ? r.byColumns : r.byRows;
        for (int i = 0; i < line.length(); ++i) {
            const unsigned colours = crossing[grid.cellIndex(id, i)];
            // Cell 70 with colour 2 and a stride of 2 sets bit 6 of word 5.
            for (std::size_t c = 1; c < kPlanes; ++c)
                if (colours >> c & 1)
                    allowed[c * stride + static_cast<std::size_t>(i) / 64] |= std::uint64_t{1}
                                                                              << (i % 64);
        }
        if (line.keepColours(allowed.data(), nullptr, stride))
            changed.push_back(id);
    }
    return changed;
}

} // namespace vek2
