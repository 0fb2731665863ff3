#pragma once
// The solution as a series of pictures, as a magazine prints a worked
// example: the steps in groups, each frame the field after its group with
// the cells the group decided marked, and a caption.
#include "step.h"

#include <cstdint>
#include <string>
#include <vector>

namespace vek2 {

struct SolvingFrame {
    std::vector<SolCell> cells;      // the field after the frame's steps
    std::vector<std::uint8_t> fresh; // 1 where the frame's steps decided the cell
    std::size_t firstStep = 0;       // from 0
    std::size_t lastStep = 0;
    std::vector<Rung> rungs; // of its steps, each once, in the order met
    std::string caption;     // in the interface language
};

constexpr std::size_t kDefaultFrames = 24;

// One frame a step while there are at most maxFrames steps, else the steps
// in maxFrames runs as even as they can be.
std::vector<SolvingFrame> solvingFrames(std::size_t cellCount, const std::vector<Step>& steps,
                                        std::size_t maxFrames = kDefaultFrames);

} // namespace vek2
