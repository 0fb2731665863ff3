// One page of the print preview of a 100 x 100 puzzle, drawn as the preview
// draws it: the printer's 1200 dpi page scaled onto a bitmap of screen size;
// and the whole preview window opened on it (target: the preview opens in
// under a second). Needs a display: run under xvfb-run when there is none.
#include "crossword.h"
#include "crossword_printout.h"

#include <benchmark/benchmark.h>
#include <wx/app.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/init.h>

#include <memory>
#include <random>

namespace vek2 {
namespace {

Crossword busyPicture(int side) {
    Crossword cw;
    cw.newField(side, side);
    std::mt19937 random(20240613);
    std::vector<std::uint8_t> drawn(cw.cellCount());
    for (std::uint8_t& cell : drawn)
        cell = random() % 2 ? 0 : static_cast<std::uint8_t>(1 + random() % 4);
    cw.setPicture(cw.sizex(), cw.sizey(), std::move(drawn));
    cw.updateLines();
    return cw;
}

void BM_PreviewPage100(benchmark::State& state) {
    Crossword cw = busyPicture(100);
    const wxSize page(9917, 14017); // A4 at 1200 dpi
    wxBitmap bitmap(600, 848, 24);
    for (auto _ : state) {
        // A new printout each time: the preview plans its pages when it opens.
        vek2::CrosswordPrintout printout(cw, "bench", vek2::PrintChoice::Both,
                                         wxPageSetupDialogData());
        wxMemoryDC dc(bitmap);
        dc.SetUserScale(600.0 / page.x, 600.0 / page.x);
        printout.SetDC(&dc);
        printout.SetPPIScreen(96, 96);
        printout.SetPPIPrinter(1200, 1200);
        printout.SetPageSizeMM(210, 297);
        printout.SetPageSizePixels(page.x, page.y);
        printout.SetPaperRectPixels(wxRect(wxPoint(0, 0), page));
        printout.OnPreparePrinting();
        benchmark::DoNotOptimize(printout.OnPrintPage(1));
    }
}

// The preview command after its choice dialog: both printouts made and
// planned, the toolkit's preview and its window created and shown, and the
// first page rendered as the window's first paint renders it.
void BM_PreviewOpens100(benchmark::State& state) {
    Crossword cw = busyPicture(100);
    wxPageSetupDialogData pageSetup;
    pageSetup.SetPaperSize(wxPAPER_A4);
    wxFrame owner(nullptr, wxID_ANY, "bench");
    for (auto _ : state) {
        auto shown = std::make_unique<CrosswordPrintout>(cw, "bench", PrintChoice::Both, pageSetup);
        if (!shown->fits()) {
            state.SkipWithError("does not fit");
            break;
        }
        auto printed =
            std::make_unique<CrosswordPrintout>(cw, "bench", PrintChoice::Both, pageSetup);
        wxPrintDialogData printData(pageSetup.GetPrintData());
        auto preview =
            std::make_unique<wxPrintPreview>(shown.release(), printed.release(), &printData);
        wxPrintPreview* pages = preview.get();
        auto* window = new wxPreviewFrame(preview.release(), &owner, "bench", wxDefaultPosition,
                                          wxSize(1280, 1080));
        window->Initialize();
        window->Show();
        benchmark::DoNotOptimize(pages->RenderPage(1));
        state.PauseTiming();
        window->Destroy();
        wxTheApp->ProcessPendingEvents();
        state.ResumeTiming();
    }
}

} // namespace
} // namespace vek2

BENCHMARK(vek2::BM_PreviewPage100)->Unit(benchmark::kMillisecond);
BENCHMARK(vek2::BM_PreviewOpens100)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
    wxApp::SetInstance(new wxApp()); // owned and deleted by the toolkit
    if (!wxEntryStart(argc, argv))
        return 1;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    wxEntryCleanup();
    return 0;
}
