// One climb of the ladder over a puzzle file, without a time limit, for
// callgrind: build/bench/grading/grade_once FILE [--steps] [--logic]
// --steps words every step (the explanation), --logic runs the solver's
// line logic instead, for comparison.
#include "crossword_files.h"
#include "ladder_run.h"
#include "puzzle.h"
#include "solve_grid.h"

#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>

int main(int argc, char** argv) {
    using namespace vek2;
    if (argc < 2) {
        std::fprintf(stderr, "usage: grade_once FILE [--steps] [--logic]\n");
        return 2;
    }
    bool steps = false, logic = false;
    for (int i = 2; i < argc; ++i) {
        steps = steps || std::strcmp(argv[i], "--steps") == 0;
        logic = logic || std::strcmp(argv[i], "--logic") == 0;
    }
    const files::Opened read = files::open(argv[1]);
    const Puzzle puzzle = puzzleOf(read.crossword);
    const std::clock_t start = std::clock();
    if (logic) {
        SolveGrid grid(puzzle.columns, puzzle.rows, puzzle.picture);
        const int count = grid.solve(nullptr, false, false);
        std::printf("difficulty %d, %.3f s CPU\n", count,
                    static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC);
        return 0;
    }
    LadderSetup setup;
    long long texts = 0;
    if (steps)
        setup.steps = [&](Step&& step) {
            texts += static_cast<long long>(step.text.size());
            return true;
        };
    const LadderOutcome out = climbLadder(puzzle, setup);
    std::printf("end %d, level %d, steps %lld (%lld bytes of text), %.3f s CPU\n",
                static_cast<int>(out.end), out.grade.level, out.steps, texts,
                static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC);
    for (std::size_t r = 0; r < kRungCount; ++r)
        std::printf("  %s: %lld\n", rungKey(static_cast<Rung>(r)), out.counts[r]);
    if (!out.message.empty())
        std::printf("%s\n", out.message.c_str());
    return 0;
}
