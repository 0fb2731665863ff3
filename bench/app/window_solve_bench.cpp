// Solving in the window against solving alone, as the checker does, on
// published crosswords from 5 x 10 to 512 x 512 (target: the window within
// 1.2 times the checker's time). The editor runs for real with the crossword
// open at fit; the window run shows progress and repaints the canvas.
//   xvfb-run -a build/bench/app/window_solve_bench
#include "app_bench_main.h"
#include "crossword.h"
#include "long_run.h"
#include "solve_run.h"
#include "vek2_app.h"
#include "vek2_canvas.h"
#include "vek2_doc.h"
#include "vek2_frm.h"
#include "vek2_solve.h"

#include <benchmark/benchmark.h>
#include <wx/docview.h>

#include <string>

wxIMPLEMENT_APP_NO_MAIN(vek2::Vek2App);

namespace vek2 {
namespace {

const char* const kPuzzles[] = {"webpbn-00001-dancer", "webpbn-00006-cat", "qnonograms-tiger",
                                "webpbn-faase", "cauldron-512"};

Vek2Doc* openPuzzle(const std::string& name) {
    wxDocManager& manager = *wxGetApp().docManager();
    manager.CloseDocuments(true);
    const wxString path = wxString(VEK2_SAMPLE_PUZZLES) + "/" + name + ".vek";
    auto* doc = dynamic_cast<Vek2Doc*>(manager.CreateDocument(path, wxDOC_SILENT));
    if (doc) {
        wxGetApp().frame()->documentOpened();
        wxYield();
    }
    return doc;
}

void BM_SolveAlone(benchmark::State& state, const std::string& name) {
    Vek2Doc* doc = openPuzzle(name);
    if (!doc) {
        state.SkipWithError("puzzle not found");
        return;
    }
    const Crossword& cw = doc->crossword();
    for (auto _ : state) {
        SolveRun run(cw.columns(), cw.rows(), cw.cells(), SolveEnvironment{});
        benchmark::DoNotOptimize(run.run(nullptr, false, false));
    }
}

void BM_SolveInWindow(benchmark::State& state, const std::string& name) {
    Vek2Doc* doc = openPuzzle(name);
    if (!doc) {
        state.SkipWithError("puzzle not found");
        return;
    }
    const RunWindow window{wxGetApp().frame()->canvas(), nullptr, nullptr};
    for (auto _ : state) {
        LongRun run(window, LongRunSettings{});
        benchmark::DoNotOptimize(solveCrossword(*doc, run, window, false, false));
        doc->endSolving();
    }
}

// One repaint of the whole canvas with the picture solved, as at the end of
// a window solve.
void BM_Repaint(benchmark::State& state, const std::string& name) {
    Vek2Doc* doc = openPuzzle(name);
    if (!doc) {
        state.SkipWithError("puzzle not found");
        return;
    }
    wxWindow* canvas = wxGetApp().frame()->canvas();
    for (auto _ : state) {
        canvas->Refresh(false);
        canvas->Update();
    }
}

void registerPuzzles() {
    for (const char* name : kPuzzles) {
        benchmark::RegisterBenchmark((std::string("alone/") + name).c_str(), BM_SolveAlone, name)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((std::string("window/") + name).c_str(), BM_SolveInWindow,
                                     name)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((std::string("repaint/") + name).c_str(), BM_Repaint, name)
            ->Unit(benchmark::kMillisecond);
    }
}

} // namespace
} // namespace vek2

int main(int argc, char** argv) {
    return vek2::runEditorBenchmarks(argc, argv, vek2::registerPuzzles);
}
