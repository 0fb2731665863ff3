// One uniqueness check of one file or generated picture, for profilers and
// for the figures that take too long for a benchmark's repetitions:
//   valgrind --tool=callgrind build/bench/analysis/check_once FILE
//   build/bench/analysis/check_once random:60:60:50:1 [--no-map] [--time-limit S] [--budget MB]
// Pictures: random:W:H:FILL:SEED, stripes:W:H:BAND, checkerboard:W:H:BLOCK.
// Prints the verdict, the map, the wall and processor times and peak memory.
#include "crossword_files.h"
#include "generated_pictures.h"
#include "uniqueness_check.h"

#include <sys/resource.h>
#include <wx/init.h>
#include <wx/string.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

namespace {

// Splits the argument at its colons: "random:60:60:50:1" gives the kind "random" and the numbers
// 60, 60, 50, 1. Whatever fits no generator in both kind and count of numbers is taken as a file
// name.
vek2::Crossword crosswordOf(const std::string& what) {
    std::vector<int> n;
    const std::size_t colon = what.find(':');
    const std::string kind = what.substr(0, colon);
    // Without a colon the loop never runs and kind is the whole argument. atoi stops at the next
    // colon, so each number needs no cutting out.
    for (std::size_t at = colon; at != std::string::npos; at = what.find(':', at + 1))
        n.push_back(std::atoi(what.c_str() + at + 1));
    if (kind == "random" && n.size() == 4)
        return vek2::randomPicture(n[0], n[1], n[2], static_cast<unsigned>(n[3]));
    if (kind == "stripes" && n.size() == 3)
        return vek2::diagonalStripes(n[0], n[1], n[2]);
    if (kind == "checkerboard" && n.size() == 3)
        return vek2::checkerboard(n[0], n[1], n[2]);
    vek2::Crossword cw;
    vek2::files::load(cw, what);
    return cw;
}

// Processor time of the whole process, all threads together, so it can exceed the wall time when
// several threads work.
double processCpu() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

const char* verdictName(vek2::Verdict v) {
    switch (v) {
    case vek2::Verdict::unique:
        return "unique";
    case vek2::Verdict::multiple:
        return "multiple";
    case vek2::Verdict::none:
        return "none";
    // Leaves the switch for the common return below.
    case vek2::Verdict::unknown:
        break;
    }
    return "unknown";
}

} // namespace

int main(int argc, char** argv) {
    // Set up before any file is loaded and kept until main returns.
    wxInitializer toolkit;
    if (argc < 2) {
        std::fprintf(stderr, "check_once FILE|random:W:H:FILL:SEED|stripes:W:H:BAND|"
                             "checkerboard:W:H:BLOCK [--no-map] [--time-limit S] [--budget MB]\n");
        return 2;
    }
    vek2::UniquenessOptions options;
    vek2::AnalysisControl control;
    for (int i = 2; i < argc; ++i) {
        if (std::strcmp(argv[i], "--no-map") == 0)
            options.ambiguityMap = false;
        else if (std::strcmp(argv[i], "--time-limit") == 0 && i + 1 < argc)
            control.timeLimit = std::atof(argv[++i]);
        else if (std::strcmp(argv[i], "--budget") == 0 && i + 1 < argc)
            options.memoryBudget = std::atoll(argv[++i]) << 20;
    }
    vek2::Crossword cw = crosswordOf(argv[1]);
    const vek2::Puzzle puzzle = vek2::puzzleOf(cw);
    double verdictCpu = 0;
    const double start = processCpu();
    vek2::UniquenessStages stages;
    // Runs during the check, as soon as the verdict is reported, and writes into the local by
    // reference. It measures from start, which is therefore taken first. If it is not called,
    // verdictCpu stays 0.
    stages.verdict = [&](const vek2::UniquenessResult&) { verdictCpu = processCpu() - start; };
    const vek2::UniquenessResult r = vek2::checkUniqueness(puzzle, options, control, stages);
    const double cpu = processCpu() - start;
    rusage usage{};
    // The peak covers the whole process so far, including building or loading the picture.
    getrusage(RUSAGE_SELF, &usage);
    // On Linux ru_maxrss is in kilobytes, hence the division by 1024. The separator before the
    // message appears only when there is one.
    std::printf("%s %dx%d: %s, map %s (%lld ambiguous, %lld undecided), logic left %lld; "
                "verdict %.3f s cpu (%.3f s wall), all %.3f s cpu (%.3f s wall); "
                "%lld literals, %d calls; peak %ld MB%s%s\n",
                argv[1], puzzle.width, puzzle.height, verdictName(r.verdict),
                r.mapComplete ? "complete" : "incomplete", r.ambiguousCount, r.undecidedCells,
                r.logicUnknownCells, verdictCpu, r.verdictSeconds, cpu, r.seconds, r.literals,
                r.solverCalls, usage.ru_maxrss / 1024, r.message.empty() ? "" : "; ",
                r.message.c_str());
    // The exit code does not depend on the verdict, which is only printed.
    return 0;
}
