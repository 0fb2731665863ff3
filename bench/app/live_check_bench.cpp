// The check while drawing beside the editor's own work.
//   stroke: a stroke of five cells on a 100 x 100 picture open in the
//     editor while a check keeps a core busy (until 0.2 s after the stroke
//     stops it, the longest a check takes to return): the edit, the
//     hand-over of the new picture to the check, the status text and the
//     repaint of the canvas, in the CPU time of the window's thread (target:
//     16 ms); wall_ms is the wall-clock time of the same.
//   verdict/NAME: the check of each published puzzle up to 100 x 100 but
//     knotty and faase, as the editor runs it, in the CPU time of all its
//     threads; the indicator is final this long plus the 0.3 s debounce
//     after the last stroke (target: 0.5 s).
//   freehand: a freehand stroke of 200 cells (the pen, one pointer move a
//     cell, pressed, moved and released on the canvas as the mouse does) on
//     a 100 x 100 picture while a check keeps a core busy: the CPU time of
//     the window's thread per pointer move, the repaint of the stroke's
//     preview included (target: 16 ms); max_ms is the slowest move.
//   big/stroke, big/undo: a stroke of five cells on a random 4096 x 4096
//     picture and its undo, with the check while drawing on, each until
//     the canvas is repainted: the window thread's CPU time and the wall
//     time (target: 100 ms).
//   xvfb-run -a build/bench/app/live_check_bench
#include "app_bench_main.h"
#include "crossword.h"
#include "crossword_files.h"
#include "generated_pictures.h"
#include "live_verdict_commands.h"
#include "toolkit_wait.h"
#include "vek2_app.h"
#include "vek2_canvas.h"
#include "vek2_doc.h"
#include "vek2_frm.h"
#include "vek2_view.h"
#include "window_tools.h"

#include <benchmark/benchmark.h>
#include <wx/docview.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <ctime>
#include <filesystem>
#include <string>
#include <thread>

wxIMPLEMENT_APP_NO_MAIN(vek2::Vek2App);

namespace vek2 {
namespace {

constexpr int kSide = 100;
constexpr int kBigSide = 4096;
constexpr int kFreehandCells = 200;
constexpr int kStrokeCells = 5;
constexpr std::chrono::milliseconds kLongestStop{200};

double threadCpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// A new document holding the picture, in place of the one open; null (the
// benchmark told why) when none was made.
Vek2Doc* newDocument(benchmark::State& state, Crossword picture) {
    wxDocManager& manager = *wxGetApp().docManager();
    manager.CloseDocuments(true);
    auto* doc = dynamic_cast<Vek2Doc*>(manager.CreateDocument(wxString(), wxDOC_NEW));
    if (!doc) {
        state.SkipWithError("no document");
        return nullptr;
    }
    doc->setContent(std::move(picture));
    return doc;
}

// One stroke as the view carries it out, and what the window does after it;
// a function of its own, so that callgrind can count it alone:
//   valgrind --tool=callgrind --toggle-collect='*strokeOnce*' ... --benchmark_filter=Stroke
[[gnu::noinline]] void strokeOnce(Vek2Frm& frame, Vek2Doc& doc, int step) {
    const int y = step % kSide;
    const auto colour = static_cast<std::uint8_t>(1 - doc.crossword().cell(0, y));
    doc.apply(edits::PaintRectangle{0, y, kStrokeCells, 1, colour});
    frame.updateStatus();
    frame.canvas()->Refresh(false);
    frame.canvas()->Update();
}

void BM_StrokeWhileChecking(benchmark::State& state) {
    Vek2Frm& frame = *wxGetApp().frame();
    std::atomic<int> started{0}; // checks started so far
    frame.liveVerdict().setCheck(
        [&](const UniquenessJob&, const AnalysisControl& control, const UniquenessStages&) {
            // A core kept busy, as by a long search, until the stroke stops
            // it and for as long again as a check may take to return.
            ++started;
            while (!*control.stop) {
            }
            const auto stopped = std::chrono::steady_clock::now();
            while (std::chrono::steady_clock::now() - stopped < kLongestStop) {
            }
            return UniquenessResult{};
        });
    wxDocManager& manager = *wxGetApp().docManager();
    Vek2Doc* doc = newDocument(state, randomPicture(kSide, kSide, 50, 11));
    if (!doc)
        return;
    int step = 0;
    double wall = 0;
    for (auto _ : state) {
        // A new check of the picture after the last stroke runs.
        if (!waitForToolkit([&] { return started.load() > step; })) {
            state.SkipWithError("the check never started");
            break;
        }
        const double before = threadCpuSeconds();
        const auto from = std::chrono::steady_clock::now();
        strokeOnce(frame, *doc, step++);
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - from).count();
        state.SetIterationTime(threadCpuSeconds() - before);
    }
    state.counters["wall_ms"] = 1000 * wall / static_cast<double>(std::max(step, 1));
    doc->Modify(false);
    manager.CloseDocuments(true);
    frame.liveVerdict().setCheck(runUniquenessJob);
}
BENCHMARK(BM_StrokeWhileChecking)->UseManualTime()->Iterations(30)->Unit(benchmark::kMillisecond);

// A check that keeps a core busy until it is stopped, counting its starts.
void busyCheck(Vek2Frm& frame, std::atomic<int>& started) {
    frame.liveVerdict().setCheck(
        [&](const UniquenessJob&, const AnalysisControl& control, const UniquenessStages&) {
            ++started;
            while (!*control.stop) {
            }
            return UniquenessResult{};
        });
}

void mouse(Vek2Frm& frame, wxEventType type, wxPoint at) {
    wxMouseEvent event(type);
    event.m_x = at.x;
    event.m_y = at.y;
    event.m_leftDown = type != wxEVT_LEFT_UP;
    event.SetEventObject(frame.canvas());
    frame.canvas()->GetEventHandler()->ProcessEvent(event);
}

void BM_FreehandWhileChecking(benchmark::State& state) {
    Vek2Frm& frame = *wxGetApp().frame();
    std::atomic<int> started{0};
    busyCheck(frame, started);
    wxDocManager& manager = *wxGetApp().docManager();
    Vek2Doc* doc = newDocument(state, randomPicture(kSide, kSide, 50, 11));
    if (!doc)
        return;
    frame.toolControl().setTool(EditTool::pen);
    frame.toolControl().setScale(6);
    frame.canvas()->Scroll(0, 0);
    waitForToolkit([] { return false; }, std::chrono::milliseconds(50));
    const FieldGeometry& g = dynamic_cast<Vek2View*>(manager.GetCurrentView())->geometry();
    // One cell a move: along the top row, then down the right-hand column.
    const auto pointAt = [&](int k) {
        const wxPoint cell = k < kSide ? wxPoint(k, 0) : wxPoint(kSide - 1, k - kSide + 1);
        return g.fieldOrigin() + wxSize(cell.x * g.cell + g.cell / 2, cell.y * g.cell + g.cell / 2);
    };
    double slowest = 0;
    long long moves = 0;
    for (auto _ : state) {
        const int before = started.load();
        mouse(frame, wxEVT_LEFT_DOWN, pointAt(0));
        double cpu = 0;
        for (int k = 1; k < kFreehandCells; ++k) {
            const double from = threadCpuSeconds();
            mouse(frame, wxEVT_MOTION, pointAt(k));
            frame.canvas()->Update();
            const double took = threadCpuSeconds() - from;
            cpu += took;
            slowest = std::max(slowest, took);
            ++moves;
        }
        mouse(frame, wxEVT_LEFT_UP, pointAt(kFreehandCells - 1));
        state.SetIterationTime(cpu / (kFreehandCells - 1));
        // The next stroke meets a check of this one.
        waitForToolkit([&] { return started.load() > before; });
    }
    state.counters["max_ms"] = 1000 * slowest;
    state.counters["moves"] = static_cast<double>(moves);
    doc->Modify(false);
    manager.CloseDocuments(true);
    frame.liveVerdict().setCheck(runUniquenessJob);
}
BENCHMARK(BM_FreehandWhileChecking)->UseManualTime()->Iterations(10)->Unit(benchmark::kMillisecond);

// A stroke or its undo on the largest field, until the canvas is repainted.
void BM_BigField(benchmark::State& state, bool undo) {
    Vek2Frm& frame = *wxGetApp().frame();
    wxDocManager& manager = *wxGetApp().docManager();
    Vek2Doc* doc = newDocument(state, randomPicture(kBigSide, kBigSide, 50, 5));
    if (!doc)
        return;
    frame.toolControl().setScale(0);
    waitForToolkit([] { return false; }, std::chrono::milliseconds(200));
    double wall = 0;
    int step = 0;
    for (auto _ : state) {
        const int y = step++ % kBigSide;
        if (undo) {
            state.PauseTiming();
            doc->apply(edits::PaintRectangle{0, y, kStrokeCells, 1, 1});
            state.ResumeTiming();
        }
        const double before = threadCpuSeconds();
        const auto from = std::chrono::steady_clock::now();
        if (undo)
            doc->undo();
        else
            doc->apply(edits::PaintRectangle{
                0, y, kStrokeCells, 1, static_cast<std::uint8_t>(1 - doc->crossword().cell(0, y))});
        frame.updateStatus();
        frame.canvas()->Refresh(false);
        frame.canvas()->Update();
        wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - from).count();
        state.SetIterationTime(threadCpuSeconds() - before);
        // The toolkit's own work between strokes, as between two clicks.
        waitForToolkit([] { return false; }, std::chrono::milliseconds(20));
    }
    state.counters["wall_ms"] = 1000 * wall / static_cast<double>(std::max(step, 1));
    doc->Modify(false);
    manager.CloseDocuments(true);
}
BENCHMARK_CAPTURE(BM_BigField, stroke, false)
    ->Name("big/stroke")
    ->UseManualTime()
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_BigField, undo, true)
    ->Name("big/undo")
    ->UseManualTime()
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);

void BM_Verdict(benchmark::State& state, const std::string& path) {
    Crossword cw = files::open(path).crossword;
    cw.updateLines();
    const UniquenessJob job = uniquenessJobOf(cw);
    UniquenessResult result;
    for (auto _ : state) {
        result = runUniquenessJob(job, AnalysisControl{}, UniquenessStages{});
        state.SetIterationTime(result.cpuSeconds);
    }
    // Final this long after the last stroke, on a core of its own.
    state.counters["cpu_s"] = result.cpuSeconds;
    state.counters["final_s"] = LiveCheck::kDebounce + result.cpuSeconds;
    state.counters["wall_s"] = result.seconds;
    state.counters["cells"] = static_cast<double>(cw.cellCount());
}

void registerPuzzles() {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(VEK2_SAMPLE_PUZZLES))
        if (entry.path().extension() == ".vek")
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    for (const std::filesystem::path& file : files) {
        const std::string name = file.stem().string();
        if (name.find("knotty") != std::string::npos || name.find("faase") != std::string::npos)
            continue;
        const Crossword cw = files::open(file.string()).crossword;
        if (cw.sizex() > kSide || cw.sizey() > kSide)
            continue;
        benchmark::RegisterBenchmark(("verdict/" + name).c_str(), BM_Verdict, file.string())
            ->UseManualTime()
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    }
}

} // namespace
} // namespace vek2

int main(int argc, char** argv) {
    return vek2::runEditorBenchmarks(argc, argv, vek2::registerPuzzles);
}
