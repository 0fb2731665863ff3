// Solving speed: every published puzzle, logic only and with trials and edge
// probing, and generated large fields, noise and smooth photo-like pictures.
// The file is read once; only the solve is measured. Loading a large file and
// building its clue lines are measured apart (load/, clues/).
//   build/bench/solver/solve_bench [--benchmark_filter=...]
#include "crossword_files.h"
#include "solve_grid.h"

#include <benchmark/benchmark.h>
#include <wx/dir.h>
#include <wx/filefn.h>
#include <wx/filename.h>
#include <wx/init.h>

#include <chrono>
#include <cmath>
#include <random>

namespace vek2 {
namespace {

// Ends runs with the deeper steps that would take too long for a benchmark.
class Deadline : public Refreshable {
public:
    // The limit counts from construction, so build this right before the solve. The cast is needed
    // because fractional seconds don't convert implicitly to the clock's own tick type.
    Deadline(SolveGrid& grid, double seconds)
        : grid_(grid), end_(std::chrono::steady_clock::now() +
                            std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                std::chrono::duration<double>(seconds))) {}
    // Only asks the grid to stop and may ask again on later calls; the solve ends by its own
    // handling of the request.
    void refresh() override {
        if (std::chrono::steady_clock::now() > end_)
            grid_.requestStop();
    }

private:
    // Not owned: the grid has to outlive this object, so it is declared first in solveOnce.
    SolveGrid& grid_;
    std::chrono::steady_clock::time_point end_;
};

void solveOnce(benchmark::State& state, const Crossword& cw, bool deep) {
    int difficulty = 0;
    long unsolved = 0;
    for (auto _ : state) {
        // A new grid for each iteration, so that no solve starts from cells an earlier one has
        // filled in.
        SolveGrid grid(cw.columns(), cw.rows(), cw.cells());
        Deadline deadline(grid, 20);
        difficulty = grid.solve(&deadline, deep, deep);
        unsolved = 0;
        // Compares with the picture itself, so a cell solved to a different value counts as well.
        for (std::size_t i = 0; i < cw.cells().size(); ++i)
            unsolved += grid.cell(i) != static_cast<SolCell>(cw.cells()[i]);
        benchmark::DoNotOptimize(grid.cells().data());
    }
    // The counters hold the result of the last iteration, not a sum or a mean.
    state.counters["difficulty"] = difficulty;
    state.counters["unsolved"] = static_cast<double>(unsolved);
    state.counters["cells"] = static_cast<double>(cw.cells().size());
}

// A picture of w x h cells: noise, or smooth shapes like an imported photo.
Crossword generated(int w, int h, bool smooth, unsigned seed) {
    std::mt19937 random(seed);
    // The engine's raw numbers are fixed by the standard but this distribution's mapping is not,
    // so pictures can differ between standard libraries.
    std::uniform_real_distribution<double> unit(0, 1);
    Crossword cw;
    cw.newField(w, h);
    struct Bump {
        double x, y, r, weight;
    };
    std::vector<Bump> bumps;
    // Drawn for noise too: these 48 values come before the noise's own, so skipping them there
    // would change its picture for the same seed. Radii run from 0.05 to 0.25 of the width, 25.6
    // to 128 cells at 512.
    for (int i = 0; i < 12; ++i)
        bumps.push_back(Bump{unit(random) * w, unit(random) * h, (0.05 + 0.2 * unit(random)) * w,
                             unit(random) < 0.5 ? 1.0 : -0.7});
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            bool on;
            if (smooth) {
                double v = 0;
                for (const Bump& b : bumps) {
                    const double dx = (x - b.x) / b.r, dy = (y - b.y) / b.r;
                    v += b.weight * std::exp(-(dx * dx + dy * dy));
                }
                // A lone positive bump gives exp(-1), about 0.37, at distance r, so its shape ends
                // just beyond its radius. An equal negative bump on the same spot leaves 1.0 - 0.7
                // = 0.3, which is empty.
                on = v > 0.35;
            } else {
                on = unit(random) < 0.55;
            }
            cw.setCell(x, y, on ? 1 : 0);
        }
    cw.updateLines();
    return cw;
}

void registerPuzzles() {
    wxArrayString files;
    // Without the directory the list stays empty and the generated fields are still registered.
    // wxDIR_FILES alone keeps the search out of subdirectories.
    if (wxDirExists(VEK2_SAMPLE_PUZZLES))
        wxDir::GetAllFiles(VEK2_SAMPLE_PUZZLES, &files, "*.vek", wxDIR_FILES);
    files.Sort();
    for (const wxString& file : files) {
        auto cw = std::make_shared<Crossword>();
        files::load(*cw, std::string(file.utf8_str()));
        const std::string name(wxFileName(file).GetName().utf8_str());
        // The benchmark runs after this function has returned, so the lambda holds a shared
        // pointer by value; the deep run shares the same crossword.
        benchmark::RegisterBenchmark(("logic/" + name).c_str(), [cw](benchmark::State& s) {
            solveOnce(s, *cw, false);
        })->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("deep/" + name).c_str(), [cw](benchmark::State& s) {
            solveOnce(s, *cw, true);
        })->Unit(benchmark::kMillisecond);
    }
    const std::string largest = std::string(VEK2_SAMPLE_PUZZLES) + "/cauldron-512.vek";
    if (wxFileExists(largest)) {
        benchmark::RegisterBenchmark("load/cauldron-512", [largest](benchmark::State& s) {
            for (auto _ : s) {
                Crossword cw;
                files::load(cw, largest);
                benchmark::DoNotOptimize(cw.rows().data());
            }
        })->Unit(benchmark::kMillisecond);
    }
    auto large = std::make_shared<Crossword>(generated(512, 512, true, 7));
    benchmark::RegisterBenchmark("clues/smooth-512", [large](benchmark::State& s) {
        for (auto _ : s) {
            // The same cell again: the lines are out of date, the picture stays.
            large->setCell(0, 0, large->cell(0, 0));
            large->updateLines();
            benchmark::DoNotOptimize(large->rows().data());
        }
    })->Unit(benchmark::kMillisecond);
    for (int side : {100, 300, 500})
        for (bool smooth : {false, true}) {
            auto cw = std::make_shared<Crossword>(generated(side, side, smooth, 7));
            const std::string name =
                std::string(smooth ? "smooth-" : "noise-") + std::to_string(side);
            benchmark::RegisterBenchmark(("logic/" + name).c_str(), [cw](benchmark::State& s) {
                solveOnce(s, *cw, false);
            })->Unit(benchmark::kMillisecond);
        }
}

} // namespace
} // namespace vek2

// The toolkit comes first because registering lists and loads files through it, and registering
// has to precede the run.
int main(int argc, char** argv) {
    wxInitializer toolkit;
    benchmark::Initialize(&argc, argv);
    vek2::registerPuzzles();
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
