// Opening big fields: reading the file, the clue lines and the check before
// solving, as the editor and the checker do on open; and the time to answer
// every bad, hostile or huge file of the table test. The files are written
// once into a temporary folder; every iteration reads one from the disk.
//   build/bench/files/file_bench [--benchmark_filter=...]
// Peak memory of one case: /usr/bin/time -f %M build/bench/files/file_bench
//   --benchmark_filter=NAME --benchmark_min_time=0
// Every bad file alone, its wall and processor time and the peak memory of
// its process: build/bench/files/file_bench --each-case-alone
#include "bad_files.h"
#include "crossword_files.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <random>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vek2 {
namespace {

enum class Picture {
    Noise,    // background and two colours at random: many short blocks
    Coloured, // every cell coloured, colours 1 and 2 alternating: the most blocks
    Smooth,   // a few large shapes: few long blocks
};

Crossword generated(int side, Picture kind) {
    std::mt19937 random(7);
    Crossword cw;
    cw.newField(side, side);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            std::uint8_t v = 0;
            switch (kind) {
            case Picture::Noise:
                v = static_cast<std::uint8_t>(random() % 3);
                break;
            case Picture::Coloured:
                v = static_cast<std::uint8_t>(1 + (x + y) % 2);
                break;
            case Picture::Smooth: {
                const int dx = x - side / 2, dy = y - side / 3;
                v = dx * dx + dy * dy < side * side / 9 ? 1 : (x / 64 + y / 64) % 5 == 0 ? 2 : 0;
                break;
            }
            }
            cw.setCell(x, y, v);
        }
    return cw;
}

std::string savedFile(int side, Picture kind) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("vek2-file-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    const std::string path = (folder / ("f" + std::to_string(side) + "-" +
                                        std::to_string(static_cast<int>(kind)) + ".vek"))
                                 .string();
    if (!std::filesystem::exists(path)) {
        Crossword cw = generated(side, kind);
        files::save(path, cw);
    }
    return path;
}

void openAndCheck(benchmark::State& state, Picture kind) {
    const int side = static_cast<int>(state.range(0));
    const std::string path = savedFile(side, kind);
    std::size_t blocks = 0;
    for (auto _ : state) {
        Crossword cw;
        files::load(cw, path);
        const std::string check = cw.checkCrossword();
        benchmark::DoNotOptimize(cw.initialDifficulty());
        blocks = 0;
        for (const ClueLine& l : cw.columns())
            blocks += l.blocks.size();
        for (const ClueLine& l : cw.rows())
            blocks += l.blocks.size();
        benchmark::DoNotOptimize(check.data());
    }
    state.counters["blocks"] = static_cast<double>(blocks);
    state.counters["fileMB"] = static_cast<double>(std::filesystem::file_size(path)) / 1e6;
}

BENCHMARK_CAPTURE(openAndCheck, noise, Picture::Noise)
    ->Arg(512)
    ->Arg(2048)
    ->Arg(4096)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(openAndCheck, coloured, Picture::Coloured)
    ->Arg(2048)
    ->Arg(4096)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(openAndCheck, smooth, Picture::Smooth)
    ->Arg(2048)
    ->Arg(4096)
    ->Unit(benchmark::kMillisecond);

long peakKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// One file of the table: loaded, or refused with a message. The growth of
// the peak memory is the reader's when the case runs alone in its process.
void answerBadFile(benchmark::State& state, const BadFile& c) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("vek2-file-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    const std::string path = (folder / c.fileName).string();
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
    // Made by a child process, so that the peak memory of this one is the
    // reader's own.
    if (const pid_t child = fork(); child == 0) {
        c.make(path);
        _exit(0);
    } else {
        waitpid(child, nullptr, 0);
    }
    const long before = peakKilobytes();
    bool refused = false;
    for (auto _ : state) {
        try {
            const files::Opened opened = files::open(path);
            opened.crossword.checkCrossword();
            benchmark::DoNotOptimize(opened.crossword.cells().data());
            refused = false;
        } catch (const FileError&) {
            refused = true;
        }
    }
    state.counters["refused"] = refused;
    state.counters["peakGrowthMB"] = static_cast<double>(peakKilobytes() - before) / 1024;
    state.counters["fileMB"] = std::filesystem::is_regular_file(path)
                                   ? static_cast<double>(std::filesystem::file_size(path)) / 1e6
                                   : 0;
    std::filesystem::remove_all(path, ignored);
}

double processorSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Every case alone in a process of its own, answered once: the wall and
// processor time of the answer and the peak memory of the whole process,
// which is what a user of the checker sees (the benchmark's own figures
// share one process among the cases).
int eachCaseAlone() {
    std::printf("%-60s %9s %9s %8s  %s\n", "case", "wall s", "cpu s", "peak MB", "answer");
    for (const BadFile& c : badFiles()) {
        const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                             ("vek2-file-bench-" + std::to_string(getpid()));
        std::filesystem::create_directories(folder);
        const std::string path = (folder / c.fileName).string();
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
        if (const pid_t maker = fork(); maker == 0) {
            c.make(path);
            _exit(0);
        } else {
            waitpid(maker, nullptr, 0);
        }
        int pipeEnds[2];
        if (pipe(pipeEnds) != 0)
            return 1;
        if (const pid_t child = fork(); child == 0) {
            close(pipeEnds[0]);
            const auto start = std::chrono::steady_clock::now();
            const double cpu = processorSeconds();
            std::string answer = "opened";
            try {
                const files::Opened opened = files::open(path);
                opened.crossword.checkCrossword();
            } catch (const FileError& e) {
                answer = std::string("refused: ") + std::string(e.what()).substr(0, 60);
            }
            const double wall =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            char line[512];
            const int n =
                std::snprintf(line, sizeof line, "%-60s %9.3f %9.3f %8.1f  %s\n", c.name.c_str(),
                              wall, processorSeconds() - cpu,
                              static_cast<double>(peakKilobytes()) / 1024, answer.c_str());
            (void)!write(pipeEnds[1], line, static_cast<std::size_t>(std::max(n, 0)));
            _exit(0);
        } else {
            close(pipeEnds[1]);
            char buffer[512];
            ssize_t got;
            while ((got = read(pipeEnds[0], buffer, sizeof buffer)) > 0)
                std::fwrite(buffer, 1, static_cast<std::size_t>(got), stdout);
            close(pipeEnds[0]);
            waitpid(child, nullptr, 0);
        }
        std::filesystem::remove_all(path, ignored);
    }
    return 0;
}

} // namespace
} // namespace vek2

int main(int argc, char** argv) {
    if (argc == 2 && std::string(argv[1]) == "--each-case-alone")
        return vek2::eachCaseAlone();
    benchmark::Initialize(&argc, argv);
    for (const vek2::BadFile& c : vek2::badFiles())
        benchmark::RegisterBenchmark(("badFile/" + c.name).c_str(), vek2::answerBadFile, c)
            ->Unit(benchmark::kMillisecond);
    benchmark::RunSpecifiedBenchmarks();
    std::error_code ignored;
    std::filesystem::remove_all(std::filesystem::temp_directory_path() /
                                    ("vek2-file-bench-" + std::to_string(getpid())),
                                ignored);
    return 0;
}
