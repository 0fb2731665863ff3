// One climb of the ladder over a puzzle file, without a time limit, for
// callgrind:
//   build/bench/grading/grade_once FILE [--tile SIDE] [--steps | --logic | --hint RUNG]
// --tile repeats the puzzle over a SIDE x SIDE field; --steps words every
// step (the explanation); --logic runs the solver's line logic instead;
// --hint explains the puzzle, then asks for the hint on the field just before
// the first step of the rung (1 to 6) ten times (count nextHint alone with
// --toggle-collect='vek2::nextHint*').
#include "crossword_files.h"
#include "grading.h"
#include "puzzle.h"
#include "solve_grid.h"
#include "tiled_puzzle.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace {

double cpuSince(std::clock_t start) {
    return static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
}

} // namespace

int main(int argc, char** argv) {
    using namespace vek2;
    if (argc < 2) {
        std::fprintf(stderr,
                     "usage: grade_once FILE [--tile SIDE] [--steps | --logic | --hint RUNG]\n");
        return 2;
    }
    bool steps = false, logic = false;
    int tile = 0, hintRung = 0;
    for (int i = 2; i < argc; ++i) {
        steps = steps || std::strcmp(argv[i], "--steps") == 0;
        logic = logic || std::strcmp(argv[i], "--logic") == 0;
        if (std::strcmp(argv[i], "--tile") == 0 && i + 1 < argc)
            tile = std::atoi(argv[++i]);
        if (std::strcmp(argv[i], "--hint") == 0 && i + 1 < argc)
            hintRung = std::atoi(argv[++i]);
    }
    Puzzle puzzle = puzzleOf(files::open(argv[1]).crossword);
    if (tile > 0)
        puzzle = tiledPuzzle(puzzle, tile);
    const std::clock_t start = std::clock();
    if (logic) {
        SolveGrid grid(puzzle.columns, puzzle.rows, puzzle.picture);
        const int count = grid.solve(nullptr, false, false);
        std::printf("difficulty %d, %.3f s CPU\n", count, cpuSince(start));
        return 0;
    }
    if (hintRung > 0) {
        const Explanation explanation = explainPuzzle(puzzle);
        std::vector<SolCell> field(puzzle.picture.size(), kUnknown);
        for (const Step& step : explanation.steps) {
            if (rungIndex(step.rung) == static_cast<std::size_t>(hintRung))
                break;
            for (std::size_t k = 0; k < step.cells.size(); ++k)
                field[step.cells[k]] = step.values[k];
        }
        const std::clock_t hintStart = std::clock();
        Hint hint;
        for (int i = 0; i < 10; ++i)
            hint = nextHint(puzzle, field, {}, true);
        std::printf("hint at rung %d, %.2f ms CPU each: %s\n", static_cast<int>(hint.step.rung),
                    cpuSince(hintStart) * 100, hint.step.text.c_str());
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
                static_cast<int>(out.end), out.grade.level, out.steps, texts, cpuSince(start));
    for (std::size_t r = 0; r < kRungCount; ++r)
        std::printf("  %s: %lld\n", rungKey(static_cast<Rung>(r)), out.counts[r]);
    if (!out.message.empty())
        std::printf("%s\n", out.message.c_str());
    return 0;
}
