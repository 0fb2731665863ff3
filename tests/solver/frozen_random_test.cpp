// Results of whole solving runs on random pictures, frozen from a known good
// solver: logic only, with edge probing, with trials and edge probing, and
// runs stopped after a few passes. Speed work must not change one of them.
//
// To write the table anew from the solver as it is (only after a change of
// behaviour that is meant):
//   VEK2_WRITE_FROZEN=$PWD/tests/solver/frozen_random_results.inc
//   build/tests/solver/solver_tests --gtest_filter='FrozenRandom*'
// (the variable set for that command).
#include "clock.h"
#include "crossword.h"
#include "solve_grid.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace vek2 {

namespace {

// One run: the difficulty (-1 when stopped), the cells it did not find, a
// hash of the grid it ended with, and the text of a consistency error.
struct Frozen {
    int count;
    long unsolved;
    std::uint32_t cells;
    const char* message;
};

// Per picture: logic only, edges only, trials and edges, and trials and
// edges stopped at the start of pass 2 + (picture number % 4).
struct FrozenCase {
    Frozen logic, edges, deep, stopped;
};

const FrozenCase kFrozen[] = {
#include "frozen_random_results.inc"
};

constexpr int kCases = 400;

// The pictures come from this generator, not from the standard library's
// distributions, whose results differ between library versions: the table
// must describe the same pictures wherever the test is built.
class SplitMix {
public:
    explicit SplitMix(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9e3779b97f4a7c15u);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9u;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebu;
        return z ^ (z >> 31);
    }
    // From lo to hi, both included; the bias of the modulo is irrelevant here.
    int between(int lo, int hi) {
        return lo + static_cast<int>(next() % static_cast<std::uint64_t>(hi - lo + 1));
    }
    double unit() { return static_cast<double>(next() >> 11) / 9007199254740992.0; }

private:
    std::uint64_t state_;
};

Crossword randomPicture(SplitMix& random) {
    const auto side = [&random] { return random.between(2, 22); };
    const auto percent = [&random] { return random.between(0, 99); };
    Crossword cw;
    const int w = side();
    const int h = side();
    const int roll = percent();
    const int colours = roll < 60 ? 1 : roll < 85 ? 2 : 4;
    const int density = 35 + percent() % 40;
    const int runs = percent() % 60; // higher: longer runs along a row
    cw.newField(w, h);
    if (percent() < 40) {
        // Overlapping discs and their holes, like a drawing: pictures with
        // fewer solutions than noise.
        const int discs = 2 + percent() % 6;
        for (int d = 0; d < discs; ++d) {
            const double cx = random.unit() * w, cy = random.unit() * h;
            const double r = 1 + random.unit() * (w + h) / 5.0;
            const std::uint8_t value =
                percent() < 25 ? 0 : static_cast<std::uint8_t>(1 + percent() % colours);
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x)
                    if ((x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r)
                        cw.setCell(x, y, value);
        }
    } else {
        for (int y = 0; y < h; ++y) {
            std::uint8_t value = 0;
            for (int x = 0; x < w; ++x) {
                if (x == 0 || percent() >= runs)
                    value = percent() < density ? static_cast<std::uint8_t>(1 + percent() % colours)
                                                : 0;
                cw.setCell(x, y, value);
            }
        }
    }
    cw.updateLines();
    // A few hidden numbers and mixed lines, as the editor lets an author mark.
    const auto decorate = [&](bool isRow) {
        for (std::size_t i = 0; i < (isRow ? cw.rows() : cw.columns()).size(); ++i) {
            const ClueLine& line = (isRow ? cw.rows() : cw.columns())[i];
            LineMarks marks;
            if (percent() < 3)
                marks.mixed = true;
            for (std::size_t b = 0; b < line.blocks.size(); ++b)
                if (percent() < 3)
                    marks.asterisk.push_back(static_cast<int>(b));
            if (!marks.empty())
                cw.setLineMarks(isRow, i, marks);
        }
    };
    if (percent() < 25) {
        decorate(false);
        decorate(true);
    }
    return cw;
}

// Stops the run at a given refresh; the clock stands still, so that only the
// refresh at the start of each pass comes.
class StopAt : public Refreshable {
public:
    StopAt(SolveGrid& grid, int at) : grid_(grid), at_(at) {}
    void refresh() override {
        if (++count_ >= at_)
            grid_.requestStop();
    }

private:
    SolveGrid& grid_;
    int at_;
    int count_ = 0;
};

class StillClock : public Clock {
public:
    double now() const override { return 0; }
};

struct RunResult {
    int count = 0;
    long unsolved = 0;
    std::uint32_t cells = 0;
    std::string message;
};

RunResult solve(const Crossword& cw, bool trials, bool edges, int stopAt) {
    SolveGrid grid(cw.columns(), cw.rows(), cw.cells());
    StillClock clock;
    SolveEnvironment environment;
    environment.clock = &clock;
    grid.setEnvironment(environment);
    StopAt stopper(grid, stopAt);
    RunResult run;
    run.count = grid.solve(stopAt > 0 ? &stopper : nullptr, trials, edges);
    run.cells = 2166136261u; // FNV-1a
    for (std::size_t i = 0; i < cw.cells().size(); ++i) {
        run.unsolved += grid.cell(i) != static_cast<SolCell>(cw.cells()[i]);
        run.cells = (run.cells ^ static_cast<std::uint8_t>(grid.cell(i))) * 16777619u;
    }
    run.message = grid.lastMessage().value_or("");
    return run;
}

std::string entry(const RunResult& r) {
    char text[160];
    std::snprintf(text, sizeof text, "{%d, %ld, 0x%08x, \"%s\"}", r.count, r.unsolved, r.cells,
                  r.message.c_str());
    return text;
}

} // namespace

TEST(FrozenRandom, SolvingRunsKeepTheirResults) {
    const char* writeTo = std::getenv("VEK2_WRITE_FROZEN");
    std::string table;
    SplitMix random(15150815);
    int stuck = 0, deepHelped = 0, edgesHelped = 0;
    const int expected = static_cast<int>(sizeof kFrozen / sizeof kFrozen[0]);
    if (!writeTo) {
        ASSERT_EQ(expected, kCases) << "write the table anew";
    }
    for (int i = 0; i < kCases; ++i) {
        const Crossword cw = randomPicture(random);
        const RunResult runs[] = {solve(cw, false, false, 0), solve(cw, false, true, 0),
                                  solve(cw, true, true, 0), solve(cw, true, true, 2 + i % 4)};
        if (writeTo) {
            table += "{" + entry(runs[0]) + ",\n " + entry(runs[1]) + ",\n " + entry(runs[2]) +
                     ",\n " + entry(runs[3]) + "}, // " + std::to_string(i) + ": " +
                     std::to_string(cw.sizex()) + " x " + std::to_string(cw.sizey()) + "\n";
            continue;
        }
        stuck += runs[0].unsolved > 0;
        edgesHelped += runs[1].unsolved < runs[0].unsolved;
        deepHelped += runs[2].unsolved < runs[0].unsolved;
        const Frozen* const want[] = {&kFrozen[i].logic, &kFrozen[i].edges, &kFrozen[i].deep,
                                      &kFrozen[i].stopped};
        const char* const names[] = {"logic", "edges", "trials and edges", "stopped"};
        for (int m = 0; m < 4; ++m) {
            const std::string where = "picture " + std::to_string(i) + ", " + names[m];
            EXPECT_EQ(runs[m].count, want[m]->count) << where;
            EXPECT_EQ(runs[m].unsolved, want[m]->unsolved) << where;
            EXPECT_EQ(runs[m].cells, want[m]->cells) << where;
            EXPECT_EQ(runs[m].message, want[m]->message) << where;
        }
    }
    if (writeTo) {
        std::FILE* out = std::fopen(writeTo, "w");
        ASSERT_NE(out, nullptr) << writeTo;
        std::fputs("// Generated by FrozenRandom.SolvingRunsKeepTheirResults; see there.\n"
                   "// {difficulty, unsolved cells, hash of the grid, message} per run.\n",
                   out);
        std::fputs(table.c_str(), out);
        std::fclose(out);
        std::printf("table written to %s\n", writeTo);
        return;
    }
    // The pictures must leave work to the deeper steps for the table to say
    // much about them.
    EXPECT_GT(stuck, kCases / 5);
    EXPECT_GT(deepHelped, kCases / 12);
    EXPECT_GT(edgesHelped, kCases / 50);
}

} // namespace vek2
