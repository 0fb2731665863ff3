// Making the web page: its size and the time to write it, for a published
// puzzle, the largest published one and a 4096 x 4096 field of noise (the
// largest field the program opens, with the most numbers it can have).
#include "field_of_noise.h"
#include "puzzle_file.h"
#include "web_page.h"

#include <benchmark/benchmark.h>

namespace vek2 {
namespace {

void writePage(benchmark::State& state, const Puzzle& puzzle) {
    const PuzzleInfo info;
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string page = webPage(puzzle, info);
        bytes = page.size();
        benchmark::DoNotOptimize(page.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}

void BM_PagePublished(benchmark::State& state, const char* name) {
    const LoadedPuzzle loaded = readPuzzle(std::string(VEK2_SAMPLE_PUZZLES) + "/" + name);
    writePage(state, loaded.puzzle);
}

void BM_PageOfNoise(benchmark::State& state) {
    const int side = static_cast<int>(state.range(0));
    writePage(state, fieldOfNoise(side, side));
}

BENCHMARK_CAPTURE(BM_PagePublished, bike, "jwilk-038-bike.vek")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PagePublished, cauldron, "cauldron-512.vek")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PageOfNoise)->Arg(1024)->Arg(4096)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace vek2
BENCHMARK_MAIN();
