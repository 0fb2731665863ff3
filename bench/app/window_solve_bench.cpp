// Solving in the window against solving alone, as the checker does, on
// published crosswords from 5 x 10 to 512 x 512 (target: the window within
// 1.2 times the checker's time). The editor runs for real with the crossword
// open at fit; the window run is the window's job, which shows progress and
// repaints the canvas while the window's thread stays free.
//
// answer/...: while a solve with trials runs, events are posted to the
// window every 10 ms; the counters give the longest and the median time
// from a post to its handling (target: 50 ms at most), and the window's
// thread's CPU time per second of the solve.
//   xvfb-run -a build/bench/app/window_solve_bench
#include "app_bench_main.h"
#include "crossword.h"
#include "job_window.h"
#include "solve_run.h"
#include "vek2_app.h"
#include "vek2_canvas.h"
#include "vek2_doc.h"
#include "vek2_frm.h"
#include "vek2_solve.h"

#include <benchmark/benchmark.h>
#include <wx/docview.h>
#include <wx/evtloop.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <string>
#include <vector>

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
    if (doc)
        wxGetApp().ProcessPendingEvents();
    return doc;
}

double threadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// The window's solve, as the command starts it (without its boxes): done
// once the outcome is back on the window's thread, the events of the
// window handled meanwhile; each pass of `meanwhile` runs between events.
void solveInWindow(Vek2Doc& doc, bool trials, const std::function<void()>& meanwhile = {}) {
    JobWindow& jobs = wxGetApp().frame()->jobs();
    bool done = false;
    doc.showSolving(std::vector<bool>(doc.crossword().cellCount(), false));
    jobs.run<SolveOutcome>(
        JobSettings{},
        [clues = SolveClues(doc.crossword()), trials, &doc](JobContext& context) mutable {
            Vek2Solve run(std::move(clues), context, nullptr,
                          [&doc](std::vector<bool> mask) { doc.showSolving(std::move(mask)); });
            return run.run(trials, false);
        },
        [&](SolveOutcome outcome) {
            benchmark::DoNotOptimize(outcome);
            done = true;
        });
    // Waits as the window's own loop does: asleep until an event comes (the
    // work's posts wake it), unless something must be done meanwhile.
    wxGUIEventLoop loop;
    wxEventLoopActivator active(&loop);
    while (!done) {
        if (meanwhile)
            meanwhile();
        else
            loop.Dispatch();
        wxGetApp().ProcessPendingEvents();
        wxGetApp().ProcessIdle();
    }
    doc.endSolving();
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
    for (auto _ : state)
        solveInWindow(*doc, false);
}

void BM_AnswerWhileSolving(benchmark::State& state, const std::string& name) {
    Vek2Doc* doc = openPuzzle(name);
    if (!doc) {
        state.SkipWithError("puzzle not found");
        return;
    }
    using Clock = std::chrono::steady_clock;
    std::vector<double> waits; // milliseconds from a post to its handling
    double windowCpu = 0;
    double solveSeconds = 0;
    for (auto _ : state) {
        Clock::time_point lastPost = Clock::now() - std::chrono::hours(1);
        const Clock::time_point start = Clock::now();
        const double cpuBefore = threadSeconds();
        solveInWindow(*doc, true, [&] {
            const Clock::time_point now = Clock::now();
            if (now - lastPost < std::chrono::milliseconds(10))
                return;
            lastPost = now;
            wxGetApp().frame()->CallAfter([&waits, posted = now] {
                waits.push_back(
                    std::chrono::duration<double, std::milli>(Clock::now() - posted).count());
            });
        });
        windowCpu += threadSeconds() - cpuBefore;
        solveSeconds += std::chrono::duration<double>(Clock::now() - start).count();
    }
    std::sort(waits.begin(), waits.end());
    state.counters["answers"] = static_cast<double>(waits.size());
    state.counters["longest_ms"] = waits.empty() ? 0 : waits.back();
    state.counters["median_ms"] = waits.empty() ? 0 : waits[waits.size() / 2];
    // The window's thread spins here to post; the program's own loop would sleep.
    state.counters["window_cpu_share"] = solveSeconds > 0 ? windowCpu / solveSeconds : 0;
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
        // Both threads: the work's and the window's, which repaints.
        benchmark::RegisterBenchmark((std::string("window/") + name).c_str(), BM_SolveInWindow,
                                     name)
            ->Unit(benchmark::kMillisecond)
            ->MeasureProcessCPUTime();
        benchmark::RegisterBenchmark((std::string("repaint/") + name).c_str(), BM_Repaint, name)
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::RegisterBenchmark("answer/cauldron-512", BM_AnswerWhileSolving,
                                 std::string("cauldron-512"))
        ->Unit(benchmark::kMillisecond)
        ->Iterations(3);
}

} // namespace
} // namespace vek2

int main(int argc, char** argv) {
    return vek2::runEditorBenchmarks(argc, argv, vek2::registerPuzzles);
}
