#pragma once
// A published puzzle repeated over a square field, one empty line between
// the copies, cut at the field's edges: large pictures with the character
// of the published one (tiger needs the whole line's logic; flower so tiled
// needs tried values).
#include "crossword.h"
#include "puzzle.h"

namespace vek2 {

inline Puzzle tiledPuzzle(const Puzzle& tile, int side) {
    std::vector<std::uint8_t> cells(static_cast<std::size_t>(side) * static_cast<std::size_t>(side),
                                    0);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            const int tx = x % (tile.width + 1), ty = y % (tile.height + 1);
            if (tx < tile.width && ty < tile.height)
                cells[static_cast<std::size_t>(x + side * y)] =
                    tile.picture[static_cast<std::size_t>(tx + tile.width * ty)];
        }
    Crossword cw;
    cw.setPicture(side, side, std::move(cells));
    cw.updateLines();
    return puzzleOf(cw);
}

} // namespace vek2
