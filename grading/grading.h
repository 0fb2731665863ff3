#pragma once
// What the checker, the converter and the window ask of grading: the grade
// of a puzzle with its cells per rung, the whole solution as steps, and the
// next step from a reader's partial field. No toolkit.
#include "ladder_run.h"

#include <optional>
#include <string>
#include <vector>

namespace vek2 {

struct GradeReport {
    LadderEnd end = LadderEnd::stopped;
    Grade grade; // level 0 unless solved
    RungCounts counts{};
    // Per cell: the rung that decided it (rungIndex), kUndecided if none.
    std::vector<std::uint8_t> rungs;
    // Why there is no grade (no solution, several, too large, stopped).
    std::string message;

    bool graded() const { return end == LadderEnd::solved; }
};

// A puzzle with a picture that fits its clues is held against it; one
// without (or whose picture does not fit) is solved from its clues alone.
// knownUnique: the picture is known to be the only solution (a solving run
// reached it, the uniqueness check said so), which spares the check.
GradeReport gradePuzzle(const Puzzle& puzzle, const LadderControl& control = {},
                        bool knownUnique = false);

struct Explanation {
    GradeReport report;
    std::vector<Step> steps; // from the empty field, in order
};
Explanation explainPuzzle(const Puzzle& puzzle, const LadderControl& control = {},
                          bool knownUnique = false);

struct Hint {
    enum class Kind {
        step,          // the next deduction
        solved,        // every cell is known and right
        contradiction, // the field contradicts the clues (message)
        none,          // no grade can be had: no solution, several, too large (message)
        stopped
    };
    Kind kind = Kind::stopped;
    Step step;
    std::string message;
};

// The next deduction from a partial field (kUnknown where the reader has
// not decided, one value per cell): the lowest rung that decides a cell.
// A reader's cell that no solution has is named with its line.
// knownUnique: the picture is known to be the only solution.
Hint nextHint(const Puzzle& puzzle, const std::vector<SolCell>& field,
              const LadderControl& control = {}, bool knownUnique = false);

// The first line whose own numbers do not fit the field's cells, worded;
// none when every line alone allows them.
std::optional<std::string> lineContradiction(const Puzzle& puzzle,
                                             const std::vector<SolCell>& field);

} // namespace vek2
