#pragma once
// Other solutions close to the picture: in a small window of the field, with
// every cell outside it fixed to the picture, a SAT search over the window's
// open cells is a small problem however large the field, and any solution
// it finds is a solution of the whole crossword. Pictures whose clues admit
// local swaps (most random ones) show them here long before a search of
// the whole field would; the search of the whole field remains the only
// proof that there is none.
#include "puzzle.h"
#include "sol_cell.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace vek2 {

class Watch;

// A solution other than the picture: the cells where it differs and its
// values there.
struct OtherSolution {
    std::vector<std::size_t> cells; // field indices, ascending
    std::vector<std::uint8_t> values;
};

class WindowSearch {
public:
    // known: cells fixed by line logic (the picture's values). side: the
    // window's width and height; windows overlap by half.
    WindowSearch(const Puzzle& puzzle, const std::vector<SolCell>& known, int side);

    // Searches the next windows (at most `windows` of them that hold a cell
    // marked in `open`, one entry per field cell) up to the first in which
    // some solution differs from the picture in a marked cell; calls found
    // for each such solution, again and again while `exhaust` is set (each
    // time in a cell not found before), once otherwise. Returns true when a
    // window found something, false when it searched as many windows as
    // allowed, every window has been searched or the watch said stop.
    // conflicts bounds each solver call of a window.
    bool next(const std::vector<std::uint8_t>& open, Watch& watch, bool exhaust,
              long long conflicts, long long windows,
              const std::function<void(const OtherSolution&)>& found);
    bool finished() const { return nextWindow_ >= windows(); }
    long long windows() const {
        return static_cast<long long>(across_) * static_cast<long long>(down_);
    }

private:
    // Searches one window; 1 when it found a solution, 0 when not, -1 when
    // it holds no open cell.
    int search(int x0, int y0, const std::vector<std::uint8_t>& open, Watch& watch, bool exhaust,
               long long conflicts, const std::function<void(const OtherSolution&)>& found);

    const Puzzle& puzzle_;
    const std::vector<SolCell>& known_;
    int side_;
    int stride_;
    int across_ = 0, down_ = 0;
    long long nextWindow_ = 0;
};

} // namespace vek2
