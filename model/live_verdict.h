#pragma once
// What the check that runs while the author draws knows about one revision
// of the picture: nothing yet, the verdict, and the ambiguous cells found
// so far. Like the findings it describes one revision only.
#include <cstdint>
#include <vector>

namespace vek2 {

struct LiveVerdict {
    enum class State {
        checking,   // nothing known yet
        logic,      // unique, and line logic alone finds it
        search,     // unique, but line logic alone leaves cells open
        ambiguous,  // another picture has the same clues
        noSolution, // no picture has these clues
        unknown,    // the check ended without a verdict (too large)
    };
    std::uint64_t revision = 0; // of the picture and marks described
    State state = State::checking;
    // ambiguous: one entry per cell, 1 where some solution differs from the
    // picture; grows while the map is worked out.
    std::vector<std::uint8_t> ambiguous;
    long long ambiguousCount = 0;
    bool mapComplete = false;
    // ambiguous: another picture with the same clues, one entry per cell.
    std::vector<std::uint8_t> otherSolution;
};

} // namespace vek2
