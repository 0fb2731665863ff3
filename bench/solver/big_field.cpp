// Writes the largest fields for the solver's memory and time-limit checks,
// so that no 16 MB file lives in the repository:
//   build/bench/solver/big_field random|checker|colours|rings SIDE FILE.vek
// random: each cell filled with probability one half (fixed seed), many
// blocks of every length; checker: a checkerboard, every cell a block;
// colours: each cell one of the eight colours or empty at random (fixed
// seed); rings: rings of the eight colours around the centre, 1/32 of the
// side wide, so that every line through the middle holds all eight.
#include "crossword_files.h"

#include <wx/init.h>
#include <wx/string.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    wxInitializer toolkit;
    const std::string kind = argc == 4 ? argv[1] : "";
    if (kind != "random" && kind != "checker" && kind != "colours" && kind != "rings") {
        std::fprintf(stderr, "big_field random|checker|colours|rings SIDE FILE.vek\n");
        return 2;
    }
    const int side = std::atoi(argv[2]);
    if (side < 1 || side > 4096) {
        std::fprintf(stderr, "SIDE: 1 .. 4096\n");
        return 2;
    }
    std::mt19937 generator(2026);
    std::vector<std::uint8_t> cells(static_cast<std::size_t>(side) * side);
    const int ring = std::max(side / 32, 1);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            std::uint8_t v = 0;
            if (kind == "random") {
                v = static_cast<std::uint8_t>(generator() >> 31);
            } else if (kind == "checker") {
                v = static_cast<std::uint8_t>((x + y) % 2);
            } else if (kind == "colours") {
                v = static_cast<std::uint8_t>(generator() % 9);
            } else {
                const double dx = x - side / 2.0, dy = y - side / 2.0;
                const int r = static_cast<int>(std::sqrt(dx * dx + dy * dy)) / ring;
                v = r < 16 ? static_cast<std::uint8_t>(1 + r % 8) : 0;
            }
            cells[static_cast<std::size_t>(x) + static_cast<std::size_t>(side) * y] = v;
        }
    vek2::Crossword cw;
    cw.setPicture(side, side, std::move(cells));
    vek2::files::save(argv[3], cw);
    return 0;
}
