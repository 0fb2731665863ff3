// The uniqueness check: every published puzzle (line logic, then the
// search) beside the line logic alone, the search without line logic, and
// random noise pictures whose ambiguity map is the work.
//   build/bench/analysis/uniqueness_bench [--benchmark_filter=...]
// Memory of the 512 x 512 puzzle: run only it under /usr/bin/time -v, e.g.
//   --benchmark_filter='/cauldron'
#include "crossword_files.h"
#include "solve_grid.h"
#include "uniqueness_check.h"

#include <benchmark/benchmark.h>
#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/init.h>

#include <memory>
#include <random>

namespace vek2 {

namespace {

// Times line logic alone. The grid is built anew in each iteration, since solving fills it in; its
// construction and the count of unknown cells are therefore part of the measured time.
void logicOnce(benchmark::State& state, const Crossword& cw) {
    long unknown = 0;
    for (auto _ : state) {
        SolveGrid grid(cw.columns(), cw.rows(), cw.cells());
        grid.solve(nullptr, false, false);
        unknown = std::count_if(grid.cells().begin(), grid.cells().end(), isUnknown);
        benchmark::DoNotOptimize(grid.cells().data());
    }
    // The count left by the last iteration; 0 means line logic finished the picture.
    state.counters["unknown"] = static_cast<double>(unknown);
}

// Times the whole check, with line logic before the search or without it, as logicFirst says. The
// result is declared outside the loop so that the counters can be read from the last iteration
// once timing is over.
void checkOnce(benchmark::State& state, const vek2::Puzzle& puzzle, bool logicFirst) {
    vek2::UniquenessResult r;
    vek2::UniquenessOptions options;
    options.lineLogicFirst = logicFirst;
    for (auto _ : state) {
        r = vek2::checkUniqueness(puzzle, options);
        benchmark::DoNotOptimize(r.ambiguous.data());
    }
    state.counters["verdict"] = static_cast<double>(r.verdict); // 0 unique, 1 multiple
    state.counters["ambiguous"] = static_cast<double>(r.ambiguousCount);
    state.counters["logicUnknown"] = static_cast<double>(r.logicUnknownCells);
    state.counters["clauses"] = static_cast<double>(r.clauses);
    state.counters["calls"] = r.solverCalls;
}

// A square picture with each cell filled at a chance of 0.55, so about 495 of the 900 cells at
// side 30. The generator starts from the seed, so the same arguments repeat the same picture from
// run to run.
vek2::Puzzle noise(int side, unsigned seed) {
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> unit(0, 1);
    Crossword cw;
    cw.newField(side, side);
    std::vector<std::uint8_t> drawn(cw.cellCount());
    for (std::uint8_t& c : drawn)
        c = unit(random) < 0.55 ? 1 : 0;
    cw.setPicture(cw.sizex(), cw.sizey(), std::move(drawn));
    // Comes after the new picture is set and before the puzzle is taken from the crossword.
    cw.updateLines();
    return vek2::puzzleOf(cw);
}

void registerAll() {
    wxArrayString files;
    // Without the directory the list stays empty and only the noise pictures are registered.
    if (wxDirExists(VEK2_SAMPLE_PUZZLES))
        wxDir::GetAllFiles(VEK2_SAMPLE_PUZZLES, &files, "*.vek", wxDIR_FILES);
    // Directory order is not fixed; sorting keeps the benchmarks in the same order between runs.
    files.Sort();
    for (const wxString& file : files) {
        // The benchmarks run after this function has returned, so each lambda holds a share of its
        // data instead of a reference to a loop variable.
        auto cw = std::make_shared<Crossword>();
        files::load(*cw, std::string(file.utf8_str()));
        auto puzzle = std::make_shared<vek2::Puzzle>(vek2::puzzleOf(*cw));
        const std::string name(wxFileName(file).GetName().utf8_str());
        benchmark::RegisterBenchmark(("logic/" + name).c_str(),
                                     [cw](benchmark::State& s) { logicOnce(s, *cw); })
            ->Unit(benchmark::kMillisecond)
            ->MeasureProcessCPUTime();
        // The process clock counts the work of all threads, not just the one running the loop.
        benchmark::RegisterBenchmark(("unique/" + name).c_str(),
                                     [puzzle](benchmark::State& s) { checkOnce(s, *puzzle, true); })
            ->Unit(benchmark::kMillisecond)
            ->MeasureProcessCPUTime();
        benchmark::RegisterBenchmark(
            ("search/" + name).c_str(),
            [puzzle](benchmark::State& s) { checkOnce(s, *puzzle, false); })
            ->Unit(benchmark::kMillisecond)
            ->MeasureProcessCPUTime();
    }
    // Four sides with three seeds each make twelve pictures, named from "unique/noise-30-1" to
    // "unique/noise-100-3". They are run with line logic first only.
    for (int side : {30, 50, 70, 100})
        for (unsigned seed : {1u, 2u, 3u}) {
            auto puzzle = std::make_shared<vek2::Puzzle>(noise(side, seed));
            const std::string name = "noise-" + std::to_string(side) + "-" + std::to_string(seed);
            benchmark::RegisterBenchmark(
                ("unique/" + name).c_str(),
                [puzzle](benchmark::State& s) { checkOnce(s, *puzzle, true); })
                ->Unit(benchmark::kMillisecond)
                ->MeasureProcessCPUTime();
        }
}

} // namespace

} // namespace vek2

int main(int argc, char** argv) {
    wxInitializer toolkit;
    // Takes the library's own flags, such as the filter, out of the arguments. Registration must
    // come before the run below, which sees only what is registered by then.
    benchmark::Initialize(&argc, argv);
    vek2::registerAll();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
