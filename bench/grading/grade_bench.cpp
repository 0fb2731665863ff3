// Grading speed against the solver's own line logic: the grade of a
// 100 x 100 picture and of cauldron-512 beside their line-logic solves, the
// next hint on a 100 x 100 field at points along its solution, and the whole
// explanation of cauldron-512.
//   build/bench/grading/grade_bench [--benchmark_filter=...]
#include "crossword_files.h"
#include "grading.h"
#include "puzzle.h"
#include "solve_grid.h"
#include "tiled_puzzle.h"

#include <benchmark/benchmark.h>

namespace vek2 {
namespace {

// Loads a sample by its name without folder or extension. The file is read and tiled here, so the
// benchmarks given the result time neither.
Puzzle tiled(const std::string& name) {
    return tiledPuzzle(
        puzzleOf(files::open(std::string(VEK2_SAMPLE_PUZZLES) + "/" + name + ".vek").crossword),
        100);
}

void lineLogic(benchmark::State& state, const Puzzle& puzzle) {
    for (auto _ : state) {
        // The grid is built inside the loop so that each pass solves from a fresh one; the time
        // therefore covers the set-up as well as the solve.
        SolveGrid grid(puzzle.columns, puzzle.rows, puzzle.picture);
        benchmark::DoNotOptimize(grid.solve(nullptr, false, false));
    }
}

void grade(benchmark::State& state, const Puzzle& puzzle) {
    // Kept outside the loop because the counters below read the report of the last pass.
    GradeReport report;
    for (auto _ : state) {
        report = gradePuzzle(puzzle);
        benchmark::DoNotOptimize(report.counts.data());
    }
    state.counters["level"] = report.grade.level;
    // The counts hold one entry per rung, and rungIndex turns the rung into its place among them.
    state.counters["wholeLineCells"] =
        static_cast<double>(report.counts[rungIndex(Rung::wholeLine)]);
}

void explain(benchmark::State& state, const Puzzle& puzzle) {
    std::size_t steps = 0;
    for (auto _ : state) {
        const Explanation explanation = explainPuzzle(puzzle);
        steps = explanation.steps.size();
        benchmark::DoNotOptimize(explanation.steps.data());
    }
    state.counters["steps"] = static_cast<double>(steps);
}

// The field after `share` of the explanation's steps.
std::vector<SolCell> fieldPart(const Puzzle& puzzle, const std::vector<Step>& steps, double share) {
    // With share 0 no step is applied and the whole field stays unknown.
    std::vector<SolCell> field(puzzle.picture.size(), kUnknown);
    // The product is cut down to a whole number: share 0.5 of 7 steps gives 3.5, so the first 3
    // are applied. The share must not exceed 1, or the loop would index past the last step.
    const std::size_t count = static_cast<std::size_t>(share * static_cast<double>(steps.size()));
    // Steps are replayed in their order. In each, cells and values run in parallel: values[k] is
    // written at the field index cells[k].
    for (std::size_t s = 0; s < count; ++s)
        for (std::size_t k = 0; k < steps[s].cells.size(); ++k)
            field[steps[s].cells[k]] = steps[s].values[k];
    return field;
}

// The field is taken by value, so the caller's copy stays as it was when the library calls the
// benchmark function more than once. That copy is made before the timed loop.
void hint(benchmark::State& state, const Puzzle& puzzle, std::vector<SolCell> field) {
    int rung = 0;
    for (auto _ : state) {
        const Hint h = nextHint(puzzle, field, {}, true);
        rung = static_cast<int>(h.step.rung);
        benchmark::DoNotOptimize(h.step.cells.data());
    }
    state.counters["rung"] = rung;
}

// The field just before the first step of the rung, where the hint must
// look the longest.
std::vector<SolCell> fieldBefore(const Puzzle& puzzle, const std::vector<Step>& steps, Rung rung) {
    // When there are steps but none has the rung, the search ends at steps.size(), the share is 1
    // and the field is the one after all the steps.
    std::size_t first = 0;
    while (first < steps.size() && steps[first].rung != rung)
        ++first;
    return fieldPart(puzzle, steps, static_cast<double>(first) / static_cast<double>(steps.size()));
}

// Explains the puzzle once, at registration, and cuts every starting field from that one list of
// steps, so a hint's time holds none of this work. The names show the starting point, such as
// hint/tiger-100/50%.
void registerHints(const std::string& name, const std::shared_ptr<Puzzle>& puzzle,
                   std::initializer_list<Rung> before) {
    const Explanation steps = explainPuzzle(*puzzle);
    std::vector<std::pair<std::string, std::vector<SolCell>>> fields;
    for (double share : {0.0, 0.5, 0.9})
        fields.emplace_back(std::to_string(static_cast<int>(share * 100)) + "%",
                            fieldPart(*puzzle, steps.steps, share));
    for (Rung rung : before)
        fields.emplace_back(std::string("before-") + rungKey(rung),
                            fieldBefore(*puzzle, steps.steps, rung));
    for (auto& f : fields) {
        // The benchmark runs only after this function has returned, so its lambda must share
        // ownership of the puzzle and the field; references to the locals would dangle.
        auto field = std::make_shared<std::vector<SolCell>>(std::move(f.second));
        benchmark::RegisterBenchmark(
            ("hint/" + name + "/" + f.first).c_str(),
            [puzzle, field](benchmark::State& s) { hint(s, *puzzle, *field); })
            ->Unit(benchmark::kMillisecond);
    }
}

// Loading, tiling and explaining happen here, before the first benchmark, and so cost start-up
// time even when a filter picks a single case.
void registerAll() {
    auto tiger = std::make_shared<Puzzle>(tiled("qnonograms-tiger"));
    benchmark::RegisterBenchmark("logic/tiger-100", [tiger](benchmark::State& s) {
        lineLogic(s, *tiger);
    })->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("grade/tiger-100", [tiger](benchmark::State& s) {
        grade(s, *tiger);
    })->Unit(benchmark::kMillisecond);
    registerHints("tiger-100", tiger, {Rung::wholeLine});
    auto flower = std::make_shared<Puzzle>(tiled("qnonograms-flower"));
    benchmark::RegisterBenchmark("logic/flower-100", [flower](benchmark::State& s) {
        lineLogic(s, *flower);
    })->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("grade/flower-100",
                                 [flower](benchmark::State& s) { grade(s, *flower); })
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
    registerHints("flower-100", flower, {Rung::wholeLine, Rung::twoLines, Rung::longChain});
    const std::string cauldron = std::string(VEK2_SAMPLE_PUZZLES) + "/cauldron-512.vek";
    // Used at its own size, without the tiling the other two puzzles go through.
    auto big = std::make_shared<Puzzle>(puzzleOf(files::open(cauldron).crossword));
    benchmark::RegisterBenchmark("logic/cauldron-512", [big](benchmark::State& s) {
        lineLogic(s, *big);
    })->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("grade/cauldron-512", [big](benchmark::State& s) {
        grade(s, *big);
    })->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("explain/cauldron-512", [big](benchmark::State& s) {
        explain(s, *big);
    })->Unit(benchmark::kMillisecond);
}

} // namespace
} // namespace vek2

int main(int argc, char** argv) {
    // Comes before the run because it reads the library's options, the filter among them, from the
    // command line.
    benchmark::Initialize(&argc, argv);
    vek2::registerAll();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
