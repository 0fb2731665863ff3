// Solving published puzzles: what line logic reaches on its own and with the
// deeper steps, as a guard that speed work never changes a result.
#include "crossword_files.h"
#include "solve_grid.h"

#include <gtest/gtest.h>
#include <wx/filefn.h>
#include <wx/string.h>

namespace vek2 {

namespace {

// What one solving run gave: the value solve() returned and the number of cells that differ from
// the stored picture, so 0 means the whole picture was found.
struct Result {
    int difficulty;
    long unsolved;
};

// Loads one sample by its bare name, solves it from a fresh grid and counts the cells that miss
// the picture. A cell left open and a cell solved wrongly count alike. A message left by the
// solver fails the test but does not stop it, so the counts are still compared.
Result solvePuzzle(const std::string& name, bool trials, bool edges) {
    Crossword cw;
    files::load(cw, std::string(VEK2_SAMPLE_PUZZLES) + "/" + name + ".vek");
    SolveGrid grid(cw.columns(), cw.rows(), cw.cells());
    const int difficulty = grid.solve(nullptr, trials, edges);
    EXPECT_FALSE(grid.lastMessage()) << name << ": " << grid.lastMessage().value_or("");
    long unsolved = 0;
    for (std::size_t i = 0; i < cw.cells().size(); ++i)
        unsolved += grid.cell(i) != static_cast<SolCell>(cw.cells()[i]);
    return Result{difficulty, unsolved};
}

// One puzzle with its results for both runs, which must match exactly: a solver that gets further
// than the table fails as well.
struct Expected {
    const char* name;
    Result logic;
    Result deep; // trials and edge probing; difficulty -1: too slow for the suite
};

// Comparing the two pairs shows what the deeper steps add: jwilk-038-bike goes from 391 missing
// cells to 0, webpbn-06574-forever from 573 to 568, and webpbn-knotty gains nothing.
const Expected kPuzzles[] = {
    {"gnonograms-42", {1, 0}, {1, 0}},
    {"gnonograms-blender", {1, 0}, {1, 0}},
    {"gnonograms-gnome", {1, 0}, {1, 0}},
    {"gnonograms-kde", {33, 0}, {33, 0}},
    {"gnonograms-spade", {1, 0}, {1, 0}},
    {"gnonograms-ubuntu", {6, 0}, {6, 0}},
    {"gnonograms-wikimedia", {1, 0}, {1, 0}},
    {"jwilk-007-vulture", {6, 0}, {6, 0}},
    {"jwilk-038-bike", {1, 391}, {627, 0}},
    {"jwilk-091-owl", {1, 624}, {21338, 0}},
    {"jwilk-120-bubble-cat", {17, 8}, {1018, 0}},
    {"jwilk-150-buffalo", {18, 0}, {18, 0}},
    {"pynogram-apples", {1, 0}, {1, 0}},
    {"pynogram-uk", {1, 0}, {1, 0}},
    {"qnonograms-candle", {5, 0}, {5, 0}},
    {"qnonograms-flower", {15, 0}, {15, 0}},
    {"qnonograms-mouse", {1, 0}, {1, 0}},
    {"qnonograms-rhino", {2, 0}, {2, 0}},
    {"qnonograms-sun", {130, 0}, {130, 0}},
    {"qnonograms-tiger", {138, 0}, {138, 0}},
    // Solved by complete line logic alone, as published solvers report.
    {"webpbn-00001-dancer", {1, 0}, {1, 0}},
    {"webpbn-00006-cat", {1, 0}, {1, 0}},
    {"webpbn-00016-knot", {58, 0}, {58, 0}},
    {"webpbn-00021-skid", {4, 0}, {4, 0}},
    {"webpbn-00529-swing", {37, 0}, {37, 0}},
    // One solution that line logic alone does not reach.
    {"webpbn-00023-edge", {1, 110}, {1103, 0}},
    {"webpbn-00027-bucks", {33, 68}, {137, 0}},
    {"webpbn-00065-mum", {45, 810}, {6481, 0}},
    {"webpbn-00436-petroglyph", {3, 1354}, {139, 0}},
    {"webpbn-00803-light", {1, 2200}, {114348, 0}},
    {"webpbn-01611-merka", {115, 480}, {11185, 0}},
    {"webpbn-06574-forever", {9, 573}, {8018, 568}},
    {"webpbn-color-00047", {10, 0}, {10, 0}},
    // Hard for every solver.
    {"webpbn-faase", {5, 6176}, {-1, 0}},
    {"webpbn-knotty", {1, 1521}, {1, 1521}},
    {"cauldron-512", {573, 0}, {-1, 0}},
};

} // namespace

// Each puzzle is loaded and solved anew for the second run, so nothing found by line logic carries
// over into it.
TEST(PublishedPuzzles, LineLogicAndDeeperStepsReachKnownResults) {
    ASSERT_TRUE(wxDirExists(VEK2_SAMPLE_PUZZLES)) << "no puzzle folder at " << VEK2_SAMPLE_PUZZLES;
    for (const Expected& e : kPuzzles) {
        const Result logic = solvePuzzle(e.name, false, false);
        EXPECT_EQ(logic.difficulty, e.logic.difficulty) << e.name;
        EXPECT_EQ(logic.unsolved, e.logic.unsolved) << e.name;
        // By now the line logic result has been checked; only the deep run is left out, and the 0
        // beside the -1 is never compared.
        if (e.deep.difficulty == -1)
            continue;
        const Result deep = solvePuzzle(e.name, true, true);
        EXPECT_EQ(deep.difficulty, e.deep.difficulty) << e.name;
        EXPECT_EQ(deep.unsolved, e.deep.unsolved) << e.name;
    }
}

} // namespace vek2
