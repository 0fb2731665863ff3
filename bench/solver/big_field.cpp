// Writes the largest fields for the solver's memory and time-limit checks,
// so that no 16 MB file lives in the repository:
//   build/bench/solver/big_field random|checker SIDE FILE.vek
// random: each cell filled with probability one half (fixed seed), many
// blocks of every length; checker: a checkerboard, every cell a block.
#include "crossword_file.h"

#include <wx/init.h>
#include <wx/string.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <vector>

int main(int argc, char** argv) {
    wxInitializer toolkit;
    if (argc != 4 ||
        (std::strcmp(argv[1], "random") != 0 && std::strcmp(argv[1], "checker") != 0)) {
        std::fprintf(stderr, "big_field random|checker SIDE FILE.vek\n");
        return 2;
    }
    const bool random = std::strcmp(argv[1], "random") == 0;
    const int side = std::atoi(argv[2]);
    if (side < 1 || side > 4096) {
        std::fprintf(stderr, "SIDE: 1 .. 4096\n");
        return 2;
    }
    std::mt19937 generator(2026);
    std::vector<std::uint8_t> cells(static_cast<std::size_t>(side) * side);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            cells[static_cast<std::size_t>(x) + static_cast<std::size_t>(side) * y] =
                random ? static_cast<std::uint8_t>(generator() >> 31)
                       : static_cast<std::uint8_t>((x + y) % 2);
    vek2::Crossword cw;
    cw.setPicture(side, side, std::move(cells));
    vek2::Save(cw, wxString::FromUTF8(argv[3]));
    return 0;
}
