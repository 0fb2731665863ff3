// The verdict alone on pictures that line logic does not finish: random
// pictures of 10 x 10 to 50 x 50 (fixed seeds), sorted into those with one
// solution and those with several. For each the processor time of the
// check until its verdict less that of the line logic it ran first; the
// counters give the median over each set and over both (every check run
// five times, the least of its times taken) and the slowest; the
// benchmark's time is the whole set once.
//   build/bench/analysis/verdict_bench [--benchmark_filter=unique|multiple|both]
#include "generated_pictures.h"
#include "uniqueness_check.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace vek2 {

namespace {

constexpr int kEachSet = 60;
constexpr int kRuns = 5;

struct Sets {
    std::vector<Puzzle> unique;   // one solution, which line logic does not reach
    std::vector<Puzzle> multiple; // several solutions
};

// Pictures in a fixed order until each set is full: sides 10 to 50 in
// steps of 5, densities 35 % to 75 %, seeds from 1.
const Sets& sets() {
    static const std::unique_ptr<Sets> made = [] {
        auto s = std::make_unique<Sets>();
        UniquenessOptions verdictOnly;
        verdictOnly.ambiguityMap = false;
        for (unsigned seed = 1; seed < 8000; ++seed) {
            const int side = 10 + 5 * static_cast<int>(seed % 9);
            const int fill = 35 + 5 * static_cast<int>((seed / 9) % 9);
            Crossword cw = randomPicture(side, side, fill, seed);
            Puzzle puzzle = puzzleOf(cw);
            const UniquenessResult r = checkUniqueness(puzzle, verdictOnly);
            if (r.solvedByLogic)
                continue;
            std::vector<Puzzle>& set = r.verdict == Verdict::unique ? s->unique : s->multiple;
            if (r.verdict != Verdict::unknown && static_cast<int>(set.size()) < kEachSet)
                set.push_back(std::move(puzzle));
            if (static_cast<int>(s->unique.size()) == kEachSet &&
                static_cast<int>(s->multiple.size()) == kEachSet)
                break;
        }
        return s;
    }();
    return *made;
}

double median(std::vector<double> values) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

void verdictBeyondLogic(benchmark::State& state, const std::vector<Puzzle>& set) {
    UniquenessOptions verdictOnly;
    verdictOnly.ambiguityMap = false;
    std::vector<double> beyond, logic, cells;
    for (auto _ : state) {
        beyond.clear();
        logic.clear();
        cells.clear();
        for (const Puzzle& puzzle : set) {
            double least = 1e9, leastLogic = 1e9;
            for (int run = 0; run < kRuns; ++run) {
                const UniquenessResult r = checkUniqueness(puzzle, verdictOnly);
                least = std::min(least, r.verdictCpuSeconds - r.logicCpuSeconds);
                leastLogic = std::min(leastLogic, r.logicCpuSeconds);
                if (run == 0)
                    cells.push_back(static_cast<double>(r.logicUnknownCells));
            }
            beyond.push_back(least);
            logic.push_back(leastLogic);
        }
    }
    state.counters["puzzles"] = static_cast<double>(set.size());
    state.counters["beyondLogicMs"] = median(beyond) * 1e3;
    state.counters["logicMs"] = median(logic) * 1e3;
    state.counters["slowestBeyondMs"] =
        beyond.empty() ? 0 : *std::max_element(beyond.begin(), beyond.end()) * 1e3;
    state.counters["openCells"] = median(cells);
}

} // namespace

} // namespace vek2

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    const auto add = [](const char* name, auto set) {
        benchmark::RegisterBenchmark(
            name, [set](benchmark::State& s) { vek2::verdictBeyondLogic(s, set()); })
            ->Unit(benchmark::kMillisecond)
            ->MeasureProcessCPUTime()
            ->Iterations(1);
    };
    add("verdict/unique", [] { return vek2::sets().unique; });
    add("verdict/multiple", [] { return vek2::sets().multiple; });
    add("verdict/both", [] {
        std::vector<vek2::Puzzle> both = vek2::sets().unique;
        both.insert(both.end(), vek2::sets().multiple.begin(), vek2::sets().multiple.end());
        return both;
    });
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
