// The edit history at the largest field the editor holds: 100 large edits
// of a 4096 x 4096 picture of noise (half the cells coloured at random, the
// worst case for packing), then all of them undone. Reported: the history's
// own bytes after the edits, the bytes of the field and its clue lines, and
// the peak resident memory of the whole process.
#include "crossword.h"

#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <cstdint>
#include <random>

namespace {

using vek2::Crossword;
namespace edits = vek2::edits;

constexpr int kSide = 4096;
constexpr int kEdits = 100;

Crossword noise() {
    std::mt19937 random(4096);
    std::vector<std::uint8_t> cells(static_cast<std::size_t>(kSide) * kSide);
    for (std::uint8_t& v : cells)
        v = random() % 2 ? 0 : static_cast<std::uint8_t>(1 + random() % 2);
    Crossword cw;
    cw.setPicture(kSide, kSide, std::move(cells));
    cw.updateLines();
    return cw;
}

// Edit i of the round: every kind the editor has, each over the whole field
// or a large part of it.
void edit(Crossword& cw, int i) {
    const int side = cw.sizex();
    switch (i % 6) {
    case 0:
        cw.apply(edits::Negative{});
        break;
    case 1:
        cw.apply(edits::Mirror{});
        break;
    case 2:
        cw.apply(edits::MoveArea{0, 0, side / 2, side / 2, side / 4, side / 8});
        break;
    case 3:
        // Loses a column (the field is as large as a field may be) and
        // gets it back two edits later.
        cw.apply(edits::AddMargins{0, -1, 0, 0});
        break;
    case 4:
        cw.apply(edits::Fill{i % side, i % side, static_cast<std::uint8_t>(1 + i % 8), false});
        break;
    default:
        cw.apply(edits::AddMargins{0, 1, 0, 0});
        break;
    }
}

std::size_t linesBytes(const Crossword& cw) {
    std::size_t sum = 0;
    for (const auto* lines : {&cw.columns(), &cw.rows()})
        for (const vek2::ClueLine& line : *lines)
            sum += sizeof line + line.blocks.capacity() * sizeof(vek2::ClueBlock);
    return sum;
}

void BM_HundredLargeEdits(benchmark::State& state) {
    Crossword cw = noise();
    std::size_t historyBytes = 0;
    for (auto _ : state) {
        for (int i = 0; i < kEdits; ++i)
            edit(cw, i);
        historyBytes = cw.history().bytes();
        state.counters["steps"] = static_cast<double>(cw.history().undoCount());
        while (cw.history().canUndo())
            cw.undo();
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["history_MB"] = static_cast<double>(historyBytes) / (1 << 20);
    state.counters["budget_MB"] = static_cast<double>(vek2::History::kByteBudget) / (1 << 20);
    state.counters["field_MB"] = static_cast<double>(cw.cellCount()) / (1 << 20);
    state.counters["lines_MB"] = static_cast<double>(linesBytes(cw)) / (1 << 20);
    state.counters["peak_RSS_MB"] = static_cast<double>(usage.ru_maxrss) / 1024;
}
BENCHMARK(BM_HundredLargeEdits)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace

BENCHMARK_MAIN();
