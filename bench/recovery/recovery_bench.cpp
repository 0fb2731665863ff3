// The recovery copy of a big field, in its two parts: what the window's
// thread does (the field, the marks and the info taken as values) and what
// the housekeeping lane does (the crossword built again, its .vek text and
// the atomic writes of the record and the file).
//   build/bench/recovery/recovery_bench [--benchmark_filter=...]
#include "copy_content.h"
#include "own_copy.h"
#include "temp_dir.h"

#include <benchmark/benchmark.h>

#include <random>
#include <unistd.h>

namespace vek2::recovery {
namespace {

// Background and two colours at random: many short blocks, the most
// clue lines to rebuild.
Crossword noise(int side) {
    std::mt19937 random(7);
    std::vector<std::uint8_t> cells(static_cast<std::size_t>(side) *
                                    static_cast<std::size_t>(side));
    for (std::uint8_t& cell : cells)
        cell = static_cast<std::uint8_t>(random() % 3);
    Crossword cw;
    cw.setPicture(side, side, std::move(cells));
    cw.toggleMixed(true, 0);
    cw.updateLines();
    return cw;
}

const CopyRecord kRecord{"/home/author/puzzles/big.vek", "big.vek", true, false};

void BM_TakeTheCopyOnTheWindowsThread(benchmark::State& state) {
    const Crossword cw = noise(static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(contentOf(cw, kRecord));
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(cw.cellCount()));
}
BENCHMARK(BM_TakeTheCopyOnTheWindowsThread)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(4096)
    ->Unit(benchmark::kMillisecond);

void BM_WriteTheCopyOnTheHousekeepingLane(benchmark::State& state) {
    const CopyContent content = contentOf(noise(static_cast<int>(state.range(0))), kRecord);
    TempDir dir;
    const OwnCopy own(dir.file("recovery"), ::getpid());
    for (auto _ : state)
        own.write(content);
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(content.cells.size()));
}
BENCHMARK(BM_WriteTheCopyOnTheHousekeepingLane)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(4096)
    ->Unit(benchmark::kMillisecond);

} // namespace
} // namespace vek2::recovery

BENCHMARK_MAIN();
