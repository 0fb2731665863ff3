// The clipboard's work on the window's thread at the largest field the
// editor holds (4096 x 4096 of noise): copying a block of 1024 x 1024 cells
// (its text and its picture), reading the text back, pasting it as one edit
// and moving the pasted cells on by a cell, as an arrow key does.
#include "cell_block.h"
#include "cell_block_text.h"
#include "crossword.h"
#include "floating_block.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>

namespace {

using namespace vek2;

constexpr int kSide = 4096;
constexpr int kBlock = 1024;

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

const Crossword& field() {
    static const Crossword cw = noise();
    return cw;
}

void copyBlock(benchmark::State& state) {
    for (auto _ : state) {
        const CellBlock block = blockOf(field().picture(), 100, 100, kBlock, kBlock);
        const std::string text = cellBlockText(block);
        const std::vector<unsigned char> pixels = blockPixels(block, imagePixelsPerCell(block));
        benchmark::DoNotOptimize(text.data());
        benchmark::DoNotOptimize(pixels.data());
    }
}

void readBlock(benchmark::State& state) {
    const std::string text = cellBlockText(blockOf(field().picture(), 100, 100, kBlock, kBlock));
    for (auto _ : state)
        benchmark::DoNotOptimize(readCellBlockText(text));
}

void pasteAndMove(benchmark::State& state) {
    const CellBlock block = blockOf(field().picture(), 100, 100, kBlock, kBlock);
    for (auto _ : state) {
        state.PauseTiming();
        Crossword cw = field();
        state.ResumeTiming();
        FloatingBlock floating = floatingPaste(cw.picture(), block, 2000, 2000);
        cw.apply(pasteEdit(floating));
        cw.apply(floatingMove(cw.picture(), floating, 1, 0));
        benchmark::DoNotOptimize(cw.revision());
    }
}

} // namespace

BENCHMARK(copyBlock)->Unit(benchmark::kMillisecond);
BENCHMARK(readBlock)->Unit(benchmark::kMillisecond);
BENCHMARK(pasteAndMove)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_MAIN();
