#pragma once
// Trials that came out consistent and settled, kept for what they imply.
//
// A consistent trial that settled holds, in every line, only values that
// some placement of that line agrees with (the single-line step has run on
// it to the end), and its unknown cells are those the placements disagree
// on. Every step of line logic removes only what no placement of its line
// allows, so from a state that allows at least the settled trial's
// placements it never takes one of them away, never writes over a cell and
// never empties a line. Hence a later trial whose assumption the settled one
// holds comes out consistent, and need not run, as long as the grid has
// changed only by line logic and by refuted starts that the settled trial
// lacks too.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace vek2 {

class SolveGrid;

class SettledTrials {
public:
    SettledTrials();
    SettledTrials(const SettledTrials&) = delete;
    SettledTrials& operator=(const SettledTrials&) = delete;
    ~SettledTrials();

    void clear();
    // Keeps a trial of owner that settled consistent, within the budget.
    void keep(std::unique_ptr<SolveGrid> trial, const SolveGrid& owner);
    // Some settled trial has block assumed.first of line id at start
    // assumed.second (or any block anywhere, for block -1). owner: the grid
    // whose trials they are, whose stop they heed.
    bool implied(const std::pair<int, int>& assumed, std::size_t id, const SolveGrid& owner);
    // Start assumed.second of block assumed.first of line id was refuted in
    // the owner.
    void forgetWith(std::size_t id, const std::pair<int, int>& assumed);

    struct RefutedStart {
        std::size_t id;
        int block, start;
    };

private:
    struct Trial {
        std::unique_ptr<SolveGrid> grid;
        std::size_t bytes = 0; // of the lines it holds of its own
        // Lines the trial copied whose cells are all known were not looked
        // at by the single-line step: checked when first needed (0 not yet,
        // 1 every line placeable, 2 not).
        std::uint8_t placeable = 0;
        // Starts refuted in the owner since, which the trial still allows.
        std::vector<RefutedStart> refuted;
    };
    std::vector<Trial> trials_;
};

} // namespace vek2
