// Repair suggestions on damaged published puzzles (each puzzle that line
// logic solves, with 1, 2 and 3 cells changed at fixed random places so that
// logic no longer solves it), on the published puzzles that logic does not
// solve, and on random ambiguous pictures. Each run once (Iterations(1)):
// firstFound is the time of the first verified suggestion, found the number
// of suggestions (up to 3), cells the size of the smallest one.
//   build/bench/analysis/repair_bench [--benchmark_filter=...]
#include "crossword_files.h"
#include "repair_search.h"
#include "solve_grid.h"

#include <benchmark/benchmark.h>
#include <wx/dir.h>
#include <wx/filename.h>
#include <wx/init.h>

#include <memory>
#include <random>

namespace vek2 {

namespace {

constexpr double kTimeLimit = 30;

bool solvedByLogic(const vek2::Puzzle& p) {
    SolveGrid grid(p.columns, p.rows, p.picture);
    grid.solve(nullptr, false, false);
    return std::none_of(grid.cells().begin(), grid.cells().end(), isUnknown);
}

void repairOnce(benchmark::State& state, const vek2::Puzzle& puzzle) {
    vek2::RepairResult r;
    for (auto _ : state) {
        vek2::AnalysisControl control;
        control.timeLimit = kTimeLimit;
        r = vek2::suggestRepairs(puzzle, {}, control);
    }
    double first = -1;
    for (const vek2::RepairSuggestion& s : r.suggestions)
        first = first < 0 ? s.foundSeconds : std::min(first, s.foundSeconds);
    state.counters["found"] = static_cast<double>(r.suggestions.size());
    state.counters["cells"] =
        r.suggestions.empty() ? 0 : static_cast<double>(r.suggestions[0].changes.size());
    state.counters["firstFound"] = first;
    state.counters["seconds"] = r.seconds;
    state.counters["tried"] = static_cast<double>(r.tried);
    state.counters["stopped"] = r.stopped;
    state.counters["side"] = std::max(puzzle.width, puzzle.height);
}

// 1 to 3 cells changed at random places, the first places (from the seed)
// after which line logic does not solve the picture.
vek2::Puzzle damaged(const vek2::Puzzle& p, int cells, unsigned seed) {
    std::mt19937 random(seed);
    std::vector<std::uint8_t> colours;
    for (std::uint8_t v : p.picture)
        if (v != 0 && std::find(colours.begin(), colours.end(), v) == colours.end())
            colours.push_back(v);
    for (int attempt = 0; attempt < 1000; ++attempt) {
        std::vector<vek2::CellChange> changes;
        for (int k = 0; k < cells; ++k) {
            const int x = static_cast<int>(random() % static_cast<unsigned>(p.width));
            const int y = static_cast<int>(random() % static_cast<unsigned>(p.height));
            const std::uint8_t now = p.picture[static_cast<std::size_t>(x + p.width * y)];
            const std::uint8_t v = now != 0 ? 0 : colours[random() % colours.size()];
            if (std::none_of(changes.begin(), changes.end(),
                             [&](const vek2::CellChange& c) { return c.x == x && c.y == y; }))
                changes.push_back(vek2::CellChange{x, y, v});
        }
        vek2::Puzzle d = vek2::applyChanges(p, changes);
        if (!solvedByLogic(d))
            return d;
    }
    return p;
}

vek2::Puzzle randomAmbiguous(int side, unsigned seed) {
    std::mt19937 random(seed);
    for (;;) {
        Crossword cw;
        cw.newField(side, side);
        std::vector<std::uint8_t> drawn(cw.cellCount());
        for (std::uint8_t& c : drawn)
            c = random() % 100 < 55 ? 1 : 0;
        cw.setPicture(cw.sizex(), cw.sizey(), std::move(drawn));
        cw.updateLines();
        vek2::Puzzle p = vek2::puzzleOf(cw);
        if (!solvedByLogic(p))
            return p;
    }
}

void add(const std::string& name, const vek2::Puzzle& p) {
    auto shared = std::make_shared<vek2::Puzzle>(p);
    benchmark::RegisterBenchmark(name.c_str(),
                                 [shared](benchmark::State& s) { repairOnce(s, *shared); })
        ->Iterations(1)
        ->Unit(benchmark::kMillisecond);
}

void registerAll() {
    wxArrayString files;
    if (wxDirExists(VEK2_SAMPLE_PUZZLES))
        wxDir::GetAllFiles(VEK2_SAMPLE_PUZZLES, &files, "*.vek", wxDIR_FILES);
    files.Sort();
    unsigned seed = 1;
    for (const wxString& file : files) {
        Crossword cw;
        files::load(cw, std::string(file.utf8_str()));
        const vek2::Puzzle p = vek2::puzzleOf(cw);
        const std::string name(wxFileName(file).GetName().utf8_str());
        if (!solvedByLogic(p)) {
            add("unsolved/" + name, p);
            continue;
        }
        if (p.width > 100 || p.height > 100)
            continue; // beyond the sizes the targets speak of
        for (int cells = 1; cells <= 3; ++cells)
            add("damaged/" + name + "-" + std::to_string(cells), damaged(p, cells, seed++));
    }
    for (int side : {10, 15, 20})
        for (unsigned s = 1; s <= 10; ++s)
            add("random/" + std::to_string(side) + "-" + std::to_string(s),
                randomAmbiguous(side, s));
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
