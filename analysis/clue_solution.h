#pragma once
// A picture for clues that come without one (the puzzle files of other
// programs): the complete solver finds a picture, then checks it like an
// author's picture, so the caller learns whether the clues allow others.
#include "analysis_control.h"
#include "clue_line.h"
#include "uniqueness_check.h"

#include <cstdint>
#include <vector>

namespace vek2 {

struct ClueSolution {
    // unique: picture is the only one; multiple: picture is one of several
    // (check holds the ambiguity map and another one); none: no picture
    // fits (check.message says why); unknown: stopped, with picture empty
    // when none was found yet, or set when only its check was stopped.
    Verdict verdict = Verdict::unknown;
    std::vector<std::uint8_t> picture; // width x height palette indices
    UniquenessResult check;            // of the picture found
};

// The lines must be as long as the field; their blocks' starts are not read.
// Without ambiguityMap a picture that is one of several comes without the
// cells in which the pictures differ (the map can take far longer than the
// verdict): whoever only needs to know whether it is the only one asks so.
ClueSolution solveClues(int width, int height, const std::vector<ClueLine>& columns,
                        const std::vector<ClueLine>& rows, const AnalysisControl& control = {},
                        bool ambiguityMap = true);

} // namespace vek2
