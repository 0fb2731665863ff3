// Export of a 100 x 100 puzzle: the page layout alone and the finished PDF,
// SVG and PNG files (target: PDF and SVG under a second).
#include "busy_picture.h"
#include "crossword.h"
#include "page_export.h"

#include <benchmark/benchmark.h>

namespace vek2 {
namespace {

// The picture is built once, before the timed loop, but sheetOf runs inside it, so each iteration
// pays for the sheet as well as the export. A PDF gets the puzzle and its answer, SVG and PNG the
// puzzle alone, so times and byte counts of the formats don't cover equal content.
void exportPuzzle(benchmark::State& state, vek2::PageFormat format, bool colour) {
    Crossword cw = busyPicture(100, colour);
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string file = vek2::exportPages(
            vek2::sheetOf(cw), format,
            format == vek2::PageFormat::Pdf
                ? std::vector<vek2::PagePart>{vek2::PagePart::Puzzle, vek2::PagePart::Answer}
                : std::vector<vek2::PagePart>{vek2::PagePart::Puzzle},
            {});
        bytes = file.size();
        benchmark::DoNotOptimize(file.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
}

void BM_Layout100(benchmark::State& state) {
    Crossword cw = busyPicture(100, true);
    for (auto _ : state) {
        // The picture is always the coloured one, so this time compares with the runs of argument
        // 1 below, not with those of argument 0.
        vek2::PageLayout page = vek2::layoutPage(vek2::sheetOf(cw), vek2::LayoutOptions{});
        benchmark::DoNotOptimize(page.texts.data());
    }
}

void BM_Pdf100TwoPages(benchmark::State& state) {
    exportPuzzle(state, vek2::PageFormat::Pdf, state.range(0) != 0);
}
void BM_Svg100(benchmark::State& state) {
    exportPuzzle(state, vek2::PageFormat::Svg, state.range(0) != 0);
}
void BM_Png100(benchmark::State& state) {
    exportPuzzle(state, vek2::PageFormat::Png, state.range(0) != 0);
}

} // namespace
} // namespace vek2

BENCHMARK(vek2::BM_Layout100)->Unit(benchmark::kMillisecond);
// Argument 0 draws every filled cell in colour 1, argument 1 picks among colours 1 to 4.
BENCHMARK(vek2::BM_Pdf100TwoPages)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(vek2::BM_Svg100)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(vek2::BM_Png100)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
