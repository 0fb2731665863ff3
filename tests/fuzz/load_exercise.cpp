#include "load_exercise.h"

#include "clock.h"
#include "crossword_files.h"
#include "crossword_reader.h"
#include "crossword_writer.h"
#include "refreshable.h"
#include "solve_run.h"

#include <atomic>
#include <string_view>

namespace vek2 {

namespace {

// Fields up to this many cells are also solved; larger ones would make a
// fuzzing run mostly solving.
constexpr std::size_t kSolvedCells = 400;

const char kName[] = "fuzz.vek";

// A crafted line can keep the deepest single-line step walking for minutes,
// as long as the user lets it: the run is stopped after a second, as the
// editor's Skip or the checker's time limit would.
class Deadline : public Refreshable {
public:
    void refresh() override {
        if (clock_.now() - start_ > 1.0)
            stop_ = true;
    }
    SolveEnvironment environment() const {
        SolveEnvironment environment;
        environment.stop = &stop_;
        return environment;
    }

private:
    SteadyClock clock_;
    double start_ = clock_.now();
    std::atomic<bool> stop_{false};
};

std::string modelFault(const Crossword& cw) {
    if (cw.sizex() < 0 || cw.sizey() < 0 ||
        cw.cells().size() !=
            static_cast<std::size_t>(cw.sizex()) * static_cast<std::size_t>(cw.sizey()))
        return "cells do not match the size";
    for (std::uint8_t v : cw.cells())
        if (v > 8)
            return "a cell beyond colour 8";
    if (!cw.linesValid() || cw.columns().size() != static_cast<std::size_t>(cw.sizex()) ||
        cw.rows().size() != static_cast<std::size_t>(cw.sizey()))
        return "clue lines missing";
    for (const auto* lines : {&cw.columns(), &cw.rows()})
        for (const ClueLine& line : *lines)
            if (line.asterisk.size() > static_cast<std::size_t>(line.length))
                return "hidden numbers beyond what the line holds";
    return {};
}

bool sameAttributes(const std::vector<ClueLine>& a, const std::vector<ClueLine>& b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].mixed != b[i].mixed || a[i].asterisk != b[i].asterisk)
            return false;
    return true;
}

} // namespace

std::string exerciseLoadPath(const std::uint8_t* data, std::size_t size) {
    Crossword cw;
    try {
        cw = readCrossword(std::string_view(reinterpret_cast<const char*>(data), size), kName);
    } catch (const FileError& e) {
        const std::string message = e.what();
        if (message.find(std::string("«") + kName + "»") == std::string::npos)
            return "a refusal that does not name the file: " + message;
        return {};
    }
    if (std::string fault = modelFault(cw); !fault.empty())
        return fault;

    // What the checker and the status bar ask of a loaded crossword.
    const std::string check = cw.checkCrossword();
    (void)cw.initialDifficulty();
    for (const auto* lines : {&cw.columns(), &cw.rows()})
        for (const ClueLine& line : *lines)
            for (int a = -1; a <= static_cast<int>(line.blocks.size()); ++a)
                (void)line.digitAt(a);
    if (cw.cells().size() <= kSolvedCells) {
        Deadline deadline;
        SolveRun run(cw.columns(), cw.rows(), cw.cells(), deadline.environment());
        const SolveOutcome outcome = run.run(&deadline, false, false);
        if (check.empty() && outcome.success && outcome.unsolvedCells != 0)
            return "a solved run with unsolved cells";
    }

    // Whatever was read is written back and read again unchanged.
    const std::string text = vekText(cw, "fuzz");
    Crossword back;
    try {
        back = readCrossword(text, kName);
    } catch (const FileError& e) {
        return std::string("the written file is refused: ") + e.what();
    }
    if (back.sizex() != cw.sizex() || back.sizey() != cw.sizey() || back.cells() != cw.cells())
        return "the round trip changed the picture";
    if (!sameAttributes(back.columns(), cw.columns()) || !sameAttributes(back.rows(), cw.rows()))
        return "the round trip changed the line attributes";
    return {};
}

} // namespace vek2
