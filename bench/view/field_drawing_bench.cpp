// Every mouse motion during a drag repaints the whole canvas: the field, its
// clues and grid, and the preview image. Measured at 20 pixels per cell on
// pictures shaped like real crosswords (rings and stripes, a handful of
// blocks per line) and on noise (the most clues a line can have).
#include "crossword.h"
#include "field_painter.h"
#include "preview_image.h"

#include <benchmark/benchmark.h>
#include <wx/app.h>
#include <wx/dcmemory.h>
#include <wx/init.h>

#include <cmath>
#include <memory>
#include <random>

namespace vek2 {
namespace {

constexpr int kCellSize = 20;

void drawPicture(Crossword& cw, int side) {
    cw.newField(side, side);
    const double centre = side / 2.0;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            const double r = std::hypot(x - centre, y - centre);
            const bool ring = static_cast<int>(r / 6) % 2 == 0;
            const bool stripe = (x + 2 * y) % 23 < 4;
            cw.setCell(x, y,
                       ring != stripe ? static_cast<std::uint8_t>(1 + (x / 17 + y / 13) % 3) : 0);
        }
}

void drawNoise(Crossword& cw, int side) {
    cw.newField(side, side);
    std::mt19937 random(7);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            cw.setCell(x, y, static_cast<std::uint8_t>(random() % 2));
}

// A crossword with the digits shown and its painter, as the view holds them.
struct Scene {
    Crossword cw;
    FieldPainter painter;
    EditingState editing;
    wxBitmap bitmap;

    Scene(int side, bool noise) {
        if (noise)
            drawNoise(cw, side);
        else
            drawPicture(cw, side);
        cw.updateLines();
        bitmap.Create((cw.sizex() + cw.rowDigits()) * kCellSize,
                      (cw.sizey() + cw.columnDigits()) * kCellSize, 24);
    }
    void paint(wxDC& dc) {
        painter.paint(dc, cw, editing, EditTool::pen, FieldGeometry::of(cw, kCellSize, true));
    }
};

void fieldDrawing(benchmark::State& state, bool noise) {
    Scene scene(static_cast<int>(state.range(0)), noise);
    wxMemoryDC dc(scene.bitmap);
    for (auto _ : state)
        scene.paint(dc);
    const Crossword& cw = scene.cw;
    state.counters["clue_cols"] = cw.rowDigits();
    state.counters["clue_rows"] = cw.columnDigits();
}

void BM_FieldDrawing(benchmark::State& state) {
    fieldDrawing(state, false);
}
BENCHMARK(BM_FieldDrawing)->Arg(100)->Arg(300)->Unit(benchmark::kMillisecond);

void BM_FieldDrawingNoise(benchmark::State& state) {
    fieldDrawing(state, true);
}
BENCHMARK(BM_FieldDrawingNoise)->Arg(100)->Unit(benchmark::kMillisecond);

// What a repaint of a maximised window costs: the toolkit clips the drawing
// to the visible part of the canvas.
void BM_FieldDrawingWindow(benchmark::State& state) {
    Scene scene(static_cast<int>(state.range(0)), false);
    wxMemoryDC dc(scene.bitmap);
    dc.SetClippingRegion(0, 0, 1600, 1000);
    for (auto _ : state)
        scene.paint(dc);
}
BENCHMARK(BM_FieldDrawingWindow)->Arg(100)->Arg(300)->Unit(benchmark::kMillisecond);

// The uniqueness check's hatch at its worst: every cell of a noise picture
// ambiguous, in a maximised window; against the same picture unmarked.
void BM_FieldDrawingHatched(benchmark::State& state) {
    Scene scene(100, true);
    if (state.range(0) != 0) {
        PictureFindings findings;
        findings.revision = scene.cw.revision();
        findings.ambiguous.assign(scene.cw.cellCount(), 1);
        scene.cw.setFindings(findings);
    }
    wxMemoryDC dc(scene.bitmap);
    dc.SetClippingRegion(0, 0, 1600, 1000);
    for (auto _ : state)
        scene.paint(dc);
}
BENCHMARK(BM_FieldDrawingHatched)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_PreviewImage(benchmark::State& state) {
    Scene scene(static_cast<int>(state.range(0)), false);
    for (auto _ : state)
        benchmark::DoNotOptimize(previewImage(scene.cw, 200, 1000));
}
BENCHMARK(BM_PreviewImage)->Arg(100)->Arg(300)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace vek2

int main(int argc, char** argv) {
    wxApp::SetInstance(new wxApp);
    if (!wxEntryStart(argc, argv))
        return 1;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    wxEntryCleanup();
    return 0;
}
