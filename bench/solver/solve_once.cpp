// One solving run of one file, without a time limit, for profilers:
//   valgrind --tool=callgrind build/bench/solver/solve_once FILE [--deep]
// prints the difficulty and the cells left unsolved.
#include "crossword_files.h"
#include "solve_grid.h"

#include <wx/init.h>
#include <wx/string.h>

#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
    wxInitializer toolkit;
    if (argc < 2) {
        std::fprintf(stderr, "solve_once FILE [--deep]\n");
        return 2;
    }
    const bool deep = argc > 2 && std::strcmp(argv[2], "--deep") == 0;
    vek2::Crossword cw;
    vek2::files::load(cw, argv[1]);
    vek2::SolveGrid grid(cw.columns(), cw.rows(), cw.cells());
    const int difficulty = grid.solve(nullptr, deep, deep);
    long unsolved = 0;
    for (std::size_t i = 0; i < cw.cells().size(); ++i)
        unsolved += grid.cell(i) != static_cast<vek2::SolCell>(cw.cells()[i]);
    std::printf("difficulty %d, unsolved %ld%s%s\n", difficulty, unsolved,
                grid.lastMessage() ? ", " : "", grid.lastMessage().value_or("").c_str());
    return 0;
}
