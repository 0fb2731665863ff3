// The solution as frames: one a step while they fit, else the steps in even
// runs; each frame the field after its steps with their cells marked, the
// last one the picture.
#include "grading.h"
#include "picture.h"
#include "puzzle.h"
#include "solving_frames.h"

#include <gtest/gtest.h>

namespace vek2 {

TEST(SolvingFrames, CoverEveryStepOnceAndEndInThePicture) {
    const Puzzle puzzle = puzzleOf(picture({"01110", "11011", "01110", "00100", "01110"}));
    const Explanation explanation = explainPuzzle(puzzle);
    const std::size_t steps = explanation.steps.size();
    ASSERT_GT(steps, 4u);
    // As more than four steps are asserted above, these limits give steps, steps, 4 and 1 frames:
    // room to spare, an exact fit, grouping into runs, and everything in a single frame.
    for (std::size_t most : {steps + 5, steps, std::size_t{4}, std::size_t{1}}) {
        SCOPED_TRACE(most);
        const std::vector<SolvingFrame> frames =
            solvingFrames(puzzle.picture.size(), explanation.steps, most);
        ASSERT_EQ(frames.size(), std::min(most, steps));
        std::size_t next = 0;
        std::vector<SolCell> field(puzzle.picture.size(), kUnknown);
        // Both next and field carry over from frame to frame. A frame has to start where the
        // previous one stopped, so a skipped or repeated step fails at firstStep, and frame.cells
        // is compared with all the steps replayed so far, not just the frame's own.
        for (const SolvingFrame& frame : frames) {
            EXPECT_EQ(frame.firstStep, next);
            for (; next <= frame.lastStep; ++next)
                for (std::size_t k = 0; k < explanation.steps[next].cells.size(); ++k) {
                    const std::size_t cell = explanation.steps[next].cells[k];
                    field[cell] = explanation.steps[next].values[k];
                    EXPECT_EQ(frame.fresh[cell], 1);
                }
            EXPECT_EQ(frame.cells, field);
            EXPECT_FALSE(frame.caption.empty());
        }
        // Without this check, frames that stop before the last step would pass the loop above.
        EXPECT_EQ(next, steps);
        for (std::size_t i = 0; i < field.size(); ++i)
            EXPECT_EQ(field[i], static_cast<SolCell>(puzzle.picture[i]));
    }
    const std::vector<SolvingFrame> one =
        solvingFrames(puzzle.picture.size(), explanation.steps, 1);
    // The caption counts steps from 1 although firstStep counts from 0, and joins the names of the
    // techniques used with commas.
    EXPECT_EQ(one[0].caption,
              "Шаги 1–" + std::to_string(steps) + ": Простое наложение, Наложение и края");
    EXPECT_TRUE(solvingFrames(puzzle.picture.size(), {}, 5).empty());
}

} // namespace vek2
