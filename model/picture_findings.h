#pragma once
// What the last solve and the last uniqueness check found out about the
// picture as it stands. It describes that one picture only: it carries the
// crossword's revision it was found for, a crossword takes it only at that
// revision, and forgets it at every change of the field or the clues.
#include <cstdint>
#include <vector>

namespace vek2 {

struct PictureFindings {
    std::uint64_t revision = 0; // of the picture and marks described
    enum class Solve {
        unknown,  // no finished solving run since the last change
        solved,   // the last run found the whole picture
        unsolved, // the last run ran to its end without finding it
    };
    Solve lastSolve = Solve::unknown;
    // One entry per cell, 1 where some solution of the clues differs from
    // the picture; empty while no ambiguity map is shown.
    std::vector<std::uint8_t> ambiguous;
    // A solution other than the picture, one palette index per cell.
    std::vector<std::uint8_t> otherSolution;
    // The field shows otherSolution instead of the picture (view only).
    bool otherShown = false;
    // The difficulty grade a person reads, from the ladder of techniques:
    // its level (1..5; 0 while none is known), the highest rung needed and
    // the share of the cells that need it.
    struct Grade {
        int level = 0;
        int rung = 0;
        double share = 0;
    };
    Grade grade;

    bool mapShown() const { return !ambiguous.empty(); }
    bool hasOtherSolution() const { return mapShown() && !otherSolution.empty(); }
};

} // namespace vek2
