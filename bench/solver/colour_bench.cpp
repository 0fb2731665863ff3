// Line logic on random colour pictures: 3 colours at 100 x 100 and 8 colours
// at 200 x 200, several fixed seeds each, and a picture with all eight
// colours in every line; and trials with edge probing on small random colour
// pictures. Only the solve is measured.
//   build/bench/solver/colour_bench [--benchmark_filter=...]
// One solve without the benchmark's loop, for callgrind:
//   build/bench/solver/colour_bench --once colours-3/100/1
#include "crossword.h"
#include "solve_grid.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <random>
#include <string>

namespace vek2 {
namespace {

// A picture of w x h cells, empty with probability 2/5, else one of the
// colours at random. mt19937's raw output is the same on every library.
Crossword randomColours(int w, int h, int colours, unsigned seed) {
    std::mt19937 random(seed);
    Crossword cw;
    cw.newField(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const std::uint32_t v = random();
            const bool empty = v % 5 < 2;
            cw.setCell(x, y,
                       empty ? 0
                             : static_cast<std::uint8_t>(
                                   1 + (v / 5) % static_cast<std::uint32_t>(colours)));
        }
    cw.updateLines();
    return cw;
}

// Every line holds all eight colours: stripes of one cell, each row shifted.
Crossword everyColourInEveryLine(int side) {
    Crossword cw;
    cw.newField(side, side);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            cw.setCell(x, y, static_cast<std::uint8_t>(1 + (x + 3 * y) % 8));
    cw.updateLines();
    return cw;
}

struct Case {
    std::string name;
    std::shared_ptr<Crossword> cw;
    bool deep = false; // with trials and edge probing
};

std::vector<Case> cases() {
    std::vector<Case> all;
    for (unsigned seed : {1u, 2u, 3u, 4u, 5u})
        all.push_back({"colours-3/100/" + std::to_string(seed),
                       std::make_shared<Crossword>(randomColours(100, 100, 3, seed))});
    for (unsigned seed : {1u, 2u, 3u})
        all.push_back({"colours-8/200/" + std::to_string(seed),
                       std::make_shared<Crossword>(randomColours(200, 200, 8, seed))});
    all.push_back({"every-colour/64", std::make_shared<Crossword>(everyColourInEveryLine(64))});
    // Trials on colour pictures run the colour step in every trial grid.
    for (unsigned seed : {1u, 2u, 3u})
        all.push_back({"deep-colours-3/25/" + std::to_string(seed),
                       std::make_shared<Crossword>(randomColours(25, 25, 3, seed)), true});
    return all;
}

int solveOnce(const Crossword& cw, bool deep, long& unknown) {
    SolveGrid grid(cw.columns(), cw.rows(), cw.cells());
    const int difficulty = grid.solve(nullptr, deep, deep);
    unknown = 0;
    for (SolCell v : grid.cells())
        unknown += isUnknown(v) ? 1 : 0;
    benchmark::DoNotOptimize(grid.cells().data());
    return difficulty;
}

} // namespace
} // namespace vek2

int main(int argc, char** argv) {
    const std::vector<vek2::Case> all = vek2::cases();
    if (argc > 2 && std::strcmp(argv[1], "--once") == 0) {
        for (const vek2::Case& c : all)
            if (c.name == argv[2]) {
                long unknown = 0;
                const int difficulty = vek2::solveOnce(*c.cw, c.deep, unknown);
                std::printf("%s: difficulty %d, unknown %ld\n", c.name.c_str(), difficulty,
                            unknown);
                return 0;
            }
        std::fprintf(stderr, "no case %s\n", argv[2]);
        return 2;
    }
    for (const vek2::Case& c : all) {
        const std::shared_ptr<vek2::Crossword> cw = c.cw;
        const bool deep = c.deep;
        benchmark::RegisterBenchmark(("logic/" + c.name).c_str(), [cw, deep](benchmark::State& s) {
            long unknown = 0;
            int difficulty = 0;
            for (auto _ : s)
                difficulty = vek2::solveOnce(*cw, deep, unknown);
            s.counters["difficulty"] = difficulty;
            s.counters["unknown"] = static_cast<double>(unknown);
        })->Unit(benchmark::kMillisecond);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
