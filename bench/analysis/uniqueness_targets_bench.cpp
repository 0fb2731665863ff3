// The uniqueness check on the crosswords its speed is promised for, each
// run once in processor time of every thread: random half-filled pictures
// (fixed seeds), diagonal stripes, the slowest verdicts met among generated
// pictures, the two hardest published puzzles, the largest field. verdictCpu is the processor time
// until the verdict was known; the benchmark's own time is the whole check, map included when the
// case asks for it. logicOpen: the cells line logic left open; calls: the solver's calls;
// literals: of the whole field's encoding.
//   build/bench/analysis/uniqueness_targets_bench [--benchmark_filter=...]
// The largest field also gives its peak memory: run it alone under
// /usr/bin/time -v, e.g. --benchmark_filter=largest
#include "crossword_files.h"
#include "generated_pictures.h"
#include "uniqueness_check.h"

#include <benchmark/benchmark.h>
#include <wx/init.h>
#include <wx/string.h>

#include <ctime>
#include <functional>
#include <memory>
#include <random>
#include <string>

namespace vek2 {

namespace {

// Long enough for every promised figure, short enough that a miss shows
// as a stopped check rather than a hung run.
constexpr double kTimeLimit = 60;

double processCpu() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

void checkOnce(benchmark::State& state, const Puzzle& puzzle, bool map, double timeLimit) {
    UniquenessResult r;
    double verdictCpu = 0;
    for (auto _ : state) {
        UniquenessOptions options;
        options.ambiguityMap = map;
        AnalysisControl control;
        control.timeLimit = timeLimit;
        const double start = processCpu();
        UniquenessStages stages;
        stages.verdict = [&](const UniquenessResult&) { verdictCpu = processCpu() - start; };
        r = checkUniqueness(puzzle, options, control, stages);
        benchmark::DoNotOptimize(r.ambiguous.data());
    }
    state.counters["verdict"] = static_cast<double>(r.verdict); // 0 unique, 1 multiple, 2 unknown
    state.counters["verdictCpu"] = verdictCpu;
    state.counters["mapComplete"] = r.mapComplete;
    state.counters["ambiguous"] = static_cast<double>(r.ambiguousCount);
    state.counters["undecided"] = static_cast<double>(r.undecidedCells);
    state.counters["stopped"] = r.stopped;
    state.counters["logicOpen"] = static_cast<double>(r.logicUnknownCells);
    state.counters["calls"] = r.solverCalls;
    state.counters["literals"] = static_cast<double>(r.literals);
    if (!r.message.empty())
        state.SetLabel(r.message);
}

Puzzle published(const char* name) {
    Crossword cw;
    files::load(cw, std::string(VEK2_SAMPLE_PUZZLES) + "/" + name + ".vek");
    return puzzleOf(cw);
}

void registerCase(const std::string& name, const std::function<Puzzle()>& make, bool map,
                  double timeLimit = kTimeLimit) {
    // Built when first run, so that a filter skips the building too.
    auto puzzle = std::make_shared<std::unique_ptr<Puzzle>>();
    benchmark::RegisterBenchmark(name.c_str(),
                                 [=](benchmark::State& s) {
                                     if (!*puzzle)
                                         *puzzle = std::make_unique<Puzzle>(make());
                                     checkOnce(s, **puzzle, map, timeLimit);
                                 })
        ->Unit(benchmark::kMillisecond)
        ->MeasureProcessCPUTime()
        ->Iterations(1);
}

Puzzle generated(Crossword cw) {
    return puzzleOf(cw);
}

// A random picture of one colour (`fill` per cent, the generator's raw
// numbers) whose lines are mixed with the chance `mixedPercent`.
Puzzle withMixedLines(int width, int height, int fill, int mixedPercent, unsigned seed) {
    std::mt19937 random(seed);
    Crossword cw = pictureByRule(
        width, height, [&](int, int) { return random() % 100 < static_cast<unsigned>(fill); });
    for (const bool isRow : {false, true})
        for (std::size_t i = 0; i < (isRow ? cw.rows() : cw.columns()).size(); ++i)
            cw.setLineMarks(isRow, i,
                            LineMarks{random() % 100 < static_cast<unsigned>(mixedPercent), {}});
    return puzzleOf(cw);
}

void registerAll() {
    // The complete map of random half-filled pictures, ten seeds at 60 x 60
    // (their times spread by a factor of thirty) and three at 100 x 100.
    for (const int side : {60, 100})
        for (unsigned seed = 1; seed <= (side == 60 ? 10u : 3u); ++seed)
            registerCase(
                "map/random-" + std::to_string(side) + "x" + std::to_string(side) + "-" +
                    std::to_string(seed),
                [side, seed] { return generated(randomPicture(side, side, 50, seed)); }, true);
    for (const int side : {150, 200}) {
        const std::string name = "random-" + std::to_string(side) + "x" + std::to_string(side);
        const auto make = [side] { return generated(randomPicture(side, side, 50, 1)); };
        registerCase("verdict/" + name, make, false);
        registerCase("map/" + name, make, true);
    }
    registerCase(
        "verdict/stripes-20x300", [] { return generated(diagonalStripes(20, 300, 3)); }, false);
    // The slowest verdicts met among generated pictures of the size of the
    // slowest published one (47 x 40): blocks of 3 x 3 cells, and a fifth of
    // the lines mixed, where line logic alone once took over a minute; half
    // of the lines mixed defeats the search too.
    registerCase(
        "verdict/checkerboard-47x40", [] { return generated(checkerboard(47, 40, 3)); }, false);
    registerCase(
        "verdict/mixed-47x40", [] { return withMixedLines(47, 40, 55, 20, 1); }, false);
    registerCase(
        "verdict/half-mixed-47x40", [] { return withMixedLines(47, 40, 65, 50, 6); }, false);
    for (const char* name : {"webpbn-knotty", "webpbn-faase"}) {
        registerCase(
            std::string("verdict/") + name, [name] { return published(name); }, false);
        // faase's map is promised in two minutes.
        registerCase(
            std::string("map/") + name, [name] { return published(name); }, true,
            std::string(name) == "webpbn-faase" ? 2 * kTimeLimit : kTimeLimit);
    }
    // The largest field the editor holds, within the check's memory budget:
    // a verdict or "unknown" when the time limit ends it.
    registerCase(
        "largest/random-4096x4096", [] { return generated(randomPicture(4096, 4096, 50, 1)); },
        true, 2);
    registerCase(
        "largest/checkerboard-4096x4096", [] { return generated(checkerboard(4096, 4096, 1)); },
        true, 2);
}

} // namespace

} // namespace vek2

int main(int argc, char** argv) {
    wxInitializer toolkit;
    benchmark::Initialize(&argc, argv);
    vek2::registerAll();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
