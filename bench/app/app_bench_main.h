#pragma once
// The entry of a benchmark that runs the editor for real: the toolkit and
// the application start, the benchmarks that registerAll adds run with the
// main frame open, and the frame closes before the toolkit ends.
#include <benchmark/benchmark.h>
#include <wx/app.h>
#include <wx/init.h>
#include <wx/window.h>

namespace vek2 {

inline int runEditorBenchmarks(int argc, char** argv, void (*registerAll)()) {
    benchmark::Initialize(&argc, argv);
    if (!wxEntryStart(argc, argv))
        return 1;
    int status = 1;
    if (wxTheApp->CallOnInit()) {
        registerAll();
        benchmark::RunSpecifiedBenchmarks();
        benchmark::Shutdown();
        if (wxWindow* top = wxTheApp->GetTopWindow())
            top->Close(true);
        wxTheApp->ProcessPendingEvents();
        status = 0;
    }
    wxTheApp->OnExit();
    wxEntryCleanup();
    return status;
}

} // namespace vek2
