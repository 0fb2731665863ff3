// Pages on paper (targets, CPU time): a 100 x 100 puzzle on A4, on sheets
// that fit together with clues of at least 6 pt, within a second, and a book
// of 100 published puzzles (the published set repeated, with answers) within
// ten seconds. The book is
// read from the files as `vek2-convert --book` reads them.
#include "book_of_files.h"
#include "busy_picture.h"
#include "crossword.h"
#include "page_export.h"
#include "puzzle_file.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <filesystem>

namespace vek2 {
namespace {

// range(0): colour; range(1): the answer pages too.
void BM_Pdf100OnA4(benchmark::State& state) {
    Crossword cw = busyPicture(100, state.range(0) != 0);
    std::vector<PagePart> parts{PagePart::Puzzle};
    if (state.range(1) != 0)
        parts.push_back(PagePart::Answer);
    ExportOptions options;
    options.paper = Paper::A4;
    options.title = "100 x 100";
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string file = exportPages(sheetOf(cw), PageFormat::Pdf, parts, options);
        bytes = file.size();
        benchmark::DoNotOptimize(file.data());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
    state.counters["pages"] = static_cast<double>(pagesOnPaper(sheetOf(cw), parts, options).size());
}

// The published puzzles that fit A4 (cauldron-512's clues alone are wider
// than the page, and a book would leave it out), repeated to 100.
std::vector<std::string> hundredPuzzles() {
    std::vector<std::string> published;
    for (const auto& entry : std::filesystem::directory_iterator(VEK2_SAMPLE_PUZZLES))
        if (entry.path().extension() == ".vek" &&
            entry.path().filename().string().rfind("cauldron", 0) != 0)
            published.push_back(entry.path().string());
    std::sort(published.begin(), published.end());
    std::vector<std::string> files;
    while (!published.empty() && files.size() < 100)
        files.push_back(published[files.size() % published.size()]);
    return files;
}

void BM_BookOf100(benchmark::State& state) {
    const std::vector<std::string> files = hundredPuzzles();
    BookOptions options;
    options.title = "100";
    options.answers = true;
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::vector<std::string> notes;
        const std::string pdf = bookOfFiles(files, options, std::nullopt, false, notes);
        bytes = pdf.size();
        benchmark::DoNotOptimize(pdf.data());
    }
    state.counters["puzzles"] = static_cast<double>(files.size());
    state.counters["bytes"] = static_cast<double>(bytes);
}

} // namespace
} // namespace vek2

BENCHMARK(vek2::BM_Pdf100OnA4)
    ->Unit(benchmark::kMillisecond)
    ->ArgNames({"colour", "answer"})
    ->Args({0, 0})
    ->Args({0, 1})
    ->Args({1, 0})
    ->Args({1, 1});
BENCHMARK(vek2::BM_BookOf100)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK_MAIN();
