/*
 * Replays the steps in order on one running field and copies that field at the end of each group.
 * The groups are consecutive and cover each step once, so the last frame shows the field after the
 * whole list. Captions are made last in each group, from the step range and rungs gathered by
 * then.
 */
#include "solving_frames.h"

#include "formatted.h"
#include "translate.h"

#include <algorithm>

namespace vek2 {

namespace {

std::string captionOf(const SolvingFrame& frame) {
    std::string rungs;
    for (Rung rung : frame.rungs) {
        if (!rungs.empty())
            rungs += ", ";
        rungs += rungName(rung);
    }
    if (frame.firstStep == frame.lastStep)
        return formatted(tr("Шаг %zu: %s"), frame.firstStep + 1, rungs.c_str());
    return formatted(tr("Шаги %zu–%zu: %s"), frame.firstStep + 1, frame.lastStep + 1,
                     rungs.c_str());
}

} // namespace

std::vector<SolvingFrame> solvingFrames(std::size_t cellCount, const std::vector<Step>& steps,
                                        std::size_t maxFrames) {
    std::vector<SolvingFrame> frames;
    if (steps.empty() || maxFrames == 0)
        return frames;
    // Never more frames than steps, so each group below holds at least one step and end - 1 cannot
    // fall below next.
    const std::size_t count = std::min(maxFrames, steps.size());
    std::vector<SolCell> field(cellCount, kUnknown);
    std::size_t next = 0;
    for (std::size_t f = 0; f < count; ++f) {
        // Frame f ends after step (f + 1) * steps / count - 1.
        const std::size_t end = (f + 1) * steps.size() / count;
        SolvingFrame frame;
        frame.fresh.assign(cellCount, 0);
        frame.firstStep = next;
        frame.lastStep = end - 1;
        for (; next < end; ++next) {
            const Step& step = steps[next];
            for (std::size_t k = 0; k < step.cells.size(); ++k) {
                if (step.cells[k] >= cellCount)
                    continue;
                // The field carries over between frames while fresh starts at zero in each; values
                // must be as long as cells.
                field[step.cells[k]] = step.values[k];
                frame.fresh[step.cells[k]] = 1;
            }
            if (std::find(frame.rungs.begin(), frame.rungs.end(), step.rung) == frame.rungs.end())
                frame.rungs.push_back(step.rung);
        }
        frame.cells = field;
        frame.caption = captionOf(frame);
        frames.push_back(std::move(frame));
    }
    return frames;
}

} // namespace vek2
